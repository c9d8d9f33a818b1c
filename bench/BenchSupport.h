#pragma once
// What the window benchmarks share: a scripted platform whose executable
// lies in the built bundle (so the window finds the bundle's media and the
// sample archive beside it), opening and closing the main window the way a
// run does, and a few facts about the sample archive.

#include "ScriptedPlatform.h"

#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

class QWidget;

namespace zub {
class ZUBwindow;
}

namespace zub::bench {

// The scripted platform of the tests, pointed at the built bundle, with an
// empty temporary preferences folder: no preferences file, so the window
// starts on its defaults (sounds on; scripted sounds open without decoding).
class BenchPlatform {
public:
    BenchPlatform();
    // Empty when the benchmark can run; otherwise what is missing.
    QString problem() const;

    test::ScriptedPlatform scripted;

private:
    QTemporaryDir home_;
};

// Shows `w` and processes events until its window is exposed, then once
// more so the first paint is done. False on a timeout.
bool showAndExpose(QWidget* w, int timeoutMs = 5000);

// The start: the menu bar, then the main window through its accessor
// (which shows it), processed until exposed.
ZUBwindow* openMainWindow();

// openMainWindow for a benchmark: skips it, with the reason, when the
// archive or media are missing or the window never appears.
ZUBwindow* openOn(benchmark::State& state, const BenchPlatform& platform);
// Deletes the window and the menu bar; with forgetMedia every picture and
// sound is forgotten, so the next open loads them again as a fresh run does.
void closeMainWindow(bool forgetMedia);

// Empties the window's caption-file cache.
void forgetCaptionFiles(ZUBwindow& w);

// Per-step times for goals on single steps: mean, 99th percentile and the
// slowest, as counters in milliseconds.
class StepTimes {
public:
    void add(double seconds) { times_.push_back(seconds); }
    void report(benchmark::State& state) const;

private:
    std::vector<double> times_;
};

// A measure and its yardstick timed in the same iterations: reports the
// mean and median of each in milliseconds, and the ratio of the means
// ("ratio") and of the medians ("ratio_median"). `name` is the yardstick's
// counter name ("floor", "textlayout", ...).
class PairedTimes {
public:
    explicit PairedTimes(std::string name) : name_(std::move(name)) {}
    void add(double ours, double yardstick)
    {
        ours_.push_back(ours);
        yardstick_.push_back(yardstick);
    }
    void report(benchmark::State& state) const;

private:
    std::string name_;
    std::vector<double> ours_;
    std::vector<double> yardstick_;
};

struct ArchiveFacts {
    int panels = 0;
    int captions = 0;
    // The panel with the median caption count, and a caption of it whose
    // length is that panel's median.
    int typicalPanel = 0;
    int typicalCount = 0;
    int typicalCaption = 0;
    int typicalCaptionLength = 0;
    // The biggest caption file.
    int largestFilePanel = 0;
    qint64 largestFileBytes = 0;
    // The longest caption line of the archive, in characters.
    int longestPanel = 0;
    int longestCaption = 0;
    int longestLength = 0;
};
// Read once from the archive's files (not through any window).
const ArchiveFacts& archiveFacts();

} // namespace zub::bench
