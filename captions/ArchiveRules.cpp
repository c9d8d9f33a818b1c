/*
 * Keeps the panels' caption files as text, each with the offsets where its lines begin, so a
 * caption line can be sliced out without scanning the file. storeCaptionFile fills a slot, records
 * its line starts and evicts older panels by RAMusage; dropCaptionFile and forgetAll empty slots.
 * The remaining functions read the count list, build file names and fatal alert texts, and, for
 * text outside the cache, find lines by scanning. Recorded line starts are only used while the
 * slot still holds the same string data and length they were made from.
 */
#include "captions/ArchiveRules.h"

#include "captions/CaptionText.h"
#include "platform/MacRoman.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zub {

CaptionFileCache::CaptionFileCache()
    : CaptionFile(kLastPanel + 1, QString()), lineStarts_(kLastPanel + 1)
{
}

QString CaptionFileCache::cached(int panel) const
{
    return CaptionFile.value(panel);
}

QString CaptionFileCache::captionLine(int panel, int n) const
{
    return captionLineView(panel, n).toString();
}

// Returns an empty view for a panel outside either list and for a line number past the file's last
// line.
QStringView CaptionFileCache::captionLineView(int panel, int n) const
{
    if (panel < 0 || panel >= CaptionFile.size() || panel >= lineStarts_.size())
        return QStringView();
    const QString& text = CaptionFile[panel];
    const LineStarts& known = lineStarts_[panel];
    // A text put into CaptionFile other than by storeCaptionFile has no line
    // starts of its own: it is read from its start.
    if (known.starts.isEmpty() || known.text != text.constData() || known.size != text.size())
        return captionLineViewOf(text, n);
    const QList<qsizetype>& starts = known.starts;
    if (n < 1 || n > starts.size())
        return QStringView();
    const qsizetype from = starts[n - 1];
    const qsizetype to = n < starts.size() ? starts[n] - 1 : text.size();
    return QStringView(text).sliced(from, to - from);
}

void CaptionFileCache::forgetAll()
{
    CaptionFile = QStringList(kLastPanel + 1, QString());
    lineStarts_ = QList<LineStarts>(kLastPanel + 1);
    prevcaptFilesLoaded.clear();
}

// The line starts are reset along with the text so that stale offsets cannot be applied to a later
// text.
void dropCaptionFile(CaptionFileCache& cache, int panel)
{
    if (panel >= 0 && panel < cache.CaptionFile.size())
        cache.CaptionFile[panel].clear();
    if (panel >= 0 && panel < cache.lineStarts_.size())
        cache.lineStarts_[panel] = CaptionFileCache::LineStarts();
}

namespace {

// Offset 0, then one past each line end. A text that ends with a line end therefore gets a final,
// empty line.
QList<qsizetype> lineStartsOf(const QString& text)
{
    QList<qsizetype> starts { 0 };
    for (qsizetype at = text.indexOf(kLineEnd); at >= 0; at = text.indexOf(kLineEnd, at + 1))
        starts.append(at + 1);
    return starts;
}

} // namespace

void storeCaptionFile(CaptionFileCache& cache, int panel, const QString& text, int RAMusage)
{
    if (panel < 1 || panel > kLastPanel || panel >= cache.CaptionFile.size())
        return;
    cache.CaptionFile[panel] = text;
    // The offsets are taken from the stored copy, whose data pointer is what captionLineView
    // compares against.
    const QString& kept = cache.CaptionFile[panel];
    cache.lineStarts_[panel] = { lineStartsOf(kept), kept.constData(), kept.size() };
    if (RAMusage == 0)
        return;

    // With RAMusage 1 up to ten panels stay loaded: the eleventh append makes the list 11 long, 10
    // > 9, so the oldest is dropped. Any other nonzero value keeps two.
    const int limit = RAMusage == 1 ? 9 : 1;
    // Loading the last panel empties every other remembered slot and keeps only itself.
    if (panel == kLastPanel) {
        for (int p : std::as_const(cache.prevcaptFilesLoaded))
            dropCaptionFile(cache, p);
        cache.prevcaptFilesLoaded.clear();
        return;
    }
    cache.prevcaptFilesLoaded.append(panel);
    if (cache.prevcaptFilesLoaded.size() - 1 > limit) {
        dropCaptionFile(cache, cache.prevcaptFilesLoaded.first());
        cache.prevcaptFilesLoaded.removeFirst();
    }
    // Loading any other panel drops the last panel's file.
    dropCaptionFile(cache, kLastPanel);
}

QString captionFileName(int panel)
{
    return threeDigits(panel) + QStringLiteral(".txt");
}

QString captionFileText(const QByteArray& raw)
{
    QString text = macRomanToUnicode(raw);
    text.replace(QChar(u'\r'), kLineEnd);
    return text;
}

QString captionLineOf(const QString& fileText, int n)
{
    const QStringView line = captionLineViewOf(fileText, n);
    // A file with a single line is returned as the same string, not rebuilt from the view.
    return line.size() == fileText.size() ? fileText : line.toString();
}

QStringView captionLineViewOf(QStringView fileText, int n)
{
    if (n < 1)
        return QStringView();
    qsizetype start = 0;
    // Skips n-1 line ends. If the file runs out first, the line does not exist and the view is
    // empty.
    for (int piece = 1; piece < n; ++piece) {
        const qsizetype end = fileText.indexOf(kLineEnd, start);
        if (end < 0)
            return QStringView();
        start = end + 1;
    }
    const qsizetype end = fileText.indexOf(kLineEnd, start);
    return end < 0 ? fileText.sliced(start) : fileText.sliced(start, end - start);
}

QString countListText(const QByteArray& raw)
{
    return QString::fromLatin1(raw);
}

bool countListValid(const QString& numList)
{
    // GetCaptNumList reads one character past this length, so a list that is too long fails here
    // as well.
    return numList.size() == kCountListLength;
}

int captionCountAt(const QString& numList, int panel)
{
    if (panel < 1 || panel > kLastPanel)
        return 0;
    // Three characters can still spell "9e9" or "-1": a count is 0 to 999.
    return std::clamp(readAsNumber(numList.mid(3 * panel - 3, 3)), 0, kMaxCaptionCount);
}

QString fatalAlertTitle()
{
    return QStringLiteral("This sucks");
}

// `panel` only appears in the texts that name a panel. The count-list texts always name #52.
QString fatalAlertText(FatalAlert alert, int panel)
{
    const QString number = QString::number(panel);
    switch (alert) {
    case FatalAlert::GifFolderMissing:
        return QStringLiteral("The 'ZUB_GIFs' folder cannot be found. ZUB will now quit.");
    case FatalAlert::GifFileMissing:
        return QStringLiteral("The GIF file for #") + number + QStringLiteral(" cannot be found. ZUB will now quit.");
    case FatalAlert::GifFileUnreadable:
        return QStringLiteral("The GIF file for #") + number + QStringLiteral(" cannot be read. ZUB will now quit.");
    case FatalAlert::CaptionFolderMissing:
        return QStringLiteral("The 'ZUB_Captions' folder cannot be found. ZUB will now quit.");
    case FatalAlert::CaptionFileMissing:
        return QStringLiteral("The caption file for #") + number + QStringLiteral(" cannot be found. ZUB will now quit.");
    case FatalAlert::CaptionFileUnreadable:
        return QStringLiteral("The caption file for #") + number + QStringLiteral(" cannot be read. ZUB will now quit.");
    case FatalAlert::CountListMissing:
        return QStringLiteral("The caption file for #52 cannot be found. ZUB will now quit.");
    case FatalAlert::CountListInvalid:
        return QStringLiteral("The caption file for #52 in invalid. ZUB will now quit.");
    }
    return QString();
}

} // namespace zub
