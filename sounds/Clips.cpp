// The intro, About, error and quit clips.

#include "sounds/Clips.h"

#include "captions/CaptionState.h"
#include "platform/Platform.h"
#include "prefs/PrefsState.h"
#include "shell/ZUBwindow.h"
#include "sounds/CaptionTriggers.h"
#include "sounds/ClipRules.h"
#include "sounds/SoundState.h"

namespace zub {

namespace {

// Resolves a media item name to its sound. A name with no item gives a null reference, and the
// callers treat that as a clip that plays nothing.
SoundRef clipNamed(const QString& name)
{
    SoundItem* item = media::soundItem(name);
    return item ? item->get() : nullptr;
}

// Starts the picked clip as the current sound; a missing file plays nothing.
void startClip(ZUBwindow& w, const QString& name)
{
    // The current sound is replaced even when the lookup fails, so a missing clip leaves
    // currentSound null instead of pointing at the previous clip.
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

void SoundsIntro(ZUBwindow& w)
{
    if (!w.prefs.prefSounds)
        return;
    // This is stamped before the clip starts, whether or not its file is found. The caption
    // triggers measure their pause from this time.
    w.sound.SoundsLastTime = platform().nowSeconds();
    startClip(w, pickClip(introClips(), platform().random()));
}

void SoundsAbout(ZUBwindow& w)
{
    // This runs before the sounds check, so turning sounds off still silences an earlier clip when
    // About is shown.
    stopCurrent(w);
    if (!w.prefs.prefSounds)
        return;
    w.sound.SoundsLastTime = platform().nowSeconds();
    startClip(w, pickClip(aboutClips(), platform().random()));
}

void soundsError(ZUBwindow& w)
{
    stopCurrent(w);
    if (w.prefs.prefSounds) {
        w.sound.SoundsLastTime = platform().nowSeconds();
        startClip(w, pickClip(errorClips(), platform().random()));
    } else {
        platform().beep();
    }
}

void SoundsQuit(ZUBwindow& w)
{
    if (!w.prefs.prefSounds)
        return;
    // Here the sounds check comes first: with sounds off, a clip already playing is left alone.
    stopCurrent(w);
    const QList<QuitClip>& clips = quitClips();
    // clipIndex counts from 1, so n - 1 is the list position. A draw of 0.5 gives ceil(3.5) = 4,
    // which is quit_shutup, with a bound of (4 + 1) * 60 = 300 ticks.
    const int n = clipIndex(platform().random(), static_cast<int>(clips.size()));
    const QuitClip& clip = clips[n - 1];
    startClip(w, clip.name);
    const SoundRef playing = w.sound.currentSound;
    // A null clip becomes an empty isPlaying, which waitForQuitClip reports as NoClip without
    // yielding. The result is not used here.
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

void soundsCaption(ZUBwindow& w)
{
    const ShownCaption caption{ w.shown.position.panel, w.shown.currentCaptPlain, w.shown.currentCaption,
                                w.shown.CurrentCaptSubmitter };
    CaptionSoundState state{ w.sound.SoundsLastTime, w.sound.SoundsLastSnd };
    const bool playing = w.sound.currentSound && w.sound.currentSound->isPlaying();
    const CaptionSoundDecision decision =
        decideCaptionSound(caption, state, playing, w.prefs.prefSounds, [] { return platform().nowSeconds(); },
                           [] { return platform().random(); });
    // The stop comes before the caption clip plays. When both are one item, the stop ends the old
    // play and the play below starts it again.
    if (decision.stopCurrent)
        w.sound.currentSound->stop();
    // decideCaptionSound updated the local copy; writing it back keeps the clock and the last key
    // for the next caption.
    w.sound.SoundsLastTime = state.SoundsLastTime;
    w.sound.SoundsLastSnd = state.SoundsLastSnd;
    // Caption clips never become the current sound: the next caption lets
    // them play on (unless the clip is the current sound's own item).
    if (!decision.clip.isEmpty())
        if (const SoundRef clip = clipNamed(decision.clip))
            clip->play();
}

} // namespace zub
