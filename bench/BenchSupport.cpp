/*
 * Helpers for the window benchmarks. BenchPlatform points a scripted platform at the built bundle
 * and reports what is missing; openOn checks this before opening the main window, and
 * closeMainWindow undoes the opening. StepTimes and PairedTimes gather seconds per iteration and
 * turn them into millisecond counters when reporting. archiveFacts reads the sample archive's
 * files once, outside any window. openMainWindow creates the menu bar before the window, and
 * closeMainWindow deletes the window before releasing the menu bar.
 */
#include "BenchSupport.h"

#include "captions/ArchiveRules.h"
#include "captions/ArchiveState.h"
#include "captions/CaptionText.h"
#include "resources/Media.h"
#include "resources/MediaForTests.h"
#include "shell/ZUBwindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace zub::bench {

namespace {

QString captionFolder()
{
    return QStringLiteral(ZUB_APP_DIR "/ZUB_Captions");
}

QString captionPath(int panel)
{
    // The panel number is zero-padded to three digits, so panel 7 gives ".../007.txt".
    return QStringLiteral("%1/%2.txt").arg(captionFolder()).arg(panel, 3, 10, QLatin1Char('0'));
}

} // namespace

BenchPlatform::BenchPlatform()
{
    scripted.exePath = QStringLiteral(ZUB_BUNDLE_DIR "/bin/tapvane-quorl");
    scripted.prefsFolder = home_.path() + QStringLiteral("/config");
    scripted.desktop = home_.path() + QStringLiteral("/Desktop");
    // Both folders are created inside the temporary home, which QTemporaryDir removes along with
    // the BenchPlatform by default.
    QDir().mkpath(scripted.prefsFolder);
    QDir().mkpath(scripted.desktop);
}

QString BenchPlatform::problem() const
{
    // Checks run in order and only the first missing item is reported; 052.txt holds the count
    // list that archiveFacts reads.
    if (!home_.isValid())
        return QStringLiteral("no temporary folder");
    if (!QFileInfo(QStringLiteral(ZUB_BUNDLE_DIR "/Resources/zubfront.pct")).isFile())
        return QStringLiteral("no media in " ZUB_BUNDLE_DIR "/Resources (build zub_resources)");
    if (!QFileInfo(captionFolder() + QStringLiteral("/052.txt")).isFile())
        return QStringLiteral("no sample archive in " ZUB_APP_DIR " (build zub_archive)");
    return {};
}

bool showAndExpose(QWidget* w, int timeoutMs)
{
    w->show();
    const QDeadlineTimer deadline(timeoutMs);
    // windowHandle can be null until the platform window exists, so it is tested before isExposed.
    while (!(w->windowHandle() && w->windowHandle()->isExposed())) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // One more pass lets the paint queued on exposure run before timing starts.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
}

ZUBwindow* openMainWindow()
{
    single::MenuBar1();
    auto* w = new ZUBwindow();
    return showAndExpose(w) ? w : nullptr;
}

void closeMainWindow(bool forgetMedia)
{
    delete single::ZUBwindow();
    single::releaseMenuBar1();
    if (forgetMedia)
        media::resetForTest();
}

void forgetCaptionFiles(ZUBwindow& w)
{
    w.archive.forgetAll();
}

void StepTimes::report(benchmark::State& state) const
{
    if (times_.empty())
        return;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0;
    for (double t : sorted)
        sum += t;
    // The index is truncated: for 200 samples, 0.99 × 199 = 197.01 gives index 197; a single
    // sample gives index 0.
    const auto p99 = static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1));
    state.counters["mean_ms"] = 1e3 * sum / static_cast<double>(sorted.size());
    state.counters["p99_ms"] = 1e3 * sorted[p99];
    state.counters["max_ms"] = 1e3 * sorted.back();
}

namespace {

double mean(const std::vector<double>& v)
{
    double sum = 0;
    for (double t : v)
        sum += t;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // For an even size this takes the upper middle: with four values, index 2.
    return v[v.size() / 2];
}

} // namespace

void PairedTimes::report(benchmark::State& state) const
{
    if (ours_.empty())
        return;
    const double m = mean(ours_);
    const double y = mean(yardstick_);
    state.counters["mean_ms"] = 1e3 * m;
    state.counters["median_ms"] = 1e3 * median(ours_);
    state.counters[name_ + "_mean_ms"] = 1e3 * y;
    state.counters[name_ + "_median_ms"] = 1e3 * median(yardstick_);
    // A zero yardstick mean yields ratio 0 instead of a division by zero.
    state.counters["ratio"] = y > 0 ? m / y : 0;
    const double ym = median(yardstick_);
    state.counters["ratio_median"] = ym > 0 ? median(ours_) / ym : 0;
}

const ArchiveFacts& archiveFacts()
{
    // The lambda runs on the first call only; later calls return the same facts even if the files
    // change.
    static const ArchiveFacts facts = [] {
        ArchiveFacts f;
        QFile listFile(captionFolder() + QStringLiteral("/052.txt"));
        if (!listFile.open(QIODevice::ReadOnly))
            return f;
        const QString list = countListText(listFile.read(kCountListLength + 1));
        std::vector<std::pair<int, int>> byCount; // (count, panel)
        for (int p = 1; p <= kLastPanel; ++p) {
            const int n = captionCountAt(list, p);
            // Panels with no captions in the count list are neither counted nor read.
            if (n <= 0)
                continue;
            byCount.emplace_back(n, p);
            ++f.panels;
            f.captions += n;
            QFile file(captionPath(p));
            // A listed panel whose file will not open still adds to panels and captions, but not
            // to the file or line facts.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray raw = file.readAll();
            if (raw.size() > f.largestFileBytes) {
                f.largestFileBytes = raw.size();
                f.largestFilePanel = p;
            }
            const QStringList lines = captionFileText(raw).split(kLineEnd);
            // Only the first n lines are caption lines, fewer if the file is short; caption
            // numbers are one-based.
            for (qsizetype c = 0; c < std::min<qsizetype>(n, lines.size()); ++c)
                if (lines[c].size() > f.longestLength) {
                    f.longestLength = static_cast<int>(lines[c].size());
                    f.longestPanel = p;
                    f.longestCaption = static_cast<int>(c + 1);
                }
        }
        if (byCount.empty())
            return f;
        // Pairs sort by count, then by panel; with (3,5), (97,2), (120,9) the middle index 1 gives
        // count 97 on panel 2.
        std::sort(byCount.begin(), byCount.end());
        f.typicalCount = byCount[byCount.size() / 2].first;
        f.typicalPanel = byCount[byCount.size() / 2].second;

        QFile typical(captionPath(f.typicalPanel));
        if (typical.open(QIODevice::ReadOnly)) {
            const QStringList lines = captionFileText(typical.readAll()).split(kLineEnd);
            std::vector<std::pair<qsizetype, int>> byLength;
            for (qsizetype c = 0; c < std::min<qsizetype>(f.typicalCount, lines.size()); ++c)
                byLength.emplace_back(lines[c].size(), static_cast<int>(c + 1));
            // Lengths sort with ties broken by caption number, and the middle entry becomes the
            // typical caption.
            std::sort(byLength.begin(), byLength.end());
            if (!byLength.empty()) {
                f.typicalCaptionLength = static_cast<int>(byLength[byLength.size() / 2].first);
                f.typicalCaption = byLength[byLength.size() / 2].second;
            }
        }
        return f;
    }();
    return facts;
}

ZUBwindow* openOn(benchmark::State& state, const BenchPlatform& platform)
{
    const QString problem = platform.problem();
    if (!problem.isEmpty()) {
        // Skipped before returning null, so callers must return without entering the timing loop.
        state.SkipWithError(problem.toStdString().c_str());
        return nullptr;
    }
    ZUBwindow* w = openMainWindow();
    if (!w)
        state.SkipWithError("main window never exposed");
    return w;
}

} // namespace zub::bench
