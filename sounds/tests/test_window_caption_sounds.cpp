// The caption trigger sounds through the window: a shown caption plays its
// clip once the pause is over, caption clips play on through the next
// caption, and intro_gwarHorny is the one clip the next caption can stop.

#include "WindowFixture.h"

#include "prefs/PrefsState.h"
#include "sounds/SoundState.h"

namespace zub::test {
namespace {

QString lineFor(int panel, int caption)
{
    if (panel == 20 && caption == 1)
        return QStringLiteral("More booze, please<*>--Barfly");
    if (panel == 20 && caption == 2)
        return QStringLiteral("So horny<*>--Barfly");
    return TestBundle::defaultLine(panel, caption);
}

class CaptionSounds : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeArchive({}, lineFor);
        platform.soundLengthTicks = 100000; // every clip plays on through the test
    }
    ScriptedSound* sound(const QString& file) const
    {
        for (const auto& s : platform.openedSounds)
            if (s->path.endsWith(file))
                return s.get();
        return nullptr;
    }
};

TEST_F(CaptionSounds, AShownCaptionPlaysItsClipOnceThePauseIsOver)
{
    open();
    const double opened = window->sound.SoundsLastTime;
    platform.now = opened + 29.5;
    showAt(20, 1);
    EXPECT_EQ(sound(QStringLiteral("capt_boozecouncil.aif")), nullptr);

    platform.now = opened + 30.0;
    platform.randoms = { 0.99, 0.0 }; // A missed, B entered
    showAt(20, 1);
    ScriptedSound* booze = sound(QStringLiteral("capt_boozecouncil.aif"));
    ASSERT_NE(booze, nullptr);
    EXPECT_EQ(booze->plays, 1);
    EXPECT_EQ(window->sound.SoundsLastSnd, QStringLiteral("booze"));
    EXPECT_EQ(window->sound.SoundsLastTime, opened + 30.0);
    EXPECT_NE(window->sound.currentSound.get(), booze);

    // The next caption leaves the caption clip playing.
    showAt(20, 2);
    EXPECT_TRUE(booze->isPlaying());
    EXPECT_EQ(booze->stops, 0);
}

TEST_F(CaptionSounds, TheNextCaptionStopsTheIntroEvenWithSoundsOff)
{
    platform.randoms = { 0.0 }; // intro_bizarre
    open();
    auto* intro = dynamic_cast<ScriptedSound*>(window->sound.currentSound.get());
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->isPlaying());
    window->prefs.prefSounds = false;
    showAt(3, 1);
    EXPECT_FALSE(intro->isPlaying());
    EXPECT_EQ(intro->stops, 1);
}

TEST_F(CaptionSounds, GwarHornyAsTheIntroIsStoppedByTheCaptionAfterE3PlaysIt)
{
    platform.randoms = { 0.95 }; // intro clip 10: intro_gwarHorny
    open();
    auto* horny = dynamic_cast<ScriptedSound*>(window->sound.currentSound.get());
    ASSERT_NE(horny, nullptr);
    ASSERT_TRUE(horny->path.endsWith(QStringLiteral("intro_gwarHorny.AIFF")));

    platform.now = window->sound.SoundsLastTime + 60;
    platform.randoms = { 0.99, 0.99, 0.99, 0.99, 0.0 }; // E entered
    showAt(20, 2);
    EXPECT_EQ(window->sound.SoundsLastSnd, QStringLiteral("horny"));
    EXPECT_EQ(horny->plays, 2);
    EXPECT_TRUE(horny->isPlaying());
    const int stops = horny->stops;

    showAt(3, 1);
    EXPECT_EQ(horny->stops, stops + 1);
    EXPECT_FALSE(horny->isPlaying());
}

} // namespace
} // namespace zub::test
