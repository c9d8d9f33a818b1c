/*
 * Gives each test a fresh TestBundle wired into the scripted platform, and resets media and quit
 * state both before and after the test. TearDown deletes the window before releasing the menu bar.
 */
#include "WindowFixture.h"

#include "captions/CaptionState.h"
#include "resources/Media.h"
#include "resources/MediaForTests.h"
#include "shell/App.h"
#include "shell/AppForTests.h"
#include "widgets/MenuBar1.h"

#include <QApplication>

namespace zub::test {

void WindowFixture::SetUp()
{
    bundle = std::make_unique<TestBundle>();
    bundle->install(platform);
    media::resetForTest();
    resetQuitRequest();
}

void WindowFixture::TearDown()
{
    delete window;
    window = nullptr;
    single::releaseMenuBar1();
    media::resetForTest();
    resetQuitRequest();
}

void WindowFixture::writeArchive(const std::function<int(int)>& count,
                                 const std::function<QString(int, int)>& line)
{
    // An empty count function means three captions per panel.
    bundle->writeArchive(count ? count : [](int) { return 3; }, line);
}

ZUBwindow& WindowFixture::open()
{
    window = new ZUBwindow();
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    return *window;
}

void WindowFixture::showAt(int panel, int caption)
{
    // Sets the position directly, then has the window show that caption.
    window->shown.position = { panel, caption };
    window->DoCurrentPanelCaption();
}

} // namespace zub::test
