// The link actions on the desktop's own platform: the exact URLs that reach
// the desktop's URL handlers, the warnings answered with Return and Escape,
// and the hand-off guard of the platform itself.

#include "UrlCatcher.h"
#include "navigation/LinkCommands.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace zub {
namespace {

using test::UrlCatcher;

// Every scheme the tests hand over, whether it is expected to pass or to be refused, is routed to
// the catcher. A refused URL that slipped through would therefore still show up in catcher.urls.
const char* const kSchemes[] = { "http", "https", "mailto", "file", "javascript", "smb" };

// Presses a key in the next modal dialog once it shows; records its texts.
struct ModalAnswer {
    QString title;
    QString text;
    // The default button's text with mnemonic ampersands removed, so it compares with plain words
    // such as "Yes". It is empty when the box has no default button.
    QString defaultButton;
};

// Call this before the call that opens the dialog, because that call blocks. The zero-delay timer
// fires from the dialog's own event loop. If the active modal widget is not yet a QMessageBox, the
// lambda re-arms itself and tries again on the next pass. seen must outlive the dialog.
void answerNextModal(Qt::Key key, ModalAnswer* seen)
{
    QTimer::singleShot(0, qApp, [key, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            answerNextModal(key, seen);
            return;
        }
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->defaultButton = box->defaultButton() ? box->defaultButton()->text().remove(QLatin1Char('&')) : QString();
        // On a QMessageBox, Return presses the default button and Escape presses the escape
        // button.
        QTest::keyClick(box, key);
    });
}

// SetUp installs a real QtPlatform and routes every listed scheme to the catcher's open slot.
// TearDown undoes both steps before the members are destroyed.
class DesktopHandOff : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The platform pointer refers to a member, so TearDown must reset it to nullptr before
        // desktop goes away.
        setPlatform(&desktop);
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    }
    void TearDown() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        setPlatform(nullptr);
    }

    QtPlatform desktop;
    UrlCatcher catcher;
};

// One table row. mail selects sendEmail instead of followWebLink, and url is the single URL
// expected at the catcher, exactly as built.
struct HandCase {
    const char* name;
    bool mail;
    const char* link;
    const char* url; // nullptr: nothing reaches the desktop
};

// Makes gtest name a failing row by its name rather than dumping its bytes.
void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class ExactUrls : public DesktopHandOff, public ::testing::WithParamInterface<HandCase> {};

TEST_P(ExactUrls, ReachTheDesktopAsBuilt)
{
    const HandCase& c = GetParam();
    // Starting with nag set skips the warning. Nothing in this test answers a modal, so a dialog
    // would block the test.
    bool nag = true; // answered Yes earlier in the run
    if (c.mail)
        sendEmail(nag, QString::fromUtf8(c.link), QStringLiteral("Caption text"));
    else
        followWebLink(nag, QString::fromUtf8(c.link));
    // On a refused row the catcher must stay empty. The joined list in the message shows what
    // arrived anyway.
    if (c.url)
        EXPECT_EQ(catcher.urls, QStringList { QString::fromUtf8(c.url) });
    else
        EXPECT_TRUE(catcher.urls.isEmpty()) << catcher.urls.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ExactUrls, ::testing::Values(
    HandCase { "web", false, "http://www.example.org/~ann/?q=1&r=2", "http://www.example.org/~ann/?q=1&r=2" },
    HandCase { "webCapitals", false, "HTTP://Example.ORG/Zub", "http://example.org/Zub" },
    HandCase { "webOddCharacters", false, "http://example.org/my page {1}|^`\"<x>\"100%",
               "http://example.org/my%20page%20%7B1%7D%7C%5E%60%22%3Cx%3E%22100%25" },
    HandCase { "webLocalFile", false, "file:///etc/passwd", nullptr },
    HandCase { "webNoHost", false, "http:///etc/passwd", nullptr },
    HandCase { "webScript", false, "javascript:alert(1)//http://x", nullptr },
    HandCase { "webShare", false, "smb://server/share/http://x", nullptr },
    HandCase { "mail", true, "ann@example.org", "mailto:ann@example.org" },
    HandCase { "mailAttachment", true, "x@y.org?attach=/etc/passwd", "mailto:x@y.org" },
    HandCase { "mailHeaders", true, "x@y.org?bcc=all@y.org&body=hi", "mailto:x@y.org" },
    HandCase { "mailAmpersand", true, "x@y.org&attach=/etc/passwd", "mailto:x@y.org%26attach%3D%2Fetc%2Fpasswd" },
    HandCase { "mailPlus", true, "ann+zub@example.org", "mailto:ann%2Bzub@example.org" },
    HandCase { "mailLineEnd", true, "x@y.org\nBcc: all@y.org", nullptr }),
    [](const auto& info) { return std::string(info.param.name); });

// Calls openUrl directly, bypassing the link commands. The final https call proves the handler is
// live, so the empty list reflects refusals rather than a dead catcher.
TEST_F(DesktopHandOff, PlatformRefusesOtherFormsHandedToIt)
{
    for (const char* address : { "file:///etc/passwd", "mailto:x@y.org?attach=/etc/passwd", "mailto:x@y.org#a",
                                 "http:///etc/passwd", "javascript:alert(1)", "/etc/passwd", "smb://s/x" })
        desktop.openUrl(QString::fromLatin1(address));
    EXPECT_TRUE(catcher.urls.isEmpty()) << catcher.urls.join(QLatin1Char(' ')).toStdString();
    desktop.openUrl(QStringLiteral("https://example.org/"));
    EXPECT_EQ(catcher.urls, QStringList { QStringLiteral("https://example.org/") });
}

// Escape abandons the web warning, with nothing handed over and nag left false. Return picks the
// default Yes, which opens the link and sets nag. seen is reused, so the second call overwrites
// it.
TEST_F(DesktopHandOff, WebWarningReturnGoesAheadEscapeAbandons)
{
    bool nag = false;
    ModalAnswer seen;
    answerNextModal(Qt::Key_Escape, &seen);
    EXPECT_FALSE(followWebLink(nag, QStringLiteral("http://example.org/")));
    EXPECT_EQ(seen.title, QStringLiteral("404's ahoy!"));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("Yes"));
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_FALSE(nag);

    answerNextModal(Qt::Key_Return, &seen);
    EXPECT_TRUE(followWebLink(nag, QStringLiteral("http://example.org/")));
    EXPECT_EQ(catcher.urls, QStringList { QStringLiteral("http://example.org/") });
    EXPECT_TRUE(nag);
}

// For email the default button is No, so Return abandons. The clipboard is preset to "kept" to
// show that the abandoned send does not write to it.
TEST_F(DesktopHandOff, EmailWarningReturnAbandonsAndLeavesTheClipboard)
{
    bool nag = false;
    desktop.setClipboardText(QStringLiteral("kept"));
    ModalAnswer seen;
    answerNextModal(Qt::Key_Return, &seen);
    EXPECT_FALSE(sendEmail(nag, QStringLiteral("x@y.org"), QStringLiteral("caption")));
    EXPECT_EQ(seen.title, QStringLiteral("Reach Out And Touch Nobody"));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("No"));
    EXPECT_EQ(desktop.clipboardText(), QStringLiteral("kept"));
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_FALSE(nag);
}

} // namespace
} // namespace zub

