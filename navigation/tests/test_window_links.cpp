// Link, copy and quit commands through the real window: the warnings
// answered Yes and No, the run-long flags, the clipboard texts and the
// exact addresses handed to the desktop, hostile links included.

#include "MenuFixture.h"
#include "UrlCatcher.h"

#include "captions/CaptionState.h"
#include "navigation/LinkState.h"
#include "platform/QtPlatform.h"
#include "prefs/PrefsState.h"
#include "widgets/PictureCanvas.h"

#include <QDesktopServices>
#include <QMenu>
#include <QTest>
#include <QUrl>

namespace zub::test {
namespace {

class Links : public MenuFixture {
protected:
    // Clicks at (5,5) inside the button. The hostile-link test relies on a click on the hidden
    // button changing nothing.
    void clickLinkButton() { QTest::mouseClick(window->URLButton, Qt::LeftButton, {}, QPoint(5, 5)); }
    void choose(const char* name)
    {
        // Opening both the File and Edit menus runs their enabling first. Whichever menu holds the
        // item, its enabled state then matches the caption now shown.
        openMenu("FileMenu");
        openMenu("EditMenu");
        QAction* a = action(name);
        // An ASSERT in a void helper returns only from the helper. The failure is still recorded,
        // tagged with the item name.
        ASSERT_TRUE(a->isEnabled()) << name;
        // trigger() runs the item's handler directly, without going through the menu on screen.
        a->trigger();
    }
    QStringList titles() const
    {
        // Keeps the order in which the alerts were raised, so a test can compare the whole
        // sequence at once.
        QStringList out;
        for (const AlertRecord& a : platform.alerts)
            out.append(a.title);
        return out;
    }
};

// A No answer opens nothing and leaves WebLinkNag false. A Yes answer opens the page and sets the
// flag. From then on the web commands open pages with no further warning.
TEST_F(Links, WebWarningAnsweredNoThenYesThenSilentForTheRun)
{
    showAt(9, 2);
    // Scripted answers are used one per Yes/No alert, in order.
    platform.yesNoAnswers = { YesNo::No, YesNo::Yes };
    clickLinkButton();
    EXPECT_TRUE(platform.openedUrls.isEmpty());
    EXPECT_FALSE(window->links.WebLinkNag);
    clickLinkButton();
    EXPECT_EQ(platform.openedUrls, QStringList { QStringLiteral("http://www.example.com/bob") });
    EXPECT_TRUE(window->links.WebLinkNag);
    // WebLinkNag is now set, so the menu command opens the page directly: openedUrls grows to 2
    // while the alert count stays at 2.
    choose("FileOpenWebLink");
    EXPECT_EQ(platform.openedUrls.size(), 2);
    // One warning for each link-button click, and none for the menu command.
    EXPECT_EQ(titles(), (QStringList { QStringLiteral("404's ahoy!"), QStringLiteral("404's ahoy!") }));
    EXPECT_EQ(platform.alerts[0].defaultButton, QStringLiteral("Yes"));
    EXPECT_TRUE(platform.clipboard.isEmpty());
    // The web answer leaves the e-mail warning in place.
    EXPECT_FALSE(window->links.EmailNag);
    // Caption 3 holds an e-mail link, so its own warning appears even though WebLinkNag is set.
    showAt(9, 3);
    // The scripted answers are used up, so this third alert takes its default. Neither the
    // clipboard nor openedUrls changes.
    clickLinkButton(); // the e-mail default is No
    EXPECT_EQ(platform.alerts.size(), 3);
    EXPECT_EQ(platform.alerts[2].title, QStringLiteral("Reach Out And Touch Nobody"));
    EXPECT_EQ(platform.alerts[2].defaultButton, QStringLiteral("No"));
    EXPECT_TRUE(platform.clipboard.isEmpty());
    EXPECT_EQ(platform.openedUrls.size(), 2);
}

// Yes on the e-mail warning copies only the caption text, without the submitter. It then hands
// over the mailto address and sets EmailNag alone.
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
    clickLinkButton();
    EXPECT_EQ(platform.clipboard, QStringLiteral("Mail me"));
    // Two alerts in all: the first e-mail warning and this web warning. The second e-mail click
    // added none.
    showAt(9, 2);
    clickLinkButton(); // default Yes
    EXPECT_EQ(platform.alerts.size(), 2);
}

// The File command adds "\n--" and the submitter after the caption text. The link itself never
// reaches the clipboard.
TEST_F(Links, CopyCaptionSendEmailCopiesCaptionAndSubmitterNeverTheLink)
{
    showAt(9, 3);
    platform.yesNoAnswers = { YesNo::Yes };
    choose("FilecopycaptionsendEMail");
    EXPECT_EQ(platform.clipboard, QStringLiteral("Mail me\n--Amy"));
    EXPECT_EQ(platform.openedUrls, QStringList { QStringLiteral("mailto:amy@example.org") });
    EXPECT_TRUE(window->links.EmailNag);
}

// The markup is written as its marker characters, / and *. No alert is raised and nothing is
// opened, even with both nags still unset.
TEST_F(Links, CopyWholeCaptionWritesMarkupAsSignsWithoutWarning)
{
    showAt(9, 2);
    choose("EditCopyWholeCaption");
    EXPECT_EQ(platform.clipboard, QStringLiteral("A /fine/ *web* day\n--Bob"));
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_TRUE(platform.openedUrls.isEmpty());
}

// Caption 4's address begins with '@'. The link button raises no alert for it, while the menu
// command hands over "mailto:@example.org".
TEST_F(Links, AtSignFirstOnlyTheMenuCommandSends)
{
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
    // It holds "http://", but no http URL: not offered at all, so nothing
    // the user can reach follows it or warns of it.
    showAt(9, 6);
    openMenu("FileMenu");
    // Opening the File menu refreshes the enabling, so this check sees caption 6 rather than
    // caption 5.
    EXPECT_FALSE(action("FileOpenWebLink")->isEnabled());
    EXPECT_FALSE(window->URLButton->isVisible());
    clickLinkButton();
    // Neither openedUrls nor the alerts grow, and the second scripted Yes stays unused.
    EXPECT_EQ(platform.openedUrls.size(), 1);
    EXPECT_EQ(platform.alerts.size(), 1);
    EXPECT_FALSE(window->links.WebLinkNag);
}

// Triggering the item marks the window as closing.
TEST_F(Links, QuitAsksTheApplicationToQuit)
{
    action("FileQuit")->trigger();
    EXPECT_TRUE(window->isClosing());
}

// Links as an old archive holds them: hand-written, some with characters a
// URL may not hold as written, some with no form that may be handed over.
QString oddLinkLine(int panel, int caption)
{
    // Captions 1 to 4 of every panel carry odd link marks: caption text, then "<*><=\"link\">",
    // then the submitter. Any other caption falls back to menuTestLine.
    switch (caption) {
    case 1: return QStringLiteral("Blank<*><=\"www.example.com/my page {1}|x^y`\"z\"<w>100%\">Odd");
    case 2: return QStringLiteral("Empty mark<*><=\"\">Nobody");
    case 3: return QStringLiteral("Blank host<*><=\"exa mple.com/\">Spacey");
    // A mailto with nothing before '?': drawn as "?@example.org" and not offered.
    case 4: return QStringLiteral("No address<*><=\"mailto:?@example.org\">Quiz");
    default: return menuTestLine(panel, caption);
    }
}

// The link as drawn and as shown in the button's tool tip.
const QString kOddLink = QStringLiteral("http://www.example.com/my page {1}|x^y`\"z\"<w>100%");
// What the desktop receives: each character a URL may not hold as written is percent-encoded,
// while ':' and '/' stay. For example, a space becomes %20, '{' becomes %7B and '%' becomes %25.
const QString kOddLinkEncoded = QStringLiteral("http://www.example.com/my%20page%20%7B1%7D%7Cx%5Ey%60%22z%22%3Cw%3E100%25");

// Every panel of this archive holds 4 captions.
class OddLinks : public MenuFixture {
protected:
    void SetUp() override
    {
        // Calls WindowFixture::SetUp rather than MenuFixture::SetUp, then writes, opens and takes
        // the menu bar itself, so this archive is the one shown.
        WindowFixture::SetUp();
        writeArchive([](int) { return 4; }, oddLinkLine);
        open();
        bar = single::MenuBar1();
        window->prefs.prefShowURL = true; // the link line, and with it the link items
    }
    void clickLinkButton() { QTest::mouseClick(window->URLButton, Qt::LeftButton, {}, QPoint(5, 5)); }
    // The caption area's menu for a click on the link line, as offered.
    QList<std::pair<QString, bool>> linkLineMenu()
    {
        QMenu menu;
        // The link is taken to be the last word laid out. The click goes 2 pixels above its
        // recorded y, at x 1.
        const int link = static_cast<int>(window->shown.wordPosW.size()) - 1;
        window->CaptCanv->onConstructContextualMenu(menu, 1, window->shown.WordPosY[link] - 2);
        QList<std::pair<QString, bool>> items;
        for (QAction* a : menu.actions())
            items.append({ a->text(), a->isEnabled() });
        return items;
    }
    // Builds the same menu into a menu owned by the caller, so the returned action stays alive to
    // be triggered later. Returns nullptr when no item text starts with start.
    QAction* linkItem(QMenu& menu, const QString& start)
    {
        const int link = static_cast<int>(window->shown.wordPosW.size()) - 1;
        window->CaptCanv->onConstructContextualMenu(menu, 1, window->shown.WordPosY[link] - 2);
        for (QAction* a : menu.actions())
            if (a->text().startsWith(start))
                return a;
        return nullptr;
    }
};

// The raw link is offered everywhere: button, tool tip, File menu item and context item. Every way
// of following it hands over kOddLinkEncoded.
TEST_F(OddLinks, ALinkWithCharactersAUrlMayNotHoldIsOfferedAndOpensEncoded)
{
    showAt(9, 1);
    ASSERT_EQ(window->shown.CaptionURL, kOddLink);
    EXPECT_TRUE(window->URLButton->isVisible());
    EXPECT_TRUE(window->URLButton->isEnabled());
    EXPECT_EQ(window->URLButton->toolTip(), kOddLink);
    openMenu("FileMenu");
    EXPECT_TRUE(action("FileOpenWebLink")->isEnabled());
    QMenu menu;
    QAction* goTo = linkItem(menu, QStringLiteral("Go to "));
    ASSERT_NE(goTo, nullptr);
    EXPECT_TRUE(goTo->isEnabled());

    // Each way in warns first, then hands over the encoded form.
    platform.yesNoAnswers = { YesNo::No };
    // Answered No: one warning, nothing opened.
    clickLinkButton();
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].title, QStringLiteral("404's ahoy!"));
    EXPECT_TRUE(platform.openedUrls.isEmpty());
    platform.yesNoAnswers = { YesNo::Yes };
    // Answered Yes: the first encoded URL is opened. The menu command and context item that follow
    // raise no further warning.
    clickLinkButton();
    EXPECT_EQ(platform.alerts.size(), 2);
    action("FileOpenWebLink")->trigger();
    // The context handler returns false for this item, yet its URL is still the third one opened.
    EXPECT_FALSE(window->CaptCanv->onContextualMenuAction(goTo));
    EXPECT_EQ(platform.openedUrls, QStringList({ kOddLinkEncoded, kOddLinkEncoded, kOddLinkEncoded }));
}

// One row for each link that is drawn but must not be followed.
struct NotOfferedCase {
    const char* name;
    int caption;
    const char* link;     // CaptionURL as drawn
    const char* linkItem; // the context-menu item that would follow it
};

// Failure messages name the case rather than dumping its bytes.
void PrintTo(const NotOfferedCase& c, std::ostream* os) { *os << c.name; }

class LinkNotOffered : public OddLinks, public ::testing::WithParamInterface<NotOfferedCase> {};

TEST_P(LinkNotOffered, NoButtonNoMenuItemsAndADisabledContextItem)
{
    const NotOfferedCase& c = GetParam();
    showAt(9, c.caption);
    // The link is still drawn, so its text can be checked before the checks that it is not
    // offered.
    ASSERT_EQ(window->shown.CaptionURL, QString::fromUtf8(c.link));
    EXPECT_FALSE(window->URLButton->isVisible());
    EXPECT_FALSE(window->URLButton->isEnabled());
    EXPECT_TRUE(window->URLButton->toolTip().isEmpty());
    openMenu("FileMenu");
    EXPECT_FALSE(action("FileOpenWebLink")->isEnabled());
    EXPECT_FALSE(action("FilecopycaptionsendEMail")->isEnabled());
    EXPECT_TRUE(action("EditCopyWholeCaption")->isEnabled());

    // The link is still shown, searched and copied; only following it is disabled.
    const QString quoted = u'"' + QString::fromUtf8(c.link) + u'"';
    for (const auto& [text, enabled] : linkLineMenu()) {
        SCOPED_TRACE(text.toStdString());
        // Only the follow item is disabled. Every other item on the link line stays enabled.
        EXPECT_EQ(enabled, !text.startsWith(QString::fromUtf8(c.linkItem)));
    }
    QMenu menu;
    QAction* follow = linkItem(menu, QString::fromUtf8(c.linkItem));
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->text().contains(quoted));
    EXPECT_FALSE(follow->isEnabled());
    // Nothing was offered, so nothing warned and nothing opened.
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_TRUE(platform.openedUrls.isEmpty());
}

// The last argument names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(Table, LinkNotOffered, ::testing::Values(
    NotOfferedCase { "emptyLinkMark", 2, "http://", "Go to " },
    NotOfferedCase { "blankInHost", 3, "http://exa mple.com/", "Go to " },
    NotOfferedCase { "noAddressBeforeQuery", 4, "?@example.org", "E-mail " }),
    [](const auto& info) { return std::string(info.param.name); });

// The same commands on the desktop's own platform: what its URL handlers get.
// The scripted platform with the desktop's own URL hand-off.
class DesktopHandOff : public ScriptedPlatform {
public:
    QtPlatform qt;
    void openUrl(const QString& address) override { qt.openUrl(address); }
};

TEST_F(Links, DesktopGetsExactlyTheseUrls)
{
    // With the catcher registered for http, https, mailto, file and javascript, any address in
    // those schemes lands in catcher.urls instead of a real application. An unexpected file: or
    // javascript: address would show up in the list.
    UrlCatcher catcher;
    const QStringList schemes { QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                QStringLiteral("file"), QStringLiteral("javascript") };
    for (const QString& s : schemes)
        QDesktopServices::setUrlHandler(s, &catcher, "open");
    {
        DesktopHandOff handOff; // installed while it lives
        // Copies the scripted paths so the window finds its files the same way under the hand-off.
        handOff.exePath = platform.exePath;
        handOff.prefsFolder = platform.prefsFolder;
        handOff.desktop = platform.desktop;
        // Both nags are preset, so no warning is raised and no answers need scripting.
        window->links.WebLinkNag = true;
        window->links.EmailNag = true;
        // Tries the button, then each enabled command, on every caption. Caption 2 yields the web
        // address twice, caption 3 the mail address twice, caption 4 once (menu only), caption 5
        // twice, and caption 6 nothing.
        for (int caption : { 2, 3, 4, 5, 6 }) {
            showAt(9, caption);
            clickLinkButton();
            openMenu("FileMenu");
            for (const char* name : { "FileOpenWebLink", "FilecopycaptionsendEMail" })
                if (action(name)->isEnabled())
                    action(name)->trigger();
        }
    }
    // Runs after handOff has gone, putting the scripted platform back before the handlers are
    // removed.
    setPlatform(&platform);
    for (const QString& s : schemes)
        QDesktopServices::unsetUrlHandler(s);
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

