// The desktop side of the platform seam: key texts and the font list.

#include "platform/KeyCodes.h"
#include "platform/QtPlatform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace zub {
namespace {

struct KeyCase { int qtKey; const char* text; int code; };

class KeyTexts : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTexts, KeyBecomesItsOneCharacterText)
{
    const KeyCase c = GetParam();
    // Arrow, paging and Escape keys carry empty text here, so keyText has to find their code from
    // the key itself and not from the event's text.
    QKeyEvent event(QEvent::KeyPress, c.qtKey, Qt::NoModifier, QString::fromLatin1(c.text));
    const QString text = keyText(event);
    // ASSERT rather than EXPECT, because at(0) on an empty result would read out of range.
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text.at(0).unicode(), c.code);
}

// Keys without text map to fixed codes from this table. Return and Enter both give 10 although
// their text is a carriage return, and Backtab gives 9 just as Tab does. Printable keys give back
// their own text: Key_A with "a" gives 'a'.
INSTANTIATE_TEST_SUITE_P(Table, KeyTexts, ::testing::Values(
    KeyCase { Qt::Key_Down, "", 31 }, KeyCase { Qt::Key_Up, "", 30 }, KeyCase { Qt::Key_PageUp, "", 11 },
    KeyCase { Qt::Key_PageDown, "", 12 }, KeyCase { Qt::Key_Right, "", 29 }, KeyCase { Qt::Key_Left, "", 28 },
    KeyCase { Qt::Key_Home, "", 1 }, KeyCase { Qt::Key_End, "", 4 }, KeyCase { Qt::Key_Space, " ", 32 },
    KeyCase { Qt::Key_Backslash, "\\", 92 }, KeyCase { Qt::Key_Tab, "\t", 9 }, KeyCase { Qt::Key_Backtab, "", 9 },
    KeyCase { Qt::Key_Return, "\r", 10 }, KeyCase { Qt::Key_Enter, "\r", 10 }, KeyCase { Qt::Key_Escape, "", 27 },
    KeyCase { Qt::Key_7, "7", '7' }, KeyCase { Qt::Key_A, "a", 'a' }));

TEST(KeyTexts, ControlCharactersFromCtrlCombinationsAreNoKeys)
{
    // Ctrl+A types code 1 (Home's code) and Ctrl+\ code 28 (Left's).
    for (const auto& [key, text] : { std::pair { Qt::Key_A, "\x01" }, std::pair { Qt::Key_D, "\x04" },
                                     std::pair { Qt::Key_BracketLeft, "\x1b" } }) {
        // With ControlModifier the event's text is a control character. The expected result is an
        // empty string, so such combinations never reach the codes in the key table above.
        QKeyEvent event(QEvent::KeyPress, key, Qt::ControlModifier, QString::fromLatin1(text));
        // Streaming the key prints its numeric Qt value, which shows which of the three
        // combinations failed.
        EXPECT_TRUE(keyText(event).isEmpty()) << key;
    }
}

TEST(QtPlatformFonts, DefaultCaptionFontCountsAsInstalled)
{
    QtPlatform desktop;
    const QStringList fonts = desktop.installedFonts();
    // Helvetica must appear regardless of case, and the list must hold more than one entry, so a
    // list made only of that name fails.
    EXPECT_TRUE(fonts.contains(QStringLiteral("Helvetica"), Qt::CaseInsensitive));
    EXPECT_GT(fonts.size(), 1);
}

TEST(QtPlatformClock, TicksRunAtSixtyASecond)
{
    QtPlatform desktop;
    // At sixty ticks a second, the 100 ms spin below spans about 6 ticks. The bounds 5 to 60 allow
    // for where the start falls within a tick and for a slow, loaded machine, up to a full second.
    const qint64 start = desktop.ticks();
    QElapsedTimer timer;
    timer.start();
    // The loop spins without sleeping or processing events, so only wall time passing moves the
    // tick count.
    while (timer.elapsed() < 100) {
    }
    const qint64 passed = desktop.ticks() - start;
    EXPECT_GE(passed, 5);
    EXPECT_LE(passed, 60);
    // The date-time text is checked only for its length of 19 characters, and the random value
    // only for the half-open range from 0 up to but not including 1.
    EXPECT_EQ(desktop.sqlDateTime().size(), 19);
    const double r = desktop.random();
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}

// Counts what reaches it.
} // namespace
} // namespace zub

namespace zub {
namespace {

TEST(QtPlatformWait, OnlyPressesDuringAYieldCount)
{
    QtPlatform desktop;
    QWidget target;
    target.show();
    // A press before the wait (the click that chose Quit) is no interruption.
    QKeyEvent before(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the press at once, before any beat starts, so userCancelled must still
    // report false.
    QApplication::sendEvent(&target, &before);
    EXPECT_FALSE(desktop.userCancelled());
    // One posted during the wait is.
    QApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // The posted press is still queued and is delivered during waitBeat's own event processing,
    // which is what sets the cancel state.
    desktop.waitBeat();
    EXPECT_TRUE(desktop.userCancelled());
    // A beat with no new press reports false again, so the state covers the latest beat rather
    // than staying set after a press.
    desktop.waitBeat();
    EXPECT_FALSE(desktop.userCancelled());
}

// Counts what reaches it.
class Recorder : public QWidget {
public:
    // Each counter goes up by one per event of its kind. The tests compare counts taken before and
    // after a wait.
    int keys = 0;
    int clicks = 0;
    int paints = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(QtPlatformWait, NoInputReachesTheWindowsDuringAWait)
{
    QtPlatform desktop;
    Recorder target;
    target.show();
    // Lets the show and its first paint finish, so they are not taken for effects of the wait.
    QApplication::processEvents();
    QApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    QApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // The beat drains the queued key and click without handing them to the widget. The click still
    // shows in mouseButtonDown, so the button state is read even though the event is withheld.
    desktop.waitBeat();
    EXPECT_EQ(target.keys, 0);
    EXPECT_EQ(target.clicks, 0);
    EXPECT_TRUE(desktop.mouseButtonDown());
    // Once the wait is over, input reaches the windows again.
    QApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    // A plain processEvents after the wait delivers normally; keys reaching 1 shows the
    // withholding ends with the wait.
    QApplication::processEvents();
    EXPECT_EQ(target.keys, 1);
}

TEST(QtPlatformWait, LongWorkRepaintsButTakesNoInput)
{
    QtPlatform desktop;
    Recorder target;
    target.show();
    QApplication::processEvents();
    const int paintsBefore = target.paints;
    // update schedules a paint that keepResponsive must run, raising paints, while the queued
    // Escape stays undelivered and keys stays at 0.
    target.update();
    QApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    desktop.keepResponsive();
    EXPECT_GT(target.paints, paintsBefore);
    EXPECT_EQ(target.keys, 0);
}

// Once the application has been told to leave its event loop, a new event
// loop returns at once; a waiting loop made of beats must still wait and
// still see the user's presses, and leave no timer behind.
TEST(QtPlatformWait, ABeatStillWaitsAndSeesPressesOnceTheRunIsEnding)
{
    QtPlatform desktop;
    QWidget target;
    target.show();
    QApplication::processEvents();
    // exit is called with no loop running, which puts the application in the ending state that the
    // beats below must survive.
    QCoreApplication::exit(0);
    QApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QElapsedTimer clock;
    clock.start();
    // The loop gives up to six beats and stops as soon as the press is seen, since delivery can
    // take more than one beat.
    for (int beat = 0; beat < 6 && !desktop.userCancelled(); ++beat)
        desktop.waitBeat();
    EXPECT_TRUE(desktop.userCancelled());
    QApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    for (int beat = 0; beat < 6 && !desktop.mouseButtonDown(); ++beat)
        desktop.waitBeat();
    EXPECT_TRUE(desktop.mouseButtonDown());
    // Ten beats of a sixtieth of a second each take their time.
    clock.restart();
    for (int beat = 0; beat < 10; ++beat)
        desktop.waitBeat();
    // Ten beats of a sixtieth of a second each come to about 167 ms. The 120 ms bound leaves slack
    // for timers but fails if the beats return at once.
    EXPECT_GE(clock.elapsed(), 120);
    // Run the application's loop once, which lets it run loops again.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Writes down, in order, what reaches it.
class InputLog : public QWidget {
public:
    QStringList log;

protected:
    // The key text is logged rather than a count, so the two keys "a" and "b" can be told apart
    // when checking order.
    void keyPressEvent(QKeyEvent* e) override { log << e->text(); }
    void mousePressEvent(QMouseEvent*) override { log << QStringLiteral("click"); }
    void closeEvent(QCloseEvent*) override { log << QStringLiteral("close"); }
};

TEST(QtPlatformWait, InputDuringLongWorkActsInItsOrderOnceTheWorkIsDone)
{
    QtPlatform desktop;
    InputLog target;
    target.show();
    QApplication::processEvents();
    // Every key is posted as Key_A; only the text differs, and the text is what the log records.
    const auto key = [&](const char* text) {
        QApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier,
                                                       QString::fromLatin1(text)));
    };
    // Made while the work pauses: a key, a click, a key, a close.
    key("a");
    QApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // Input queued before keepResponsive is kept back, not delivered, while the work is still
    // going.
    desktop.keepResponsive();
    key("b");
    // The close is queued as a timer, so it fires inside a later keepResponsive and is held back
    // like the input.
    QTimer::singleShot(0, &target, [&target] { target.close(); });
    desktop.keepResponsive();
    desktop.keepResponsive();
    EXPECT_TRUE(target.log.isEmpty());
    EXPECT_TRUE(target.isVisible()) << "the close waits for the work too";

    // longWorkDone does not deliver the kept events within the call itself. The next processEvents
    // delivers them in the order they were made: a, click, b, close.
    desktop.longWorkDone();
    EXPECT_TRUE(target.log.isEmpty()) << "kept input acts after the handler that did the work";
    QApplication::processEvents();
    EXPECT_EQ(target.log, (QStringList { QStringLiteral("a"), QStringLiteral("click"), QStringLiteral("b"),
                                         QStringLiteral("close") }));
    EXPECT_FALSE(target.isVisible());
}

TEST(QtPlatformWait, AShortcutMadeDuringLongWorkActsAfterItAsTheItemThenStands)
{
    QtPlatform desktop;
    InputLog target;
    // The action is parented to target, which owns it and deletes it with the window.
    QAction* action = new QAction(QStringLiteral("Go"), &target);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    target.addAction(action);
    target.show();
    target.activateWindow();
    target.setFocus();
    QApplication::processEvents();
    int triggered = 0;
    // The connection is made only after the window has settled, so only the shortcut posted below
    // can be counted.
    QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
    // Two passes show that whether the held shortcut fires depends on the action's enabled state
    // at delivery after the work, not at the time it was pressed.
    for (const bool enabledAfter : { true, false }) {
        // Posted straight to the action, the shortcut event does not depend on matching a key
        // press to the shortcut.
        QApplication::postEvent(action, new QShortcutEvent(action->shortcut(), 0));
        desktop.keepResponsive();
        EXPECT_EQ(triggered, 0);
        action->setEnabled(enabledAfter);
        desktop.longWorkDone();
        QApplication::processEvents();
        EXPECT_EQ(triggered, enabledAfter ? 1 : 0) << "enabled after the work: " << enabledAfter;
        // The counter is reset so the second pass is judged on its own.
        triggered = 0;
    }
}

TEST(QtPlatformSheets, ASheetIsWindowModalAndReturnsItsResult)
{
    QtPlatform desktop;
    QWidget owner;
    owner.show();
    QDialog sheet(&owner);
    // The single-shot fires inside showSheet's modal loop. It checks the sheet from there and
    // accepts it, which ends the loop. The dialog is created without a modality, so WindowModal
    // has to come from showSheet.
    QTimer::singleShot(0, &sheet, [&sheet] {
        EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
        EXPECT_TRUE(sheet.isVisible());
        sheet.accept();
    });
    EXPECT_EQ(desktop.showSheet(sheet), QDialog::Accepted);
    EXPECT_FALSE(sheet.isVisible());
}

} // namespace
} // namespace zub
