// Decoding the largest committed clip, and the time from play() to the sound
// starting: to the sink becoming active with an audio device, to play()
// returning with the clip running when the machine has none (silent output).

#include "platform/QtSound.h"
#include "platform/SoundFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

QString largestClip()
{
    const QDir dir(QStringLiteral(ZUB_SOURCE_DIR "/resources"));
    QString best;
    qint64 bestSize = -1;
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files)) {
        if (fi.fileName() == QLatin1String("CMakeLists.txt") || fi.size() <= bestSize)
            continue;
        if (!zub::decodeSoundFile(fi.filePath()).isValid())
            continue;
        best = fi.filePath();
        bestSize = fi.size();
    }
    return best;
}

void BM_DecodeLargestClip(benchmark::State& state)
{
    const QString path = largestClip();
    if (path.isEmpty()) {
        state.SkipWithError("no clip in resources/");
        return;
    }
    std::int64_t frames = 0;
    for (auto _ : state) {
        const zub::DecodedSound pcm = zub::decodeSoundFile(path);
        frames = pcm.frames;
        benchmark::DoNotOptimize(pcm.samples.data());
    }
    state.SetLabel(QFileInfo(path).fileName().toStdString() + ", "
                   + std::to_string(QFileInfo(path).size()) + " bytes");
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_DecodeLargestClip)->Unit(benchmark::kMillisecond);

// Each iteration times one play() until the clip counts as started; the
// first one includes making the sink, as the first play of a clip does.
void BM_PlayToStart(benchmark::State& state)
{
    const QString path = largestClip();
    auto sound = std::dynamic_pointer_cast<zub::QtSound>(zub::openQtSound(path));
    if (!sound) {
        state.SkipWithError("no clip in resources/");
        return;
    }
    bool silent = true;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        sound->play();
        silent = sound->isSilent();
        if (!silent) {
            QDeadlineTimer deadline(2000);
            while (sound->sinkState() != QAudio::ActiveState && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        if (!sound->isPlaying())
            state.SkipWithError("clip not playing after play()");
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        sound->stop();
        state.ResumeTiming();
    }
    state.SetLabel(silent ? "silent output" : "audio device");
}
BENCHMARK(BM_PlayToStart)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

// The very first play of a new sound in a fresh process: opening the media
// devices and making the sink.
void BM_FirstPlayOfNewSound(benchmark::State& state)
{
    const QString path = largestClip();
    for (auto _ : state) {
        state.PauseTiming();
        auto sound = zub::openQtSound(path);
        state.ResumeTiming();
        sound->play();
        benchmark::DoNotOptimize(sound->isPlaying());
        state.PauseTiming();
        sound->stop();
        sound.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPlayOfNewSound)->Unit(benchmark::kMicrosecond)->Iterations(20);

} // namespace
