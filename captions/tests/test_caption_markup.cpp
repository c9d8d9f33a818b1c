// The mark-up steps in one walk each give what the four text replacements
// in turn give, for every text, however the tags run into each other; and
// the beginning of a caption's text comes out as the whole text's does.

#include "captions/CaptionText.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <random>

void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The four replacements in turn, as the program's text service does them.
QString inTurn(QString text, const QString& italicOn, const QString& italicOff, const QString& boldOn,
               const QString& boldOff)
{
    text.replace(QStringLiteral("<i>"), italicOn, Qt::CaseInsensitive);
    text.replace(QStringLiteral("</i>"), italicOff, Qt::CaseInsensitive);
    text.replace(QStringLiteral("<b>"), boldOn, Qt::CaseInsensitive);
    text.replace(QStringLiteral("</b>"), boldOff, Qt::CaseInsensitive);
    return text;
}

void expectAsInTurn(const QString& text)
{
    const QString codes[] = { QString(QChar(1)), QString(QChar(2)), QString(QChar(3)), QString(QChar(4)) };
    EXPECT_EQ(zub::markupToSigns(text), inTurn(text, "/", "/", "*", "*")) << text.toStdString();
    EXPECT_EQ(zub::removeMarkup(text), inTurn(text, {}, {}, {}, {})) << text.toStdString();
    EXPECT_EQ(zub::markupToStyleCodes(text), inTurn(text, codes[0], codes[1], codes[2], codes[3]))
        << text.toStdString();
}

TEST(CaptionMarkup, OneWalkGivesWhatTheFourReplacementsInTurnGive)
{
    // Tags that a removal or a sign joins into another one, letter case,
    // tags cut off at the end, and text without any.
    for (const char* text :
         { "", "plain", "<i>a</i> <b>b</b>", "<I>A</I><B>B</B>", "<<i>i>", "<<i>/i>", "<</i>b>", "<<i>b>",
           "<<i>/b>", "<<b>/b>", "<</i>/b>", "<<<i>/i>b>", "<<<i>i>i>", "</<i>", "<i", "</", "<", "<b",
           "x<i>", "<i><i><i>", "a <b>bold</B> and <i>leaning</I> o/~", "<*>", "<i>é</i>\U0001F600<b>",
           "</b<i>>", "<b</i>>", "</i<b>>", "<<b>i<b>>", "</<b>i>", "hi</i> <b>fab</B>" })
        expectAsInTurn(QString::fromUtf8(text));

    // And texts drawn from the letters tags are made of.
    std::mt19937 random(22);
    const char16_t letters[] = { u'<', u'/', u'>', u'i', u'I', u'b', u'B', u'x' };
    std::uniform_int_distribution<int> letter(0, 7);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 100000; ++round) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += QChar(letters[letter(random)]);
        expectAsInTurn(text);
        if (HasFailure())
            return;
    }
}

TEST(CaptionMarkup, LongTextsFullOfTagsComeOutWhole)
{
    QString text;
    for (int i = 0; i < 5000; ++i)
        text += QStringLiteral("<i>a</I><B>b</b><");
    expectAsInTurn(text);
    EXPECT_EQ(zub::markupToSigns(text).size(), 5000 * 7);
    EXPECT_EQ(zub::replaceChar(QStringLiteral("a\u266Bb\u266B"), QChar(0x266B), u"o/`"),
              QStringLiteral("ao/`bo/`"));
    EXPECT_EQ(zub::replaceChar(QString(3000, QChar(0x266B)), QChar(0x266B), u"o/`").size(), 9000);
}

// getCaptionText as it stood before it was made to walk each text once:
// the four note forms one character at a time, the parts joined, then the
// mark-up replacements in turn over the whole.
QString notesOneByOne(const QString& text, const QString& target)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if ((c == u'o' || c == u'O') && i + 1 < text.size() && text.at(i + 1) == u'/') {
            out += target;
            i += 2;
            if (i < text.size() && (text.at(i) == u'~' || text.at(i) == u'`' || text.at(i) == u'"'))
                ++i;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString captionTextAsBefore(const QString& line, int mode, bool replaceNote)
{
    const zub::CaptionLineParts parts = zub::splitCaptionLine(line);
    const zub::SubmitterParts submitter = zub::parseSubmitterPart(parts.submitterPart);
    QString name = submitter.name;
    QString link;
    if (submitter.hasLink)
        link = zub::normaliseLink(submitter.link, false);
    else if (name.startsWith(QStringLiteral("--")))
        name.remove(0, 2);
    const QString target = replaceNote && mode < 3 ? QString(zub::kNoteChar) : zub::kAsciiNote;
    QString joined = notesOneByOne(parts.captionText, target) + zub::kLineEnd + name;
    if (!link.isEmpty())
        joined += zub::kLineEnd + link;
    if (mode == 1 || mode == 4)
        return inTurn(joined, {}, {}, {}, {});
    if (mode == 2 || mode == 5)
        return inTurn(joined, "/", "/", "*", "*");
    return joined;
}

TEST(CaptionTextWalk, GivesWhatTheTextGaveBefore)
{
    const QString pieces[] = { "<i>", "</I>", "<b>", "</b>", "<", "/", "i", "b>", "o/~", "o/", "O/\"", "o/`",
                               "<*>", "<=\"", "\">", "--", "mailto:", "http://", "\\", "x", " ", "\u266B" };
    std::mt19937 random(2102);
    std::uniform_int_distribution<int> piece(0, 21);
    std::uniform_int_distribution<int> length(0, 30);
    for (int round = 0; round < 20000; ++round) {
        QString line;
        for (int n = length(random); n > 0; --n)
            line += pieces[piece(random)];
        for (int mode = -1; mode <= 6; ++mode) {
            for (bool note : { false, true })
                ASSERT_EQ(zub::captionText(line, mode, note), captionTextAsBefore(line, mode, note))
                    << line.toStdString() << " mode " << mode << " note " << note;
        }
    }
}

// The head of a caption's text is the whole text's first line, cut.
void expectHead(const QString& line)
{
    for (int mode = -1; mode <= 6; ++mode) {
        for (bool note : { false, true }) {
            const QString whole = zub::captionText(line, mode, note);
            const QString first = whole.left(whole.indexOf(zub::kLineEnd));
            for (int maxChars : { 0, 1, 5, 59, 60, 61, 62, 200, 5000 }) {
                ASSERT_EQ(zub::captionTextHead(line, mode, note, maxChars), first.left(maxChars))
                    << line.left(80).toStdString() << " mode " << mode << " note " << note << " max "
                    << maxChars;
            }
        }
    }
}

TEST(CaptionTextHead, IsTheFirstLineOfTheWholeTextCut)
{
    for (const char* line : { "", "Short.<*>--Bob", "No separator at all", "<*>--Nobody",
                              "a <i>leaning</i> o/~ b<*><=\"mailto:x@y\">X" })
        expectHead(QString::fromUtf8(line));

    // Tags, notes and the separator at every place around the cuts.
    const QString pieces[] = { "<i>", "</I>", "<b>", "</b>", "o/~", "o/", "O/\"", "<", "x", " ", "\u00e9",
                               "<<i>i>", "<<i>/b>" };
    std::mt19937 random(61);
    std::uniform_int_distribution<int> piece(0, 12);
    std::uniform_int_distribution<int> length(0, 600);
    for (int round = 0; round < 400; ++round) {
        QString line;
        for (int n = length(random); n > 0; --n)
            line += pieces[piece(random)];
        if (round % 3 == 0)
            line += QStringLiteral("<*>--Someone");
        expectHead(line);
        if (HasFailure())
            return;
    }
}

} // namespace
