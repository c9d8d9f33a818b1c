#pragma once
// Widget-free rules of the intro, About, quit and error clips: their lists,
// the random pick and the bounded wait while the quit clip plays.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace zub {

struct QuitClip {
    QString name;
    int seconds = 0; // fixed length the quit wait allows for, not measured
};

// Media item names, in the order the pick counts them (clip 1 first).
const QStringList& introClips();  // 10
const QStringList& aboutClips();  // 7
const QStringList& errorClips();  // 3
const QList<QuitClip>& quitClips(); // 7

// Ceil(r * N) for r in [0, 1), at least 1 and at most N; 0 when N < 1.
int clipIndex(double r, int clipCount);

// The picked name from a list (empty for an empty list).
QString pickClip(const QStringList& clips, double r);

// The quit wait's bound in ticks (60 a second): the clip's length plus one second.
long long quitWaitTicks(int lengthSeconds);

enum class QuitWaitEnd {
    NoClip,      // nothing to wait for: the clip is missing or not playing
    ClipEnded,   // the clip stopped by itself
    TimeUp,      // the bound was reached; the clip is left alone
    Interrupted, // cancel or mouse button: the clip was stopped
};

// Waits while the clip plays and ticks() stays below T0 + (L + 1) * 60,
// T0 being ticks() on entry. An empty isPlaying means the clip is missing.
// On each pass cancelOrMouse() true stops the clip and ends the wait;
// otherwise yield() lets the platform run before the next test.
QuitWaitEnd waitForQuitClip(const std::function<bool()>& isPlaying,
                            const std::function<long long()>& ticks,
                            const std::function<bool()>& cancelOrMouse,
                            const std::function<void()>& stop,
                            const std::function<void()>& yield,
                            int lengthSeconds);

} // namespace zub
