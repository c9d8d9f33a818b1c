// The intro, About, error and quit clips.

#include "shell/ZUBwindow.h"

#include "platform/Platform.h"
#include "sounds/CaptionTriggers.h"
#include "sounds/ClipRules.h"

namespace zub {

namespace {

// Looks up the media item by name. With no such item the result is null and the clip counts as
// missing.
SoundRef clipNamed(const QString& name)
{
    SoundItem* item = media::soundItem(name);
    return item ? item->get() : nullptr;
}

// Starts the picked clip as the current sound; a missing file plays nothing.
void startClip(ZUBwindow& w, const QString& name)
{
    w.sound.currentSound = clipNamed(name);
    if (w.sound.currentSound)
        w.sound.currentSound->play();
}

void stopCurrent(ZUBwindow& w)
{
    if (w.sound.currentSound && w.sound.currentSound->isPlaying())
        w.sound.currentSound->stop();
}

} // namespace

void ZUBwindow::SoundsIntro()
{
    // Unlike About and error, the intro neither stops a current sound nor beeps when sounds are
    // off.
    if (!prefs.prefSounds)
        return;
    sound.SoundsLastTime = platform().nowSeconds();
    startClip(*this, pickClip(introClips(), platform().random()));
}

void ZUBwindow::SoundsAbout()
{
    stopCurrent(*this);
    if (!prefs.prefSounds)
        return;
    sound.SoundsLastTime = platform().nowSeconds();
    startClip(*this, pickClip(aboutClips(), platform().random()));
}

void ZUBwindow::soundsError()
{
    stopCurrent(*this);
    if (prefs.prefSounds) {
        sound.SoundsLastTime = platform().nowSeconds();
        // This stamp restarts the caption-trigger pause, so an error clip also holds back the next
        // caption clip.
        startClip(*this, pickClip(errorClips(), platform().random()));
    } else {
        // With sounds off, an error still signals with the platform beep.
        platform().beep();
    }
}

void ZUBwindow::SoundsQuit()
{
    if (!prefs.prefSounds)
        return;
    stopCurrent(*this);
    const QList<QuitClip>& clips = quitClips();
    const int n = clipIndex(platform().random(), static_cast<int>(clips.size()));
    // A draw of 0.9 gives ceil(6.3) = 7, which is quit_work, so the wait allows (5 + 1) * 60 = 360
    // ticks.
    const QuitClip& clip = clips[n - 1];
    startClip(*this, clip.name);
    // A local copy, captured by value in the lambdas, so the wait tests and stops this clip.
    const SoundRef playing = sound.currentSound;
    // Blocks the caller until the clip ends, the bound passes, or a cancel or mouse press stops
    // it. The platform gets a beat between tests.
    waitForQuitClip(
        playing ? std::function<bool()>([playing] { return playing->isPlaying(); }) : std::function<bool()>(),
        [] { return static_cast<long long>(platform().ticks()); },
        [] { return platform().userCancelled() || platform().mouseButtonDown(); },
        [playing] {
            if (playing)
                playing->stop();
        },
        [] { platform().waitBeat(); }, clip.seconds);
}

void ZUBwindow::soundsCaption()
{
    const ShownCaption caption{ shown.CurrentPanelNum, shown.currentCaptPlain, shown.currentCaption,
                                shown.CurrentCaptSubmitter };
    CaptionSoundState state{ sound.SoundsLastTime, sound.SoundsLastSnd };
    const bool playing = sound.currentSound && sound.currentSound->isPlaying();
    const CaptionSoundDecision decision =
        decideCaptionSound(caption, state, playing, prefs.prefSounds, [] { return platform().nowSeconds(); },
                           [] { return platform().random(); });
    // The stop is applied before the caption clip plays. When both are the same item, as with
    // intro_gwarHorny fired by E3, the replay is not cut off.
    if (decision.stopCurrent)
        sound.currentSound->stop();
    sound.SoundsLastTime = state.SoundsLastTime;
    sound.SoundsLastSnd = state.SoundsLastSnd;
    // Caption clips never become the current sound: the next caption lets
    // them play on (unless the clip is the current sound's own item).
    if (!decision.clip.isEmpty())
        if (const SoundRef clip = clipNamed(decision.clip))
            clip->play();
}

} // namespace zub
