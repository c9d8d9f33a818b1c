/*
 * Keeps fixed lists of intro, about, error and quit clip names, plus helpers that pick from them
 * and wait out the quit clip. pickClip turns a draw r into a 1-based position through clipIndex.
 * quitWaitTicks turns a clip length in seconds into a tick budget. waitForQuitClip uses that
 * budget and polls through callbacks it is given, so the loop can be driven without real sound or
 * time.
 */
#include "sounds/ClipRules.h"

#include <cmath>

namespace zub {

const QStringList& introClips()
{
    static const QStringList clips{
        QStringLiteral("intro_bizarre"),       QStringLiteral("Intro_VuskInternet"),
        QStringLiteral("intro_VuskRealFun"),   QStringLiteral("intro_VuskRoadToHell"),
        QStringLiteral("intro_familytree"),    QStringLiteral("intro_homesweethell"),
        QStringLiteral("intro_madepossible"),  QStringLiteral("intro_PythonANFSCD"),
        QStringLiteral("intro_PythonFilth"),   QStringLiteral("intro_gwarHorny"),
    };
    return clips;
}

const QStringList& aboutClips()
{
    static const QStringList clips{
        QStringLiteral("about_bastards"), QStringLiteral("about_VuskSick"),
        QStringLiteral("about_deephurting"), QStringLiteral("about_repugnant"),
        QStringLiteral("about_sicksick"), QStringLiteral("about_wereevil"),
        QStringLiteral("About_who_gives"),
    };
    return clips;
}

const QStringList& errorClips()
{
    static const QStringList clips{
        QStringLiteral("err_VuskWrong"), QStringLiteral("err_dumbass"), QStringLiteral("err_poopie"),
    };
    return clips;
}

const QList<QuitClip>& quitClips()
{
    static const QList<QuitClip> clips{
        {QStringLiteral("quit_gameover"), 2},      {QStringLiteral("quit_motel_6"), 2},
        {QStringLiteral("quit_semper_fi"), 2},     {QStringLiteral("quit_shutup"), 4},
        {QStringLiteral("quit_turnitoff"), 3},     {QStringLiteral("quit_turnitofflong"), 7},
        {QStringLiteral("quit_work"), 5},
    };
    return clips;
}

// Gives a 1-based index. Example: r = 0.35 with 7 clips gives ceil(2.45) = 3. The result is
// clamped to 1..clipCount, and it is 0 only when the list is empty.
int clipIndex(double r, int clipCount)
{
    if (clipCount < 1)
        return 0;
    const double n = std::ceil(r * clipCount);
    if (!(n >= 1)) // r of 0, or a source out of range
        return 1;
    if (n > clipCount)
        return clipCount;
    return static_cast<int>(n);
}

QString pickClip(const QStringList& clips, double r)
{
    const int n = clipIndex(r, static_cast<int>(clips.size()));
    // An empty list gives index 0, so the result is an empty name.
    return n >= 1 ? clips.at(n - 1) : QString();
}

long long quitWaitTicks(int lengthSeconds)
{
    // Adds one second to the clip length at 60 ticks per second. Example: a length of 2 gives (2 +
    // 1) * 60 = 180 ticks.
    return (static_cast<long long>(lengthSeconds) + 1) * 60;
}

QuitWaitEnd waitForQuitClip(const std::function<bool()>& isPlaying,
                            const std::function<long long()>& ticks,
                            const std::function<bool()>& cancelOrMouse,
                            const std::function<void()>& stop,
                            const std::function<void()>& yield,
                            int lengthSeconds)
{
    // A missing isPlaying callback, or a clip that is not playing, returns at once without reading
    // ticks; the other callbacks are called without a check.
    if (!isPlaying || !isPlaying())
        return QuitWaitEnd::NoClip;
    // The deadline is fixed once, from the tick count when the wait starts.
    const long long end = ticks() + quitWaitTicks(lengthSeconds);
    // Each pass checks in order: has the clip ended, has time run out, has the user cancelled or
    // clicked. Only a cancel calls stop(), and yield() runs only when none of these ended the
    // wait.
    while (true) {
        if (!isPlaying())
            return QuitWaitEnd::ClipEnded;
        if (ticks() >= end)
            return QuitWaitEnd::TimeUp;
        if (cancelOrMouse()) {
            stop();
            return QuitWaitEnd::Interrupted;
        }
        yield();
    }
}

} // namespace zub
