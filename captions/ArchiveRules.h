#pragma once
// The archive's rules without any file access: the caption-file cache and
// its RAMusage modes, the text of a caption file, the caption count list and
// the fatal alert texts. The main window does the reading and the alerts.

#include "foundation/Vocabulary.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace zub {

// The caption-file cache: the converted text of a panel's caption file by
// panel (0..500, element 0 unused; the empty text means not cached), and the
// panels other than 500 in the cache, oldest load first. Beside each text it
// keeps where each of its lines starts, found once when the text is stored,
// so taking one caption costs that caption's length, not the file's.
struct CaptionFileCache {
    QStringList CaptionFile;
    QList<int> prevcaptFilesLoaded;

    CaptionFileCache();
    // The cached text of `panel`, or the empty text (also for a panel out of 0..500).
    QString cached(int panel) const;
    // Caption n (from 1) of the cached text of `panel`, as captionLineOf
    // gives it; the empty text when the panel is not cached.
    QString captionLine(int panel, int n) const;
    // The same, as a view into the cached text: nothing is copied. It holds
    // while that text stays in the cache (or a copy of it is kept).
    QStringView captionLineView(int panel, int n) const;
    // Empties the cache (every text, its line starts and the load order).
    void forgetAll();

private:
    friend void storeCaptionFile(CaptionFileCache&, int, const QString&, int);
    friend void dropCaptionFile(CaptionFileCache&, int);
    // Per panel, the position where each line of its text starts, and the
    // text they were found in (its characters' address and length).
    struct LineStarts {
        QList<qsizetype> starts;
        const QChar* text = nullptr;
        qsizetype size = 0;
    };
    QList<LineStarts> lineStarts_;
};

// Stores a freshly loaded text under `panel` by the RAMusage rule:
// 0 keeps everything; 1 keeps the ten most recent loads; any other value the
// two most recent. Panel 500 is kept only alone. The oldest load goes first
// (a cache hit never reaches here, so it refreshes nothing). A panel outside
// 1..500 is ignored.
void storeCaptionFile(CaptionFileCache& cache, int panel, const QString& text, int RAMusage);

// The name of a panel's caption file in the caption folder: the panel
// number in three digits and ".txt".
QString captionFileName(int panel);

// A caption file's bytes as cached text: MacRoman to Unicode, every carriage
// return turned into the line end.
QString captionFileText(const QByteArray& raw);

// Caption n (from 1) of a caption file's text: its n-th piece split at the
// line end; the empty text past the last piece or for n below 1.
QString captionLineOf(const QString& fileText, int n);
// The same, as a view into `fileText`.
QStringView captionLineViewOf(QStringView fileText, int n);

// --- caption count list ("052.txt") ---
inline constexpr int kCountListLength = 1500;

// The count list's bytes as text, one character per byte (no conversion).
QString countListText(const QByteArray& raw);
// The one test made on the list: exactly 1500 characters.
bool countListValid(const QString& numList);
// The count of `panel`: characters 3p-2..3p read as a decimal number (leading
// blanks, a sign, digits, a fraction and an exponent as a decimal reader takes
// them), the fraction dropped, then kept within 0..kMaxCaptionCount; 0 when
// they spell no number or lie outside the list.
int captionCountAt(const QString& numList, int panel);

// --- fatal archive alerts ---
enum class FatalAlert {
    GifFolderMissing = 1,
    GifFileMissing = 2,
    GifFileUnreadable = 3,
    CaptionFolderMissing = 4,
    CaptionFileMissing = 5,
    CaptionFileUnreadable = 6,
    CountListMissing = 7,
    CountListInvalid = 8,
};

QString fatalAlertTitle();
// The alert's text; `panel` (decimal, no leading zeros) is used by 2, 3, 5 and 6.
QString fatalAlertText(FatalAlert alert, int panel = 0);

} // namespace zub
