// Decoding speed of PICT pictures the size of the program's pictures: the
// 600-pixel-wide saved picture and a 275 x 275 panel.

#include "platform/PictCodec.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {

// Cartoon-like content: flat areas with outlines and some shading, so the
// rows mix long runs and literals as real panels do.
QImage cartoon(int width, int height)
{
    // Format_RGB32 stores one QRgb per pixel, so each scanLine can be cast to QRgb* and written in
    // place.
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed makes every run build the same image, so decode timings compare between runs.
    uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Linear congruential step; state >> 29 keeps its top 3 bits, 0 to 7, so shaded reds
            // run 200 to 207.
            state = state * 1103515245u + 12345u;
            // Black where a slanted line recurs every 53 columns, or where x*x + y*y falls in a
            // narrow band of residues mod 4099.
            const bool outline = (x + y / 2) % 53 == 0 || (x * x + y * y) % 4099 < 40;
            // Shading covers 40-pixel blocks whose block column plus block row is a multiple of 3.
            const bool shaded = (x / 40 + y / 40) % 3 == 0;
            line[x] = outline ? qRgb(0, 0, 0)
                      : shaded ? qRgb(200 + (state >> 29), 180, 150 + y % 7)
                               : qRgb(255, 255, 255);
        }
    }
    return image;
}

QByteArray encoded(int width, int height)
{
    // Without a set byte array, QBuffer writes to its own internal one, which data() returns.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    zub::pict::write(cartoon(width, height), buffer);
    return buffer.data();
}

void decode(benchmark::State& state, int width, int height)
{
    // Encoded once, outside the loop, so only reading is timed.
    const QByteArray file = encoded(width, height);
    for (auto _ : state) {
        QImage image = zub::pict::read(file);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * file.size());
    // kIsRate divides the pixel total by elapsed time, giving pixels per second.
    state.counters["pixels/s"] = benchmark::Counter(double(width) * height * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

void BM_DecodePict600x600(benchmark::State& state) { decode(state, 600, 600); }
void BM_DecodePict275x275(benchmark::State& state) { decode(state, 275, 275); }

// The largest picture the program ships: the front picture.
void BM_DecodeLargestResource(benchmark::State& state)
{
    QFile f(QStringLiteral(ZUB_SOURCE_DIR "/resources/zubfront.pct"));
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("resources/zubfront.pct is missing");
        return;
    }
    const QByteArray file = f.readAll();
    for (auto _ : state) {
        QImage image = zub::pict::read(file);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * file.size());
}

void BM_EncodePict600x600(benchmark::State& state)
{
    const QImage image = cartoon(600, 600);
    for (auto _ : state) {
        // A fresh buffer each iteration, so every write starts empty rather than appending.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(zub::pict::write(image, buffer));
    }
}

} // namespace

BENCHMARK(BM_DecodePict600x600);
BENCHMARK(BM_DecodePict275x275);
BENCHMARK(BM_DecodeLargestResource);
BENCHMARK(BM_EncodePict600x600);

