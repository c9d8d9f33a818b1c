// The intro, About, error and quit clips.

#include "shell/ZUBwindow.h"

#include "platform/Platform.h"
#include "sounds/ClipRules.h"

namespace zub {

namespace {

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
        startClip(*this, pickClip(errorClips(), platform().random()));
    } else {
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
    const QuitClip& clip = clips[n - 1];
    startClip(*this, clip.name);
    const SoundRef playing = sound.currentSound;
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
    // The caption trigger rules are not part of this program yet: a shown
    // caption plays no clip.
}

} // namespace zub
