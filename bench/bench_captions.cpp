// Caption text over a whole panel, and caption drawing at the caption
// area's width: a typical caption must draw in well under 2 ms.
//
// Hostile caption lines of 16 M and 32 M characters, thick with tags and
// notes: turning mark-up into signs (with tags that never join, and with
// tags whose removal could join others, which takes the four walks in
// turn), the copied text, a favourite's label and the drawing, each against
// the yardstick of one copy of the same text in the same iterations
// ("ratio" = ours / copy). Goal: linear, so the ratio at 32 M is that at
// 16 M (a quadratic step doubles it); the label and the drawing, bounded
// by what they show, stay far below one copy.

#include "captions/ArchiveRules.h"
#include "captions/CaptionLayout.h"
#include "captions/CaptionText.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <functional>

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

// A caption line of about `chars` characters of `unit`.
QString hostileLine(qsizetype chars, const QString& unit)
{
    QString line;
    line.reserve(chars + 64);
    while (line.size() < chars)
        line += unit;
    return line + QStringLiteral("<*>--Someone Long-Winded");
}

const QString kTagsAndNotes = QStringLiteral("<i>la</I> <b>o/~ di</B> o/ da ");
const QString kJoiningTags = QStringLiteral("<i>la</I> <b>o/~ di</B> o/ da<<i>i> ");

void againstCopy(benchmark::State& state, const QString& unit, const std::function<qsizetype(const QString&)>& work)
{
    const QString line = hostileLine(state.range(0) << 20, unit);
    double ours = 0;
    double copy = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(work(line));
        const double s = double(t.nsecsElapsed()) / 1e9;
        t.restart();
        const QString copied(line.constData(), line.size());
        benchmark::DoNotOptimize(copied.constData());
        copy += double(t.nsecsElapsed()) / 1e9;
        ours += s;
        state.SetIterationTime(s);
    }
    state.counters["chars_M"] = double(state.range(0));
    state.counters["ns_per_char"] = ours * 1e9 / double(state.iterations()) / double(line.size());
    state.counters["copy_ms"] = copy * 1e3 / double(state.iterations());
    state.counters["ratio"] = copy > 0 ? ours / copy : 0;
}

void BM_MarkupToSignsHuge(benchmark::State& state)
{
    againstCopy(state, kTagsAndNotes, [](const QString& line) { return zub::markupToSigns(line).size(); });
}
void BM_MarkupToSignsJoiningHuge(benchmark::State& state)
{
    againstCopy(state, kJoiningTags, [](const QString& line) { return zub::markupToSigns(line).size(); });
}
void BM_CopiedTextHuge(benchmark::State& state)
{
    againstCopy(state, kJoiningTags, [](const QString& line) { return zub::captionText(line, 2, true).size(); });
}
void BM_FavouriteLabelHuge(benchmark::State& state)
{
    againstCopy(state, kJoiningTags,
                [](const QString& line) { return zub::captionTextHead(line, 2, true, 61).size(); });
}
void BM_DoCaptionGfxHuge(benchmark::State& state)
{
    const QImage note = notePicture();
    againstCopy(state, kJoiningTags, [&note](const QString& line) {
        const auto drawing = zub::DoCaptionGfx(line, 1, 572, false, QStringLiteral("Helvetica"), 18, true, false, note);
        return drawing.picture.height() + drawing.currentCaptPlain.size();
    });
}
BENCHMARK(BM_MarkupToSignsHuge)->Arg(16)->Arg(32)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkupToSignsJoiningHuge)->Arg(16)->Arg(32)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopiedTextHuge)->Arg(16)->Arg(32)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FavouriteLabelHuge)->Arg(16)->Arg(32)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoCaptionGfxHuge)->Arg(16)->Arg(32)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
