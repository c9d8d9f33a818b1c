// Caption text over a whole panel, and caption drawing at the caption
// area's width: a typical caption must draw in well under 2 ms.

#include "captions/ArchiveRules.h"
#include "captions/CaptionLayout.h"
#include "captions/CaptionText.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QStringList>

namespace {

const QStringList kWords = {
    "the", "cat", "said", "I", "never", "asked", "for", "a", "monkey,", "but", "here",
    "we", "are", "again", "with", "<i>another</i>", "Tuesday.", "Why", "is", "it",
    "always", "<b>cheese</b>?", "o/~", "sing", "along", "-", "sure", "don't", "think", "so!"};

QString sentence(int seed, int chars)
{
    QString text;
    unsigned state = static_cast<unsigned>(seed) * 2654435761u + 12345u;
    while (text.size() < chars) {
        state = state * 1103515245u + 12345u;
        if (!text.isEmpty())
            text += u' ';
        text += kWords.at(static_cast<int>((state >> 16) % kWords.size()));
    }
    return text;
}

QString captionLine(int seed, int chars)
{
    QString line = sentence(seed, chars) + QStringLiteral("<*>");
    if (seed % 3 == 0)
        line += QStringLiteral("<=\"www.example.org\\~reader%1\">Reader %1").arg(seed);
    else if (seed % 7 == 0)
        line += QStringLiteral("<=\"mailto:reader%1@example.org\">Reader %1").arg(seed);
    else
        line += QStringLiteral("--Reader Number %1").arg(seed);
    return line;
}

QString panelFile()
{
    QStringList lines;
    for (int n = 1; n <= 200; ++n)
        lines << captionLine(n, 60 + (n * 37) % 140);
    return lines.join(QChar(u'\n'));
}

QImage notePicture()
{
    QImage note(32, 32, QImage::Format_ARGB32);
    note.fill(Qt::white);
    QPainter p(&note);
    p.setBrush(Qt::black);
    p.drawEllipse(4, 18, 12, 10);
    p.fillRect(14, 4, 3, 20, Qt::black);
    return note;
}

void BM_CaptionTextWholePanel(benchmark::State& state)
{
    zub::CaptionFileCache cache;
    zub::storeCaptionFile(cache, 1, panelFile(), 0);
    for (auto _ : state) {
        qsizetype total = 0;
        for (int n = 1; n <= 200; ++n)
            total += zub::captionText(cache.captionLine(1, n), 3, false).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CaptionTextWholePanel)->Unit(benchmark::kMicrosecond);

void drawCaption(benchmark::State& state, int chars)
{
    const QString line = captionLine(3, chars);
    const QImage note = notePicture();
    for (auto _ : state) {
        auto drawing = zub::DoCaptionGfx(line, 1, 572, false, QStringLiteral("Helvetica"), 18,
                                         true, false, note);
        benchmark::DoNotOptimize(drawing.picture.constBits());
    }
    state.counters["chars"] = static_cast<double>(zub::splitCaptionLine(line).captionText.size());
}

void BM_DoCaptionGfxTypical(benchmark::State& state) { drawCaption(state, 120); }
void BM_DoCaptionGfxLong(benchmark::State& state) { drawCaption(state, 900); }
BENCHMARK(BM_DoCaptionGfxTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DoCaptionGfxLong)->Unit(benchmark::kMicrosecond);

} // namespace
