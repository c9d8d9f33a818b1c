// The intro, About, error and quit clips through the window and its media.

#include "WindowFixture.h"

#include "prefs/PrefsState.h"
#include "sounds/SoundState.h"

namespace zub::test {
namespace {

// Fixture whose every test starts with a window opened on a freshly written archive; the
// AboutStopsAPlayingIntroEvenWithSoundsOff test relies on the intro clip already playing when
// SetUp returns.
class Clips : public WindowFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, and the archive is written before open(), so the window opens
        // on captions that already exist.
        WindowFixture::SetUp();
        writeArchive();
        open();
    }
    // Returns null when no sound is current or when it is not a ScriptedSound, because
    // dynamic_cast of a null or foreign pointer yields null.
    ScriptedSound* current() const { return dynamic_cast<ScriptedSound*>(window->sound.currentSound.get()); }
};

TEST_F(Clips, QuitWaitIsBoundedByTheClipLengthPlusOneSecond)
{
    // At 60 ticks per second, 10 * 60 is a 10 s clip, so only the cap can end the wait.
    platform.soundLengthTicks = 10 * 60; // longer than the wait allows
    platform.randoms = { 0.0 };          // quit_gameover, 2 seconds
    const qint64 start = platform.peekTicks();
    window->SoundsQuit();
    ASSERT_NE(current(), nullptr);
    EXPECT_TRUE(current()->path.endsWith(QStringLiteral("quit_gameover.wav")));
    const qint64 waited = platform.peekTicks() - start;
    // Cap traced: 2 s clip plus 1 s is 3 s, which is 180 ticks; the upper bound of 183 allows a
    // few ticks of polling overshoot.
    EXPECT_GE(waited, 180);
    EXPECT_LE(waited, 183);
    // The wait ran out by time rather than by a click, so the clip was left playing.
    EXPECT_EQ(current()->stops, 0);
}

TEST_F(Clips, LongestQuitClipWaitsAtMostEightSeconds)
{
    platform.soundLengthTicks = 60 * 60;
    // 5.5/7 falls in the middle of the sixth of seven equal ranges, so rounding cannot select a
    // neighbouring clip.
    platform.randoms = { 5.5 / 7.0 }; // clip 6: quit_turnitofflong, 7 seconds
    const qint64 start = platform.peekTicks();
    window->SoundsQuit();
    EXPECT_TRUE(current()->path.endsWith(QStringLiteral("quit_turnitofflong")));
    // Cap traced: 7 s plus 1 s is 8 s, which is 480 ticks, even though the clip itself lasts 60 s.
    EXPECT_LE(platform.peekTicks() - start, 483);
    EXPECT_GE(platform.peekTicks() - start, 480);
}

TEST_F(Clips, AClickEndsTheQuitWaitAtOnce)
{
    platform.soundLengthTicks = 10 * 60;
    platform.randoms = { 0.0 };
    int polls = 0;
    // The mouse reads as pressed from the third poll on.
    platform.mouseDown = [&polls] { return ++polls >= 3; };
    window->SoundsQuit();
    EXPECT_EQ(current()->stops, 1);
    // A few yields show the loop stopped at the click instead of running on to the 180-tick cap.
    EXPECT_LT(platform.yields, 5);
}

TEST_F(Clips, QuitWithSoundsOffPlaysNothingAndDoesNotWait)
{
    window->prefs.prefSounds = false;
    const qint64 start = platform.peekTicks();
    const SoundRef before = window->sound.currentSound;
    window->SoundsQuit();
    EXPECT_EQ(window->sound.currentSound, before);
    EXPECT_EQ(platform.peekTicks(), start);
}

TEST_F(Clips, ErrorFeedbackIsABeepWithSoundsOff)
{
    window->prefs.prefSounds = false;
    window->soundsError();
    EXPECT_EQ(platform.beeps, 1);
    window->prefs.prefSounds = true;
    // 0.999 selects the last error clip; with sounds on, no beep is added.
    platform.randoms = { 0.999 };
    window->soundsError();
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_TRUE(current()->path.endsWith(QStringLiteral("err_poopie.aif")));
}

TEST_F(Clips, AboutStopsAPlayingIntroEvenWithSoundsOff)
{
    ScriptedSound* intro = current();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->isPlaying());
    window->prefs.prefSounds = false;
    window->SoundsAbout();
    EXPECT_EQ(intro->stops, 1);
}

TEST_F(Clips, QuitLeavesTheSoundClockAlone)
{
    // platform.now moves far from the stored time, so any update to SoundsLastTime by the quit
    // would show.
    window->sound.SoundsLastTime = 77.0;
    platform.now = 5000.0;
    window->SoundsQuit();
    EXPECT_EQ(window->sound.SoundsLastTime, 77.0);
}

} // namespace
} // namespace zub::test
