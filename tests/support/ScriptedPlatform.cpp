/*
 * Plays the platform for tests. It installs itself as the current platform while it lives and
 * records each alert as an AlertRecord. It answers questions from front-popped queues
 * (yesNoAnswers, messageAnswers, pageSetupAnswers, printAnswers, randoms) and falls back to a
 * fixed answer when a queue is empty. The clock moves by ticksPerCall on each ticks() call, and
 * sounds judge whether they are still playing against that clock. Printing hands back a
 * RecordingSurface sized from the page setup and keeps each job's record in printJobs.
 */
#include "ScriptedPlatform.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zub::test {

ScriptedSound::ScriptedSound(ScriptedPlatform& owner, QString p, qint64 lengthTicks)
    : path(std::move(p))
    , owner_(owner)
    , lengthTicks_(lengthTicks)
{
}

void ScriptedSound::play()
{
    ++plays;
    playing_ = true;
    startedAt_ = owner_.peekTicks();
}

void ScriptedSound::stop()
{
    ++stops;
    playing_ = false;
}

bool ScriptedSound::isPlaying() const
{
    // A sound played at tick 100 with a length of 30 reports playing while the clock reads below
    // 130, unless stop() came first.
    return playing_ && owner_.peekTicks() < startedAt_ + lengthTicks_;
}

ScriptedPlatform::ScriptedPlatform()
{
    setPlatform(this);
}

ScriptedPlatform::~ScriptedPlatform()
{
    // Destroying any ScriptedPlatform clears the current platform, whichever one was installed. A
    // test that nests one must reinstall the outer one afterwards.
    setPlatform(nullptr);
}

void ScriptedPlatform::cautionAlert(const QString& title, const QString& message)
{
    alerts.append({ QStringLiteral("caution"), title, message });
}

void ScriptedPlatform::questionAlert(const QString& title, const QString& message)
{
    alerts.append({ QStringLiteral("question"), title, message });
}

// The default button is recorded as text. With no scripted answer left, the default is returned.
YesNo ScriptedPlatform::yesNoAlert(const QString& title, const QString& message, YesNo defaultButton)
{
    alerts.append({ QStringLiteral("yesno"), title, message,
                    defaultButton == YesNo::Yes ? QStringLiteral("Yes") : QStringLiteral("No") });
    if (yesNoAnswers.empty())
        return defaultButton;
    const YesNo answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

void ScriptedPlatform::plainAlert(const QString& title, const QString& message)
{
    alerts.append({ QStringLiteral("plain"), title, message });
}

int ScriptedPlatform::messageDialog(const QString& message, const QString& explanation,
                                    const QString& firstButton, const QString& secondButton)
{
    // The explanation and second button follow the first button in the record, and the title stays
    // empty. With no scripted answer left, 1 is returned.
    alerts.append({ QStringLiteral("message"), QString(), message, firstButton, explanation, secondButton });
    if (messageAnswers.empty())
        return 1;
    const int answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

// The value is returned before the clock advances. With tickNow 0 and ticksPerCall 5, calls return
// 0, 5, 10.
qint64 ScriptedPlatform::ticks()
{
    const qint64 t = tickNow;
    tickNow += ticksPerCall;
    return t;
}

double ScriptedPlatform::nextFixed()
{
    // splitmix64: a fixed sequence so unscripted draws repeat run to run.
    quint64 z = (seed_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits divided by 2^53 give a double in [0, 1).
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

// Scripted values come first. The fixed sequence then continues from a seed_ that shuffle() also
// advances.
double ScriptedPlatform::random()
{
    if (!randoms.empty()) {
        const double r = randoms.front();
        randoms.pop_front();
        return r;
    }
    return nextFixed();
}

void ScriptedPlatform::shuffle(QList<int>& list)
{
    if (shuffler) {
        shuffler(list);
        return;
    }
    // A Fisher–Yates pass from the end using the fixed sequence. std::min keeps j at or below i if
    // rounding lifts the product to i + 1.
    for (qsizetype i = list.size() - 1; i > 0; --i) {
        const auto j = static_cast<qsizetype>(nextFixed() * static_cast<double>(i + 1));
        std::swap(list[i], list[std::min(j, i)]);
    }
}

void ScriptedPlatform::waitBeat()
{
    ++yields;
    if (onYield)
        onYield();
}

void ScriptedPlatform::keepResponsive()
{
    ++keepResponsiveCalls;
    if (onKeepResponsive)
        onKeepResponsive();
}

int ScriptedPlatform::showSheet(QDialog& sheet)
{
    sheetsShown.append(sheet.objectName());
    if (onSheet)
        return onSheet(sheet);
    // With no onSheet set, every sheet is rejected, but its object name is still recorded.
    sheet.reject();
    return QDialog::Rejected;
}

std::shared_ptr<Sound> ScriptedPlatform::openSound(const QString& path)
{
    const QFileInfo info(path);
    // A missing path, anything other than a regular file, or an empty file opens no sound and
    // returns null.
    if (!info.isFile() || info.size() == 0)
        return nullptr;
    auto sound = std::make_shared<ScriptedSound>(*this, path, soundLengthTicks);
    openedSounds.append(sound);
    return sound;
}

// std::_Exit skips destructors and atexit handlers, so stderr is flushed by hand first. The exit
// status is 3, and the line names the last alert and each sound played at least once.
void ScriptedPlatform::fatalEnd()
{
    const AlertRecord last = alerts.isEmpty() ? AlertRecord {} : alerts.last();
    QString played;
    for (const auto& sound : openedSounds)
        if (sound->plays > 0)
            played += QFileInfo(sound->path).fileName() + QLatin1Char(' ');
    std::fprintf(stderr, "FATAL END [%s] %s: %s (beeps %d; played %s)\n", qPrintable(last.kind),
                 qPrintable(last.title), qPrintable(last.message), beeps, qPrintable(played.trimmed()));
    std::fflush(stderr);
    std::_Exit(3);
}

std::unique_ptr<PageSetup> ScriptedPlatform::newPageSetup()
{
    return std::make_unique<ScriptedPageSetup>(*this, printablePage);
}

bool ScriptedPlatform::pageSetupDialog(PageSetup& setup)
{
    ++pageSetupDialogs;
    if (pageSetupAnswers.empty())
        return true;
    // A nullopt answer acts as a cancel and leaves the page as it was. A size replaces the page.
    // The setup must be a ScriptedPageSetup, as newPageSetup makes.
    const std::optional<QSizeF> answer = pageSetupAnswers.front();
    pageSetupAnswers.pop_front();
    if (!answer)
        return false;
    static_cast<ScriptedPageSetup&>(setup).page = *answer;
    return true;
}

std::unique_ptr<PrintSurface> ScriptedPlatform::printDialog(PageSetup& setup)
{
    ++printDialogs;
    bool confirm = true;
    if (!printAnswers.empty()) {
        confirm = printAnswers.front();
        printAnswers.pop_front();
    }
    if (!confirm)
        return nullptr;
    const auto& scripted = static_cast<ScriptedPageSetup&>(setup);
    // The resolution is the printer's, capped by any maximum. The shared record goes into
    // printJobs, so tests can read the calls after the surface is destroyed.
    auto surface = std::make_unique<RecordingSurface>(scripted.resolution(), scripted.page);
    printJobs.append(surface->record);
    return surface;
}

} // namespace zub::test
