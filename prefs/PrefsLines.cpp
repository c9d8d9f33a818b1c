#include "prefs/PrefsLines.h"

#include <cmath>

namespace zub {

namespace {

// A whole number zero-padded to width digits, the sign in front.
QString padded(long long value, int width)
{
    const QString digits = QStringLiteral("%1").arg(value < 0 ? -value : value, width, 10, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

// favDate as the fifteen digits it is stored in.
QString timeDigits(double time)
{
    return QStringLiteral("%1").arg(static_cast<qlonglong>(storedFavouriteTime(time)), 15, 10, QLatin1Char('0'));
}

bool startsWith(const QString& line, const char* tag)
{
    return line.startsWith(QLatin1String(tag), Qt::CaseInsensitive);
}

// A caption that this count list does not know but another one might.
bool unknownToThisList(int panel, int caption)
{
    return panelExists(panel) && caption >= 1 && caption <= kMaxCaptionCount;
}

bool is(const QString& line, const char* tag)
{
    return line.compare(QLatin1String(tag), Qt::CaseInsensitive) == 0;
}

// Characters first..last (1-based) read as a number.
int numberAt(const QString& line, int first, int last)
{
    return readAsNumber(line.mid(first - 1, last - first + 1));
}

} // namespace

double storedFavouriteTime(double seconds)
{
    // Negative, NaN and tiny values alike become 0.
    if (!(seconds >= 1.0))
        return 0.0;
    return seconds > kLatestFavouriteTime ? kLatestFavouriteTime : std::floor(seconds);
}

void applyPrefsDefaults(PrefsData& data, std::optional<int> systemVersion)
{
    data.PrefReplaceMusicNote = !(systemVersion.has_value() && *systemVersion < 0x1000);
    data.prefSounds = true;
    data.prefRemcaption = false;
    data.prefRemWinSize = false;
    data.prefShowURL = false;
    data.CurrentFont = QStringLiteral("Helvetica");
    data.CurrentSize = 18;
}

QStringList prefsLines(const PrefsData& d)
{
    QStringList lines;
    if (d.RAMusage > 0)
        lines << QStringLiteral("<RAM=") + padded(d.RAMusage, 3) + QLatin1Char('>');
    if (d.prefSounds)
        lines << QStringLiteral("<sounds>");
    if (d.PrefReplaceMusicNote)
        lines << QStringLiteral("<MusicNotes>");
    if (d.prefShowURL)
        lines << QStringLiteral("<URLs>");
    if (d.prefRemWinSize)
        lines << QStringLiteral("<winsize=") + QString::number(d.windowHeight) + QLatin1Char('>');
    if (d.prefRemcaption)
        lines << QStringLiteral("<caption=") + padded(static_cast<long long>(d.panel) * kCaptionKeyBase + d.caption, 6) + QLatin1Char('>');
    for (const QString& line : d.unusedLines) {
        if (!d.prefRemcaption && startsWith(line, "<caption="))
            lines << line;
    }
    lines << QStringLiteral("<font=") + d.CurrentFont + QLatin1Char('>');
    lines << QStringLiteral("<fontsize=") + padded(d.CurrentSize, 3) + QLatin1Char('>');
    for (const Favourite& f : d.favourites)
        lines << QStringLiteral("<fav=") + padded(f.key, 6) + timeDigits(f.time) + QLatin1Char('>');
    for (const QString& line : d.unusedLines) {
        if (startsWith(line, "<fav="))
            lines << line;
    }
    return lines;
}

QString prefsText(const PrefsData& data)
{
    QString text;
    for (const QString& line : prefsLines(data))
        text += line + QLatin1Char('\n');
    return text;
}

QStringList prefsTextLines(const QString& text)
{
    // A line ends at a carriage return, a line feed or both in that order:
    // files from the archive's home system end their lines with returns.
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text after the last line end is a line too; the last line end leaves
    // no empty line behind it.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

PrefsReadResult readPrefsLines(const QStringList& lines, const PrefsData& start,
                               const CaptionCountFn& numberOfCaptions,
                               const FavouriteLabelFn& makeLabel)
{
    PrefsReadResult r;
    PrefsData& d = r.data;
    d = start;
    // The file is open: each flag is on only when its line is there.
    d.prefSounds = false;
    d.prefRemcaption = false;
    d.prefRemWinSize = false;
    d.prefShowURL = false;
    d.unusedLines.clear();
    qsizetype keptCaption = -1;

    for (const QString& line : lines) {
        if (startsWith(line, "<fav=")) {
            const int panel = numberAt(line, 6, 8);
            const int caption = numberAt(line, 9, 11);
            // A key that names no caption would end the program when its
            // label is made; such lines only come from a hand-edited file.
            if (!panelExists(panel) || caption < 1 || caption > numberOfCaptions(panel)) {
                ++r.favouritesSkipped;
                if (unknownToThisList(panel, caption))
                    d.unusedLines.append(line);
                continue;
            }
            d.favourites.append({ captionKey(panel, caption), storedFavouriteTime(readDecimal(line.mid(11, 15))) });
            r.favouriteLabels.append(makeLabel(panel, caption, d.RAMusage));
        } else if (is(line, "<sounds>")) {
            d.prefSounds = true;
        } else if (is(line, "<URLs>")) {
            d.prefShowURL = true;
        } else if (startsWith(line, "<winsize=")) {
            d.prefRemWinSize = true;
            const int height = numberAt(line, 10, 12);
            if (height > 450) {
                r.heightToSet = height;
                d.windowHeight = height;
            }
        } else if (startsWith(line, "<caption=")) {
            const int panel = numberAt(line, 10, 12);
            const int caption = numberAt(line, 13, 15);
            // Caption 0 is refused too: there is nothing to show for it.
            const bool rejected =
                !panelExists(panel) || caption < 1 || caption > numberOfCaptions(panel);
            r.captionRejected = rejected;
            // Only the last caption line counts, kept or not.
            if (keptCaption >= 0)
                d.unusedLines.removeAt(keptCaption);
            keptCaption = -1;
            if (rejected && unknownToThisList(panel, caption)) {
                keptCaption = d.unusedLines.size();
                d.unusedLines.append(line);
            }
            if (rejected) {
                d.prefRemcaption = false;
            } else {
                d.panel = panel;
                d.caption = caption;
                d.prefRemcaption = true;
            }
        } else if (startsWith(line, "<font=")) {
            d.CurrentFont = line.mid(6, line.size() - 7);
        } else if (startsWith(line, "<fontsize=")) {
            d.CurrentSize = numberAt(line, 11, 13);
        } else if (startsWith(line, "<RAM=")) {
            d.RAMusage = numberAt(line, 6, 8);
        }
    }
    return r;
}

void prefsFontCheck(PrefsData& data, const QStringList& installedFonts)
{
    // A damaged size line could ask for text too small to see or so large
    // that one caption would need a picture of gigabytes.
    if (data.CurrentSize < kSmallestTextSize || data.CurrentSize > kLargestTextSize)
        data.CurrentSize = 18;
    for (const QString& name : installedFonts) {
        if (name.compare(data.CurrentFont, Qt::CaseInsensitive) == 0)
            return;
    }
    data.CurrentFont = QStringLiteral("Helvetica");
    data.CurrentSize = 18;
}

} // namespace zub
