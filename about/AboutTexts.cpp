/*
 * Supplies every text and link the About window shows, each rebuilt from a literal on each call
 * except the version notes. AboutWin places the credit texts in word-wrapped labels and puts each
 * link label inside the text that leads into it, so a text that ends on a lead-in phrase is
 * followed by its link. The notes are kept as one list entry per line and are joined only when
 * they are asked for.
 */
#include "about/AboutTexts.h"

#include "foundation/Vocabulary.h"

#include <QStringList>

namespace zub::about {

// The product name and version in one line, shown bold in a single-line label; the window test
// expects this exact string, so the two must change together.
QString productLine()
{
    return QStringLiteral("Tapvane Quorl 0.9.3");
}

// The embedded newline starts a second line inside the word-wrapped label. The text ends on a
// lead-in phrase because the maker link label sits at the bottom of the same label, directly under
// the text.
QString credit()
{
    return QStringLiteral("Programmed by Dunstan Pell\nwith Plonkwright Studio. More at");
}

// Shown in a 75-pixel-high label whose bottom 20 pixels the archive link label covers, so the text
// has to wrap into the upper part, at 12 pixels, to stay readable.
QString archiveCredit()
{
    return QStringLiteral("Panels and captions from the ZUB, the reader-written parody of "
                          "Wobbly Acres kept by Mags Ferrow, formerly hosted at");
}

// The longest text, shown at 11 pixels rather than 12 in a 110-pixel-high label; the comic link
// label covers its bottom 20 pixels, where the phrase about the site "below" points.
QString disclaimer()
{
    return QStringLiteral("Tapvane Quorl has nothing to do with Wobbly Acres, and is not authorised by its "
                          "creator, his owners or its maintainers. If you are looking for the real Wobbly "
                          "Acres, its distributor's site is below; read as little of this program as you "
                          "can before you go there.");
}

// The text is the bare host shown on the label and the address is the full URL handed to the
// browser. The texts test requires every address to parse as an http or https URL whose host is
// under example.org.
Link makerLink()
{
    return { QStringLiteral("quorl.example.org"), QStringLiteral("https://quorl.example.org/") };
}

// The archive link, with the same rules as the other two links: a bare host as text and a full
// https address.
Link archiveLink()
{
    return { QStringLiteral("zub.example.org"), QStringLiteral("https://zub.example.org/") };
}

// The comic link, under the same example.org rule in the texts test.
Link comicLink()
{
    return { QStringLiteral("acres.example.org"), QStringLiteral("https://acres.example.org/") };
}

// Built once, on the first call, as a function-local static, and reused after that. Each entry
// becomes one line; the long paragraphs are single lines that the read-only text area wraps at its
// own width. The texts test checks the sections: each heading must be an exact line, trailing
// spaces included, must appear in the order given, must have a blank line before it and text after
// it, and the lists under two headings must number exactly eight and four. Edits must also keep
// the joined length between 5800 and 6400 characters.
QString versionNotes()
{
    // One entry per line; blank entries part the sections.
    static const QStringList lines {
        "0.9.3     2010.06.16",
        "Rebuilt with the newest release of Plonkwright Studio, which fixes a handful of drawing glitches on recent systems and makes the program start a little faster. The caption area scrolls more smoothly, the wheel works on it at last, and the preferences file is written in one piece, so a crash at the wrong moment can no longer cost you your favourites.",
        "Nothing else has changed. This is very likely the last version there will be: the archive is finished, the panels are not getting any newer, and neither am I. Thanks to everyone who wrote in over the years, even the ones who only wanted to know why it makes rude noises.",
        "",
        "0.9.2     2006.10.08",
        "One build now runs natively on both processor families the system supports, so owners of the newer machines no longer have to put up with the translation layer and its sluggish scrolling. Owners of the older machines lose nothing; the program is the same size it always was, give or take a few sound clips.",
        "Builds for other systems have been made as well, but they are kept in reserve until somebody asks for them nicely and promises to report what breaks. They pass every test I could think of, which says more about my imagination than about the builds. Thanks to the two testers with the newer machines for their patience.",
        "",
        "0.9.0      2006.05.14",
        "The first public beta. New in this version:",
        "- Printing is back: one panel with its caption, every caption of a panel, or a range of them, with or without caption numbers, scaled to fit the paper.",
        "- \"Real Music Notes\": captions with notes in them show a proper little note picture instead of the old o/~ squiggle, and copied captions carry a real note character.",
        "- Favourites: mark the captions you like and find them again in their own menu.",
        "Running under the older system works, mostly. The note pictures may come out a bit ragged there, the sheets slide in a little jerkily, and the fonts menu lists whatever the system feels like listing. If something there is truly broken rather than merely ugly, let me know.",
        "More captions now trigger a sound clip. If you know a caption that simply cries out for one, write and say which panel and caption it is, and what it should sound like. Clips of your own making are welcome too, as long as they are short and nobody else owns them.",
        "There is also something hidden in here. It is not hard to find, and it is not worth very much once you have found it, but it is there, and it took longer to make than it should have.",
        "",
        "0.1 ",
        "The first beta. Everything was rewritten from scratch for the new system; not one line of the old Tapvane survived, which is probably for the best. The captions are drawn afresh for every size and font, searching goes through the whole archive in a few seconds, and the window can be made as tall as your screen allows.",
        "Printing is not done yet and will follow in a later version. Until then, saving a panel as a picture and printing that is the way to go.",
        "Versions for other systems are possible but not planned. The code is kept portable, so that day may still come. Until it does, the old Tapvane still runs for those who have kept a machine old enough to run it.",
        "",
        "****Notes from the old Tapvane:****",
        "Many thanks to Mags Ferrow, who kept the ZUB going for years, to the editors who sorted the submissions and threw out the worst of them, and to every reader who sat down and wrote a caption for a panel that did not need one. Without them this archive would be five hundred pictures of people looking mildly puzzled.",
        "Tapvane may be given away freely, as long as nobody is charged for it and this notice comes along unchanged. It comes with no warranty of any kind. If it eats your homework, wrecks your disk or puts you off cartoons for good, that is your own lookout; nobody involved in making it will take the blame.",
        "The archive in this program was put together from the public pages of the ZUB without the involvement of its maintainer. Any mistakes in it are mine, not hers, and she should not be bothered about them.",
        "Please do not send new captions. The ZUB is closed, the archive is complete, and I have no way of adding to it. If you must write something, write a letter to someone you have not spoken to in a while; it will do more good.",
        "",
        "Changes for 1.1.6",
        "Fixed the caption count of three panels that were off by one, so the last caption of each can be reached again. Sorry to the three readers who noticed.",
        "The window remembers its height between runs, if you ask it to.",
        "Links of submitters whose pages have long since gone are shown only when you ask for them, with a warning before the browser is started.",
        "",
        "Changes for 1.1.4:",
        "Sounds can be switched off for good in the preferences, for those who work in open-plan offices.",
        "A caption with a very long submitter name no longer runs off the edge of the window.",
        "The panel number field refuses the three panels that never existed instead of showing an empty frame.",
        "",
        "Changes for 1.1.1",
        "Searching for a word at the very end of a caption works now.",
        "The random caption button no longer shows the same caption twice in a row.",
        "Copying a caption keeps its italics and bold as slashes and stars, so they survive a trip through plain e-mail.",
        "",
        "Changes for 1.1:",
        "New functions:",
        "1. Captions are centred under the panel, line by line.",
        "2. The arrow keys, Home, End, Page Up and Page Down step through panels and captions.",
        "3. Help balloons explain every button.",
        "4. Printing of a panel with its captions.",
        "5. The caption font and size can be chosen.",
        "6. Searching of caption texts, submitter names and links.",
        "7. Lists of the previous captions shown, to jump back to.",
        "8. A generator for the start-up screen, for anyone who wants to make their own.",
        "Most of these were asked for by readers. The rest were asked for by nobody and added anyway.",
        "",
        "Wish List:",
        "1. A version for another operating system, for the poor souls who use one.",
        "2. A screen saver that shows a random panel and caption every minute, with sound.",
        "3. New captions put together from fragments of existing ones.",
        "4. A translation service, to read every caption in a language it was never meant for.",
    };
    // N entries give N−1 separators and no separator at the end. The texts test splits the result
    // on '\n' and rejects '\r', so kLineEnd must stay a lone newline for it to pass.
    return lines.join(kLineEnd);
}

} // namespace zub::about
