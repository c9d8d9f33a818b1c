// Following links and copying captions: the warnings, the whole caption
// text, the only forms a link leaves the program in, and the two actions
// with their run-long flags, through the scripted platform.

#include "ScriptedPlatform.h"

#include "captions/CaptionText.h"
#include "navigation/LinkCommands.h"

#include <gtest/gtest.h>

namespace zub::test {
namespace {

// The web warning defaults to Yes and the e-mail warning to No, so pressing Return follows a web
// link but abandons an e-mail.
TEST(LinkWarnings, TextsTitlesAndDefaults)
{
    const LinkWarning web = webLinkWarning();
    EXPECT_EQ(web.title, QStringLiteral("404's ahoy!"));
    EXPECT_EQ(web.message, QStringLiteral("The ZUB and its contents are over six years old. Even if the link still "
                                          "exists, it may not still have anything to do with the submitter. Go "
                                          "ahead anyway?"));
    EXPECT_EQ(web.defaultButton, YesNo::Yes);
    const LinkWarning mail = emailWarning();
    EXPECT_EQ(mail.title, QStringLiteral("Reach Out And Touch Nobody"));
    EXPECT_EQ(mail.message, QStringLiteral("The ZUB and its contents are over six years old, and this email "
                                           "address is highly unlikely to still be valid. Go ahead anyway?"));
    EXPECT_EQ(mail.defaultButton, YesNo::No);
}

struct CopyCase {
    const char* name;
    const char* line; // as in a caption file
    const char* whole;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class WholeCaption : public ::testing::TestWithParam<CopyCase> {};

// Turns the file line into its copy form, which wholeCaptionText joins to the submitter with a
// line end and two dashes.
TEST_P(WholeCaption, IsCaptionLineEndDashesAndNameNeverTheLink)
{
    const CopyCase& c = GetParam();
    const QString copyMode = captionText(QString::fromUtf8(c.line), 2, false);
    EXPECT_EQ(wholeCaptionText(copyMode).toStdString(), c.whole);
}

// A link drops out, leaving only the name. Italic and bold tags in any case become slashes and
// asterisks. A line with no submitter still ends in a bare '--'.
INSTANTIATE_TEST_SUITE_P(Table, WholeCaption, ::testing::Values(
    CopyCase { "emailLink", "Hello there<*><=\"mailto:ann@example.org\">Ann", "Hello there\n--Ann" },
    CopyCase { "webLink", "Look<*><=\"www.example.org\">Bob", "Look\n--Bob" },
    CopyCase { "plainName", "Just words<*>--Cy", "Just words\n--Cy" },
    CopyCase { "markupAsSigns", "A <i>fine</I> <B>day</b><*>--Di", "A /fine/ *day*\n--Di" },
    CopyCase { "noSubmitter", "Alone", "Alone\n--" }),
    [](const auto& info) { return std::string(info.param.name); });

struct HandOffCase {
    const char* name;
    const char* link;
    const char* url; // nullptr: not handed over
};

void PrintTo(const HandOffCase& c, std::ostream* os) { *os << c.name; }

class WebHandOff : public ::testing::TestWithParam<HandOffCase> {};

// A refused link must give no value; if one comes back, it is printed to show what got through.
TEST_P(WebHandOff, OnlyWellFormedHttpWithAHost)
{
    const HandOffCase& c = GetParam();
    const std::optional<QString> got = webHandOff(QString::fromUtf8(c.link));
    if (!c.url) {
        EXPECT_FALSE(got) << got.value_or(QString()).toStdString();
        return;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->toStdString(), c.url);
}

// Accepted links keep their path, query, port and existing percent escapes. The scheme and host
// are lowered, as 'capitals' shows, and surrounding blanks are trimmed. https passes here as well
// as http.
INSTANTIATE_TEST_SUITE_P(Accepted, WebHandOff, ::testing::Values(
    HandOffCase { "plain", "http://www.example.org/~ann/index.html", "http://www.example.org/~ann/index.html" },
    HandOffCase { "capitals", "HTTP://WWW.Example.ORG/Page", "http://www.example.org/Page" },
    HandOffCase { "https", "https://example.org/", "https://example.org/" },
    HandOffCase { "queryKept", "http://example.org/a?b=c&d=e", "http://example.org/a?b=c&d=e" },
    HandOffCase { "port", "http://example.org:8080/", "http://example.org:8080/" },
    HandOffCase { "surroundingBlanks", "  http://example.org/ ", "http://example.org/" },
    HandOffCase { "encodedKept", "http://example.org/a%20b", "http://example.org/a%20b" }),
    [](const auto& info) { return std::string(info.param.name); });

// Old hand-written links hold characters a URL may not hold as written:
// they are percent-encoded, not refused.
INSTANTIATE_TEST_SUITE_P(Tolerated, WebHandOff, ::testing::Values(
    HandOffCase { "blankInside", "http://example.org/a b", "http://example.org/a%20b" },
    HandOffCase { "blankInPage", "http://www.example.com/~bob/my page.html",
                  "http://www.example.com/~bob/my%20page.html" },
    HandOffCase { "bar", "http://example.com/a|b", "http://example.com/a%7Cb" },
    HandOffCase { "caret", "http://example.com/x^2", "http://example.com/x%5E2" },
    HandOffCase { "braces", "http://example.com/{id}", "http://example.com/%7Bid%7D" },
    HandOffCase { "backquote", "http://example.com/a`b", "http://example.com/a%60b" },
    HandOffCase { "doubleQuote", "http://example.com/say\"hi\"", "http://example.com/say%22hi%22" },
    HandOffCase { "angleBrackets", "http://example.com/<b>", "http://example.com/%3Cb%3E" },
    HandOffCase { "lonePercentAtEnd", "http://example.com/100%", "http://example.com/100%25" },
    HandOffCase { "badPercent", "http://example.org/%zz", "http://example.org/%25zz" },
    HandOffCase { "blankInQuery", "http://example.com/?q=a b&c=|", "http://example.com/?q=a%20b&c=%7C" },
    HandOffCase { "blankWithPort", "http://example.org:8080/a b", "http://example.org:8080/a%20b" }),
    [](const auto& info) { return std::string(info.param.name); });

// Refused: any scheme but http or https, a missing host, two links in one, line ends or control
// characters, a blank, brace or bar in the host, a backslash, port 99999, and text with no scheme
// such as an option or an empty string.
INSTANTIATE_TEST_SUITE_P(Hostile, WebHandOff, ::testing::Values(
    HandOffCase { "localFile", "file:///etc/passwd", nullptr },
    HandOffCase { "localPath", "/etc/passwd", nullptr },
    HandOffCase { "noHost", "http:///etc/passwd", nullptr },
    HandOffCase { "schemeOnly", "http://", nullptr },
    HandOffCase { "noSlashes", "http:example.org", nullptr },
    HandOffCase { "otherScheme", "javascript:alert(1)//http://x", nullptr },
    HandOffCase { "smbShare", "smb://server/share", nullptr },
    HandOffCase { "schemeHandler", "ms-settings:http://x", nullptr },
    HandOffCase { "twoLinks", "http://a.org http://b.org", nullptr },
    HandOffCase { "lineEndInside", "http://example.org/\n--x", nullptr },
    HandOffCase { "controlInside", "http://example.org/a\x01b", nullptr },
    HandOffCase { "blankInHost", "http://exa mple.org/", nullptr },
    HandOffCase { "braceInHost", "http://{x}.org/", nullptr },
    HandOffCase { "barInHost", "http://ex|ample.org/", nullptr },
    HandOffCase { "backslash", "http://example.org\\..\\x", nullptr },
    HandOffCase { "badPort", "http://example.org:99999/", nullptr },
    HandOffCase { "optionLike", "--help", nullptr },
    HandOffCase { "empty", "", nullptr }),
    [](const auto& info) { return std::string(info.param.name); });

class MailHandOff : public ::testing::TestWithParam<HandOffCase> {};

// mailHandOff trims blanks, cuts the address at the first '?', percent-encodes characters such as
// '+', ',', '&', '=', '/', '#', blanks and '%' itself, and prefixes 'mailto:'.
TEST_P(MailHandOff, BareAddressEncodedWithoutQuery)
{
    const HandOffCase& c = GetParam();
    const std::optional<QString> got = mailHandOff(QString::fromUtf8(c.link));
    if (!c.url) {
        EXPECT_FALSE(got) << got.value_or(QString()).toStdString();
        return;
    }
    ASSERT_TRUE(got);
    EXPECT_EQ(got->toStdString(), c.url);
    // In a mailto address, text after '?' is header fields joined by '&', so neither character may
    // survive.
    EXPECT_FALSE(got->contains(QLatin1Char('?')));
    EXPECT_FALSE(got->contains(QLatin1Char('&')));
}

// In ampersandInAddress, an '&' before any '?' stays part of the address and becomes %26, with the
// '=' and slashes after it encoded too. In percentEncoded, '%3F' becomes '%253F' so it cannot turn
// back into '?'. A trailing carriage return is trimmed like a blank, while a line feed inside
// refuses the link.
INSTANTIATE_TEST_SUITE_P(Table, MailHandOff, ::testing::Values(
    HandOffCase { "plain", "ann@example.org", "mailto:ann@example.org" },
    HandOffCase { "dotsAndDashes", "a.b-c_d~e@mail.example.org", "mailto:a.b-c_d~e@mail.example.org" },
    HandOffCase { "plusEncoded", "ann+zub@example.org", "mailto:ann%2Bzub@example.org" },
    HandOffCase { "attachmentDropped", "x@y.org?attach=/etc/passwd", "mailto:x@y.org" },
    HandOffCase { "headersDropped", "x@y.org?cc=a@b.org&bcc=c@d.org&body=hi", "mailto:x@y.org" },
    HandOffCase { "ampersandInAddress", "x@y.org&attach=/etc/passwd", "mailto:x@y.org%26attach%3D%2Fetc%2Fpasswd" },
    HandOffCase { "commaEncoded", "a@b.org,c@d.org", "mailto:a@b.org%2Cc@d.org" },
    HandOffCase { "blankEncoded", "x @y.org", "mailto:x%20@y.org" },
    HandOffCase { "hashEncoded", "x@y.org#z", "mailto:x@y.org%23z" },
    HandOffCase { "percentEncoded", "x%3Fattach@y.org", "mailto:x%253Fattach@y.org" },
    HandOffCase { "surroundingBlanks", " x@y.org ", "mailto:x@y.org" },
    HandOffCase { "atFirst", "@y.org", "mailto:@y.org" },
    HandOffCase { "lineEnd", "x@y.org\nBcc: z@w.org", nullptr },
    HandOffCase { "carriageReturn", "x@y.org\r", "mailto:x@y.org" },
    HandOffCase { "controlInside", "x@y.\x01org", nullptr },
    HandOffCase { "onlyQuery", "?attach=/etc/passwd", nullptr },
    HandOffCase { "empty", "", nullptr }),
    [](const auto& info) { return std::string(info.param.name); });

// Records what the clipboard held when each address was handed over.
class OrderPlatform : public ScriptedPlatform {
public:
    // One clipboard snapshot per openUrl call, in call order.
    QStringList clipboardAtOpen;
    // Records before forwarding, so the scripted platform still logs the address in openedUrls.
    void openUrl(const QString& address) override
    {
        clipboardAtOpen.append(clipboard);
        ScriptedPlatform::openUrl(address);
    }
};

class LinkActions : public ::testing::Test {
protected:
    OrderPlatform platform;
    // Run-long flags: false until the user answers Yes, after which the matching warning is
    // skipped.
    bool webNag = false;
    bool mailNag = false;
};

// After Yes the flag is set, so the second link opens with no second alert. The later sendEmail
// finds the scripted answers used up, so its prompt falls back to its default No and returns
// false.
TEST_F(LinkActions, WebWarningYesOpensAndSilencesItForTheRun)
{
    platform.yesNoAnswers = { YesNo::Yes };
    EXPECT_TRUE(followWebLink(webNag, QStringLiteral("http://example.org/a")));
    // Exactly one yes/no alert, titled and defaulted as webLinkWarning says.
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].kind, QStringLiteral("yesno"));
    EXPECT_EQ(platform.alerts[0].title, QStringLiteral("404's ahoy!"));
    EXPECT_EQ(platform.alerts[0].defaultButton, QStringLiteral("Yes"));
    EXPECT_TRUE(webNag);
    EXPECT_TRUE(followWebLink(webNag, QStringLiteral("http://example.org/b")));
    EXPECT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.openedUrls, (QStringList { QStringLiteral("http://example.org/a"),
                                                  QStringLiteral("http://example.org/b") }));
    // Following a web link leaves the clipboard untouched; only the e-mail action copies the
    // caption.
    EXPECT_TRUE(platform.clipboard.isEmpty());
    // The web answer does not silence the e-mail warning.
    EXPECT_FALSE(sendEmail(mailNag, QStringLiteral("x@y.org"), QStringLiteral("text")));
    EXPECT_EQ(platform.alerts.size(), 2);
    EXPECT_EQ(platform.alerts[1].title, QStringLiteral("Reach Out And Touch Nobody"));
}

// No returns false and leaves the flag clear, so each later link asks again.
TEST_F(LinkActions, WebWarningNoChangesNothingAndAsksAgain)
{
    platform.yesNoAnswers = { YesNo::No, YesNo::No };
    EXPECT_FALSE(followWebLink(webNag, QStringLiteral("http://example.org/")));
    EXPECT_FALSE(followWebLink(webNag, QStringLiteral("http://example.org/")));
    EXPECT_EQ(platform.alerts.size(), 2);
    EXPECT_TRUE(platform.openedUrls.isEmpty());
    EXPECT_FALSE(webNag);
}

// No answer is scripted, so the prompt takes its default No: the clipboard keeps its old text and
// nothing opens.
TEST_F(LinkActions, EmailDefaultIsNoSoReturnAbandons)
{
    platform.clipboard = QStringLiteral("before");
    EXPECT_FALSE(sendEmail(mailNag, QStringLiteral("x@y.org"), QStringLiteral("caption")));
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].defaultButton, QStringLiteral("No"));
    EXPECT_EQ(platform.clipboard, QStringLiteral("before"));
    EXPECT_TRUE(platform.openedUrls.isEmpty());
    EXPECT_FALSE(mailNag);
}

// The first address loses its query. clipboardAtOpen shows each caption text was already on the
// clipboard when its address was handed over, and the flag spares the second send its warning.
TEST_F(LinkActions, EmailYesCopiesBeforeTheMailProgramOpens)
{
    platform.yesNoAnswers = { YesNo::Yes };
    EXPECT_TRUE(sendEmail(mailNag, QStringLiteral("x@y.org?attach=/etc/passwd"), QStringLiteral("caption")));
    EXPECT_TRUE(sendEmail(mailNag, QStringLiteral("z@y.org"), QStringLiteral("second")));
    EXPECT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.openedUrls, (QStringList { QStringLiteral("mailto:x@y.org"), QStringLiteral("mailto:z@y.org") }));
    EXPECT_EQ(platform.clipboardAtOpen, (QStringList { QStringLiteral("caption"), QStringLiteral("second") }));
    EXPECT_TRUE(mailNag);
    // The e-mail answer does not silence the web warning.
    platform.yesNoAnswers = { YesNo::No };
    EXPECT_FALSE(followWebLink(webNag, QStringLiteral("http://example.org/")));
    EXPECT_EQ(platform.alerts.size(), 2);
}

// The warning comes before the encoding: a No opens nothing, and the Yes then hands over the blank
// and bar as %20 and %7C.
TEST_F(LinkActions, ALinkWithABlankWarnsFirstThenOpensEncoded)
{
    platform.yesNoAnswers = { YesNo::No, YesNo::Yes };
    EXPECT_FALSE(followWebLink(webNag, QStringLiteral("http://example.org/my page|2")));
    ASSERT_EQ(platform.alerts.size(), 1);
    EXPECT_EQ(platform.alerts[0].title, QStringLiteral("404's ahoy!"));
    EXPECT_TRUE(platform.openedUrls.isEmpty());
    EXPECT_TRUE(followWebLink(webNag, QStringLiteral("http://example.org/my page|2")));
    EXPECT_EQ(platform.alerts.size(), 2);
    EXPECT_EQ(platform.openedUrls, QStringList { QStringLiteral("http://example.org/my%20page%7C2") });
    EXPECT_TRUE(webNag);
}

// Links with no form to hand over are refused before any warning: no alert, no clipboard change,
// and both flags stay false.
TEST_F(LinkActions, LinksWithNoSafeFormAreNotFollowedAndWarnOfNothing)
{
    EXPECT_FALSE(followWebLink(webNag, QStringLiteral("file:///etc/passwd http://")));
    EXPECT_FALSE(sendEmail(mailNag, QStringLiteral("x@y.org\nBcc: all@y.org"), QStringLiteral("c")));
    EXPECT_TRUE(platform.alerts.isEmpty());
    EXPECT_TRUE(platform.openedUrls.isEmpty());
    EXPECT_TRUE(platform.clipboard.isEmpty());
    EXPECT_FALSE(webNag);
    EXPECT_FALSE(mailNag);
}

} // namespace
} // namespace zub::test
