// Link, copy and quit commands through the real window: the warnings
// answered Yes and No, the run-long flags, the clipboard texts and the
// exact addresses handed to the desktop, hostile links included.

#include "MenuFixture.h"
#include "UrlCatcher.h"

#include "navigation/MenuCommands.h"
#include "platform/QtPlatform.h"
#include "shell/PictureCanvas.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

namespace zub::test {
namespace {

// Each test drives the window through its real menus and link button, while the fixture's scripted
// platform answers the warnings and records alerts, clipboard text and opened addresses.
class Links : public MenuFixture {
protected:
    // A plain left click at (5, 5), inside the button, with no modifier keys.
    void clickLinkButton() { QTest::mouseClick(window->URLButton, Qt::LeftButton, {}, QPoint(5, 5)); }
    // Both menus are opened before the action is looked up. The ASSERT_TRUE returns only from this
    // helper, so a disabled action fails the test without triggering and the test body goes on.
    void choose(const char* name)
    {
        openMenu("FileMenu");
        openMenu("EditMenu");
        QAction* a = action(name);
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
    // Alert titles in the order the platform recorded them, for comparing a whole sequence at
    // once.
    QStringList titles() const
    {
        QStringList out;
        for (const AlertRecord& a : platform.alerts)
            out.append(a.title);
        return out;
    }
};

TEST_F(Links, WebWarningAnsweredNoThenYesThenSilentForTheRun)
{
    showAt(9, 2);
    // Trace: the first click meets the web warning answered No, so nothing opens and WebLinkNag
    // stays false. The second click is answered Yes, which opens the link and sets the flag. The
    // menu command then opens the link again with no third alert.
    platform.yesNoAnswers = { YesNo::No, YesNo::Yes };
    clickLinkButton();
    EXPECT_TRUE(platform.openedUrls.isEmpty());
    EXPECT_FALSE(window->links.WebLinkNag);
    clickLinkButton();
    EXPECT_EQ(platform.openedUrls, QStringList { QStringLiteral("http://www.example.com/bob") });
    EXPECT_TRUE(window->links.WebLinkNag);
    choose("FileOpenWebLink");
    EXPECT_EQ(platform.openedUrls.size(), 2);
    EXPECT_EQ(titles(), (QStringList { QStringLiteral("404's ahoy!"), QStringLiteral("404's ahoy!") }));
    EXPECT_EQ(platform.alerts[0].defaultButton, QStringLiteral("Yes"));
    EXPECT_TRUE(platform.clipboard.isEmpty());
    // The web answer leaves the e-mail warning in place.
    EXPECT_FALSE(window->links.EmailNag);
    // The answer queue is empty now, so yesNoAlert returns the default button, No, and neither the
    // clipboard nor the opened addresses change.
    showAt(9, 3);
    clickLinkButton(); // the e-mail default is No
    EXPECT_EQ(platform.alerts.size(), 3);
    EXPECT_EQ(platform.alerts[2].title, QStringLiteral("Reach Out And Touch Nobody"));
    EXPECT_EQ(platform.alerts[2].defaultButton, QStringLiteral("No"));
    EXPECT_TRUE(platform.clipboard.isEmpty());
    EXPECT_EQ(platform.openedUrls.size(), 2);
}

TEST_F(Links, LinkButtonEmailCopiesTheCaptionTextAlone)
{
    showAt(9, 3);
    platform.yesNoAnswers = { YesNo::Yes };
    clickLinkButton();
    EXPECT_EQ(platform.clipboard, QStringLiteral("Mail me"));
    EXPECT_EQ(platform.openedUrls, QStringList { QStringLiteral("mailto:amy@example.org") });
    EXPECT_TRUE(window->links.EmailNag);
    EXPECT_FALSE(window->links.WebLinkNag);
    // Silenced for the run; the web warning still comes.
    platform.clipboard.clear();
    // EmailNag is now set, so this click copies and sends without asking. The later web click
    // still adds the second alert.
    clickLinkButton();
    EXPECT_EQ(platform.clipboard, QStringLiteral("Mail me"));
    showAt(9, 2);
    clickLinkButton(); // default Yes
    EXPECT_EQ(platform.alerts.size(), 2);
}

TEST_F(Links, CopyCaptionSendEmailCopiesCaptionAndSubmitterNeverTheLink)
{
    showAt(9, 3);
    platform.yesNoAnswers = { YesNo::Yes };
    choose("FilecopycaptionsendEMail");
    // The menu command adds a newline, "--" and the submitter after the caption text, where the
    // link button copied the text alone.
    EXPECT_EQ(platform.clipboard, QStringLiteral("Mail me\n--Amy"));
    EXPECT_EQ(platform.openedUrls, QStringList { QStringLiteral("mailto:amy@example.org") });
    EXPECT_TRUE(window->links.EmailNag);
}

TEST_F(Links, CopyWholeCaptionWritesMarkupAsSignsWithoutWarning)
{
    showAt(9, 2);
    choose("EditCopyWholeCaption");
    EXPECT_EQ(platform.clipboard, QStringLiteral("A /fine/ *web* day\n--Bob"));
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_TRUE(platform.openedUrls.isEmpty());
}

TEST_F(Links, AtSignFirstOnlyTheMenuCommandSends)
{
    // The link button here raises no alert and opens nothing. The single Yes is left for the menu
    // command, which sends the address exactly as it stands.
    showAt(9, 4);
    platform.yesNoAnswers = { YesNo::Yes };
    clickLinkButton();
    EXPECT_TRUE(platform.alerts.isEmpty());
    choose("FilecopycaptionsendEMail");
    EXPECT_EQ(platform.openedUrls, QStringList { QStringLiteral("mailto:@example.org") });
    EXPECT_EQ(platform.clipboard, QStringLiteral("Odd\n--Nobody"));
}

TEST_F(Links, HostileLinksReachTheDesktopOnlyInTheirSafeForm)
{
    platform.yesNoAnswers = { YesNo::Yes, YesNo::Yes };
    showAt(9, 5);
    clickLinkButton();
    EXPECT_EQ(platform.openedUrls, QStringList { QStringLiteral("mailto:x@y.org") });
    // Named a web link by the enabling, but no http URL: not followed, no warning.
    showAt(9, 6);
    choose("FileOpenWebLink");
    clickLinkButton();
    EXPECT_EQ(platform.openedUrls.size(), 1);
    // The one alert is the e-mail warning from the first click. Neither command on the second
    // caption asks, and the second Yes stays unused.
    EXPECT_EQ(platform.alerts.size(), 1);
    EXPECT_FALSE(window->links.WebLinkNag);
}

TEST_F(Links, QuitAsksTheApplicationToQuit)
{
    action("FileQuit")->trigger();
    EXPECT_TRUE(window->isClosing());
}

// The same commands on the desktop's own platform: what its URL handlers get.
// The scripted platform with the desktop's own URL hand-off.
class DesktopHandOff : public ScriptedPlatform {
public:
    QtPlatform qt;
    // Only the URL hand-off goes to QtPlatform.openUrl. Every other call is still answered by the
    // scripted platform.
    void openUrl(const QString& address) override { qt.openUrl(address); }
};

TEST_F(Links, DesktopGetsExactlyTheseUrls)
{
    UrlCatcher catcher;
    const QStringList schemes { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                QStringLiteral("file"), QStringLiteral("javascript") };
    // With a handler registered for each scheme, QDesktopServices::openUrl calls the catcher's
    // open slot instead of the desktop. Any address in these five schemes, file and javascript
    // included, would show up in catcher.urls.
    for (const QString& s : schemes)
        QDesktopServices::setUrlHandler(s, &catcher, "open");
    {
        // The ScriptedPlatform constructor makes handOff the current platform, and its destructor
        // at the end of the block clears it. The copied paths let the window keep finding the same
        // files.
        DesktopHandOff handOff; // installed while it lives
        handOff.exePath = platform.exePath;
        handOff.prefsFolder = platform.prefsFolder;
        handOff.desktop = platform.desktop;
        // Both flags are set to true, so no warning stands between a command and the hand-off.
        window->links.WebLinkNag = true;
        window->links.EmailNag = true;
        for (int caption : { 2, 3, 4, 5, 6 }) {
            showAt(9, caption);
            clickLinkButton();
            openMenu("FileMenu");
            for (const char* name : { "FileOpenWebLink", "FilecopycaptionsendEMail" })
                if (action(name)->isEnabled())
                    action(name)->trigger();
        }
    }
    // Needed because handOff's destructor left the current platform null.
    setPlatform(&platform);
    for (const QString& s : schemes)
        QDesktopServices::unsetUrlHandler(s);
    // Captions 2, 3 and 5 each give two hand-offs, one from the button and one from the menu.
    // Caption 4 gives one, from the menu only, and caption 6 gives none: seven in all.
    EXPECT_EQ(catcher.urls, (QStringList { QStringLiteral("http://www.example.com/bob"),
                                           QStringLiteral("http://www.example.com/bob"),
                                           QStringLiteral("mailto:amy@example.org"),
                                           QStringLiteral("mailto:amy@example.org"),
                                           QStringLiteral("mailto:@example.org"),
                                           QStringLiteral("mailto:x@y.org"),
                                           QStringLiteral("mailto:x@y.org") }));
}

} // namespace
} // namespace zub::test

