/*
 * Tests AboutWin and the about texts on their own, without the main window, on a scripted platform
 * that records the addresses it is asked to open. The fixture builds a window, shows it and counts
 * its finished signals, and closed() turns "hidden and finished exactly once" into one check. The
 * tests check the layout and fonts, the order and shape of the version notes, and each way a press
 * closes the window. They also check what must not close it: scrolling, and keyboard or mouse
 * selection in the notes.
 */
#include "about/AboutTexts.h"
#include "about/AboutWin.h"

#include "ScriptedPlatform.h"
#include "TestBundle.h"
#include "resources/Media.h"
#include "widgets/PictureCanvas.h"
#include "resources/MediaForTests.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <ostream>

// Lets gtest print QString values as quoted text in failure messages.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace zub;

namespace {

// Each test gets a fresh scripted platform and a test bundle that supplies the media.
class AboutWinTest : public ::testing::Test {
protected:
    // The media come from a bundle's Resources, as in the program.
    void SetUp() override
    {
        bundle.install(platform);
        // Media are reset before and after each test, so media loaded in one test do not carry
        // over to the next.
        media::resetForTest();
    }
    void TearDown() override { media::resetForTest(); }

    // The spy is attached before show(), so every finished emission is counted. processEvents lets
    // the show complete, so visibility and geometry are real when the test starts checking.
    AboutWin& show()
    {
        window = std::make_unique<AboutWin>();
        finished = std::make_unique<QSignalSpy>(window.get(), &QDialog::finished);
        window->show();
        QApplication::processEvents();
        return *window;
    }
    // Requiring exactly one finished signal also catches a window that was closed twice.
    bool closed() const { return !window->isVisible() && finished->count() == 1; }

    test::ScriptedPlatform platform;
    test::TestBundle bundle;
    std::unique_ptr<AboutWin> window;
    std::unique_ptr<QSignalSpy> finished;
};

TEST_F(AboutWinTest, WindowAndControlsStandWhereTheyShould)
{
    AboutWin& w = show();
    EXPECT_EQ(w.windowTitle(), "Who's responsible for this Mess?");
    EXPECT_EQ(w.size(), QSize(600, 486));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);

    struct Place {
        QWidget* control;
        QWidget* parent;
        QRect rect; // window coordinates
    };
    // All rectangles are in window coordinates, and each link's parent is listed, so nesting and
    // placement are checked together.
    const QList<Place> places {
        { w.Canvas1, &w, { -7, 2, 275, 275 } },          { w.StaticText1, &w, { 272, 2, 308, 20 } },
        { w.StaticText2, &w, { 272, 26, 308, 60 } },      { w.linkQ7, w.StaticText2, { 361, 66, 130, 20 } },
        { w.StaticText3, &w, { 272, 93, 308, 75 } },      { w.LinkVb, w.StaticText3, { 370, 148, 113, 20 } },
        { w.StaticText4, &w, { 272, 180, 308, 110 } },    { w.LinkHk, w.StaticText4, { 359, 270, 135, 20 } },
        { w.EditField1, &w, { 0, 295, 600, 191 } },
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->parentWidget(), p.parent);
        // mapTo adds up the offsets of every parent, so a link label nested in a text label is
        // compared in window coordinates.
        EXPECT_EQ(QRect(p.control->mapTo(&w, QPoint(0, 0)), p.control->size()), p.rect);
        EXPECT_TRUE(p.control->isVisible());
        EXPECT_TRUE(p.control->toolTip().isEmpty());
    }
    // ASSERT stops the test here, so the dereference on the next line never meets a null backdrop.
    ASSERT_TRUE(w.Canvas1->backdrop());
    EXPECT_FALSE(w.Canvas1->backdrop()->isNull()) << "the front picture";

    EXPECT_EQ(w.StaticText1->text(), "Tapvane Quorl 0.9.3");
    EXPECT_TRUE(w.StaticText1->font().bold());
    EXPECT_EQ(w.StaticText1->font().pixelSize(), 12);
    EXPECT_EQ(w.StaticText2->font().pixelSize(), 12);
    EXPECT_EQ(w.StaticText3->font().pixelSize(), 12);
    EXPECT_EQ(w.StaticText4->font().pixelSize(), 11);
    for (QLabel* link : { w.linkQ7, w.LinkVb, w.LinkHk }) {
        SCOPED_TRACE(link->objectName().toStdString());
        EXPECT_EQ(link->font().family(), "Helvetica");
        EXPECT_EQ(link->font().pixelSize(), 11);
        EXPECT_TRUE(link->font().bold());
        EXPECT_TRUE(link->font().underline());
        EXPECT_FALSE(link->text().isEmpty());
    }
    for (QLabel* text : { w.StaticText2, w.StaticText3, w.StaticText4 }) {
        EXPECT_TRUE(text->wordWrap());
        EXPECT_FALSE(text->text().isEmpty());
    }
    EXPECT_TRUE(w.EditField1->isReadOnly());
    EXPECT_EQ(w.EditField1->font().pixelSize(), 12);
    EXPECT_EQ(w.EditField1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // This holds only because the policy is always-on; as-needed would also hide the bar for short
    // notes.
    EXPECT_TRUE(w.EditField1->verticalScrollBar()->isVisible());
    EXPECT_EQ(w.EditField1->toPlainText(), about::versionNotes());
}

// Checks that every address parses, uses http or https, and points under example.org.
TEST(AboutTexts, LinksStayUnderTheReservedDomain)
{
    for (const about::Link& link : { about::makerLink(), about::archiveLink(), about::comicLink() }) {
        const QUrl url(link.address);
        EXPECT_TRUE(url.isValid());
        EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "http") << link.address.toStdString();
        EXPECT_TRUE(url.host().endsWith(".example.org") || url.host() == "example.org")
            << link.address.toStdString();
    }
}

TEST(AboutTexts, VersionNotesHaveTheirSectionsInOrder)
{
    const QString notes = about::versionNotes();
    // The size bounds keep accidental truncation or duplication of the notes from passing.
    EXPECT_GT(notes.size(), 5800);
    EXPECT_LT(notes.size(), 6400);
    // Splitting on '\n' assumes the separator in versionNotes is a single newline, which the check
    // for '\r' at the end backs up.
    const QStringList lines = notes.split(u'\n');
    const QStringList headings { "0.9.3     2010.06.16", "0.9.2     2006.10.08", "0.9.0      2006.05.14", "0.1 ",
                                 "****Notes from the old Tapvane:****", "Changes for 1.1.6", "Changes for 1.1.4:",
                                 "Changes for 1.1.1", "Changes for 1.1:", "Wish List:" };
    EXPECT_EQ(lines.first(), headings.first()) << "newest first";
    qsizetype at = -1;
    for (const QString& heading : headings) {
        // indexOf finds the first line that equals the heading, so every heading has to be unique
        // and must match exactly, including the extra spaces in the version headings.
        const qsizetype found = lines.indexOf(heading);
        ASSERT_GE(found, 0) << heading.toStdString();
        // The positions must strictly increase, which fixes the order from newest to oldest.
        EXPECT_GT(found, at) << heading.toStdString();
        if (found > 0) {
            EXPECT_TRUE(lines[found - 1].isEmpty()) << "a blank line before " << heading.toStdString();
        }
        // value() returns an empty string past the end, so a heading left on the last line fails
        // here.
        EXPECT_FALSE(lines.value(found + 1).isEmpty()) << "something under " << heading.toStdString();
        at = found;
    }
    // Numbered lists: eight new functions, four wishes.
    auto numbered = [&](const QString& heading, int count) {
        qsizetype i = lines.indexOf(heading);
        int n = 0;
        for (++i; i < lines.size() && !lines[i].isEmpty(); ++i) {
            if (lines[i].startsWith(QString::number(n + 1) + QStringLiteral(". ")))
                ++n;
        }
        return n == count;
    };
    EXPECT_TRUE(numbered("Changes for 1.1:", 8));
    EXPECT_TRUE(numbered("Wish List:", 4));
    // A '\r' would still appear in the text area but would break every exact line match above.
    EXPECT_FALSE(notes.contains(u'\r'));
}

// A member pointer picks the label out of any window and a function pointer gives the expected
// link, so one test body covers all three links.
struct LinkCase {
    const char* name;
    QLabel* AboutWin::*label;
    about::Link (*link)();
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkClick : public AboutWinTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkClick, OpensTheAddressAndClosesAtOnce)
{
    AboutWin& w = show();
    QLabel* label = w.*(GetParam().label);
    // The press alone must both open the address and close the window.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(platform.openedUrls, QStringList { GetParam().link().address });
    EXPECT_TRUE(closed());
    // A release that arrives after the window has closed must not open the address again or finish
    // it a second time.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(platform.openedUrls.size(), 1);
    EXPECT_EQ(finished->count(), 1);
}

// The last argument names each instance after its case, so failures read as maker, archive or
// comic.
INSTANTIATE_TEST_SUITE_P(Links, LinkClick,
                         ::testing::Values(LinkCase{"maker", &AboutWin::linkQ7, &about::makerLink},
                                           LinkCase{"archive", &AboutWin::LinkVb, &about::archiveLink},
                                           LinkCase{"comic", &AboutWin::LinkHk, &about::comicLink}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutWinTest, NotesKeepThePressAndCloseOnRelease)
{
    AboutWin& w = show();
    QWidget* notes = w.EditField1->viewport();
    const QTextCursor before = w.EditField1->textCursor();
    // The press and move are those a drag selection would use.
    QTest::mousePress(notes, Qt::LeftButton, {}, QPoint(200, 40));
    QTest::mouseMove(notes, QPoint(300, 80));
    EXPECT_TRUE(w.isVisible()) << "the press alone does not close";
    EXPECT_FALSE(w.EditField1->textCursor().hasSelection());
    // The cursor position taken before the press must be unchanged, which proves that the press
    // placed no caret.
    EXPECT_EQ(w.EditField1->textCursor().position(), before.position()) << "no caret placed";
    QTest::mouseRelease(notes, Qt::LeftButton, {}, QPoint(300, 80));
    EXPECT_TRUE(closed());
    EXPECT_TRUE(platform.openedUrls.isEmpty());
}

// A right click is a click like any other: the notes offer no Copy/Select
// All menu of their own, and the release closes the window.
TEST_F(AboutWinTest, ARightClickInTheNotesOpensNoMenuAndCloses)
{
    AboutWin& w = show();
    QWidget* notes = w.EditField1->viewport();
    const QPoint at(200, 40);
    QStringList menus;
    // Records the actions of any popup menu and closes it, so a menu that did open is reported and
    // does not block the test.
    auto closeAnyMenu = [&menus] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* a : popup->actions())
                menus.append(a->text());
            popup->close();
        }
    };
    // As the window system delivers it: the press, the menu request it
    // raises, the release. The keyboard's menu key asks the same way.
    QTest::mousePress(notes, Qt::RightButton, {}, at);
    // The zero timer is queued before the event is sent, so if a menu runs its own event loop, the
    // timer fires inside that loop and closes it.
    QTimer::singleShot(0, closeAnyMenu);
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, at, notes->mapToGlobal(at));
    QApplication::sendEvent(notes, &byMouse);
    QTimer::singleShot(0, closeAnyMenu);
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, at, notes->mapToGlobal(at));
    // A request from the menu key goes to the edit itself, as the keyboard would deliver it, not
    // to the viewport.
    QApplication::sendEvent(w.EditField1, &byKey);
    // Runs any timer that no menu consumed, so none fires during a later test.
    QApplication::processEvents();
    EXPECT_TRUE(menus.isEmpty()) << menus.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(w.isVisible()) << "the press alone does not close";
    QTest::mouseRelease(notes, Qt::RightButton, {}, at);
    EXPECT_TRUE(closed());
    EXPECT_TRUE(platform.openedUrls.isEmpty());
}

TEST_F(AboutWinTest, NoTextOfTheNotesCanBeSelectedByKeyboardAndEscapeCloses)
{
    AboutWin& w = show();
    // The window is activated and the edit focused so that the key clicks reach the edit.
    w.activateWindow();
    w.EditField1->setFocus();
    // The keys still scroll the notes.
    ASSERT_EQ(w.EditField1->verticalScrollBar()->value(), 0);
    // PageDown must still scroll even though text interaction is switched off.
    QTest::keyClick(w.EditField1, Qt::Key_PageDown);
    EXPECT_GT(w.EditField1->verticalScrollBar()->value(), 0);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        { Qt::Key_A, Qt::ControlModifier },        { Qt::Key_Down, Qt::ShiftModifier },
        { Qt::Key_End, Qt::ShiftModifier },        { Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier },
        { Qt::Key_Right, Qt::ShiftModifier },      { Qt::Key_PageDown, Qt::ShiftModifier },
    };
    // Each of these chords would extend or create a selection in an interactive edit.
    for (const auto& k : keys) {
        QTest::keyClick(w.EditField1, k.key, k.modifiers);
        EXPECT_FALSE(w.EditField1->textCursor().hasSelection()) << k.key;
    }
    EXPECT_TRUE(w.isVisible());
    // Escape closes the dialog through the QDialog base class, and closed() still requires a
    // single finished signal.
    QTest::keyClick(w.EditField1, Qt::Key_Escape);
    EXPECT_TRUE(closed());
}

TEST_F(AboutWinTest, NotesScrollWithoutClosing)
{
    AboutWin& w = show();
    QScrollBar* bar = w.EditField1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the notes are longer than the area";
    // The point lies 30 pixels above the bottom of the bar, in its track rather than on the handle
    // at the top. The bar is not filtered, so the click scrolls instead of closing the window.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(w.isVisible());
}

struct BackgroundCase {
    const char* name;
    QPoint at; // window coordinates
};

void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.name; }

class BackgroundClick : public AboutWinTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(BackgroundClick, Closes)
{
    AboutWin& w = show();
    // childAt gives the widget under the point, or none for bare background. The click then goes
    // to that widget, or to the window itself.
    QWidget* target = w.childAt(GetParam().at);
    QWidget* receiver = target ? target : &w;
    // The point is mapped from window coordinates into the receiver's coordinates, so the click
    // lands at the chosen spot.
    QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(&w, GetParam().at));
    EXPECT_TRUE(closed());
    EXPECT_TRUE(platform.openedUrls.isEmpty());
}

// 590 lies right of the text column, which ends at 580; (130, 130) is on the front picture; the
// other three points fall on text labels outside the link labels.
INSTANTIATE_TEST_SUITE_P(
    Places, BackgroundClick,
    ::testing::Values(BackgroundCase{"background", { 590, 100 }}, BackgroundCase{"frontPicture", { 130, 130 }},
                      BackgroundCase{"productLine", { 420, 10 }}, BackgroundCase{"creditText", { 300, 30 }},
                      BackgroundCase{"disclaimerText", { 290, 200 }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
