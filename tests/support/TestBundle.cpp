/*
 * Lays out a fake installation in a temporary directory and writes test archives into it. Every
 * folder getter derives from root(), and install points a ScriptedPlatform at three of those
 * folders. writeArchive writes a GIF and a MacRoman, carriage-return-ended caption file for each
 * existing panel, plus a count list. setCaptions rewrites one panel and rebuilds the list from
 * counts_.
 */
#include "TestBundle.h"

#include "ScriptedPlatform.h"
#include "platform/MacRoman.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <gif_lib.h>

namespace zub::test {

namespace {

// Creates missing parent folders first; if the file cannot be opened, nothing is written and no
// error is reported.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// Zero-pads to three digits, so 7 gives 007.
QString three(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// Panels run from 1 to 500; 52, 420 and 421 count as absent and get count 0, no GIF and no caption
// file.
bool exists(int panel)
{
    return panel >= 1 && panel <= 500 && panel != 52 && panel != 420 && panel != 421;
}

// Output callback for giflib: appends each chunk to the QByteArray given to EGifOpen as user data.
int writeToBuffer(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

} // namespace

TestBundle::TestBundle(bool withResources)
{
    QDir().mkpath(bundleFolder() + QStringLiteral("/bin"));
    // With resources, Resources is a symbolic link to the source tree's resources folder rather
    // than a copy.
    if (withResources)
        QFile::link(QStringLiteral(ZUB_SOURCE_DIR "/resources"), resourcesFolder());
    else
        QDir().mkpath(resourcesFolder());
    QDir().mkpath(prefsFolder());
    QDir().mkpath(desktopFolder());
}

QString TestBundle::appFolder() const { return root() + QStringLiteral("/app"); }
QString TestBundle::bundleFolder() const { return appFolder() + QStringLiteral("/TapvaneQuorl"); }
QString TestBundle::resourcesFolder() const { return bundleFolder() + QStringLiteral("/Resources"); }
QString TestBundle::gifFolder() const { return appFolder() + QStringLiteral("/ZUB_GIFs"); }
QString TestBundle::captionFolder() const { return appFolder() + QStringLiteral("/ZUB_Captions"); }
QString TestBundle::prefsFolder() const { return root() + QStringLiteral("/config"); }
QString TestBundle::desktopFolder() const { return root() + QStringLiteral("/Desktop"); }
QString TestBundle::exePath() const { return bundleFolder() + QStringLiteral("/bin/tapvane-quorl"); }
QString TestBundle::prefsFile() const
{
    return prefsFolder() + QStringLiteral("/net.tapvane.TapvaneQuorl Prefs");
}

void TestBundle::install(ScriptedPlatform& platform) const
{
    platform.exePath = exePath();
    platform.prefsFolder = prefsFolder();
    platform.desktop = desktopFolder();
}

QString TestBundle::defaultLine(int panel, int caption)
{
    return QStringLiteral("Panel %1 caption %2 says hello<*>--Reader %2").arg(panel).arg(caption);
}

QByteArray TestBundle::smallGif(int width, int height, int shade)
{
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, writeToBuffer, &error);
    if (!gif)
        return out;
    GifColorType colours[2] = { { 255, 255, 255 }, { static_cast<GifByteType>(shade), 40, 40 } };
    ColorMapObject* map = GifMakeMapObject(2, colours);
    EGifPutScreenDesc(gif, width, height, 1, 0, map);
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
    std::vector<GifByteType> row(static_cast<std::size_t>(width));
    // Draws a checkerboard of 25-pixel squares: pixel (30, 10) gives 1 + 0, which is odd, so
    // colour index 1; pixel (10, 10) gives 0, which is white.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            row[static_cast<std::size_t>(x)] = ((x / 25 + y / 25) % 2) ? 1 : 0;
        EGifPutLine(gif, row.data(), width);
    }
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
    return out;
}

void TestBundle::writeArchive(const std::function<int(int)>& count,
                              const std::function<QString(int, int)>& line)
{
    const QByteArray gif = smallGif();
    QByteArray list;
    for (int p = 1; p <= 500; ++p) {
        // Absent panels are still recorded as 0, so the list always holds 500 three-digit entries,
        // 1500 bytes with no separators.
        const int n = exists(p) ? count(p) : 0;
        counts_[p] = n;
        list += three(n).toLatin1();
        if (!exists(p))
            continue;
        writeFile(gifFolder() + QStringLiteral("/panel") + three(p) + QStringLiteral(".gif"), gif);
        QString text;
        for (int c = 1; c <= n; ++c)
            text += (line ? line(p, c) : defaultLine(p, c)) + QLatin1Char('\r');
        writeFile(captionFolder() + QLatin1Char('/') + three(p) + QStringLiteral(".txt"), unicodeToMacRoman(text));
    }
    writeCountList(list);
}

void TestBundle::setCaptions(int panel, const QStringList& lines)
{
    QString text;
    for (const QString& l : lines)
        text += l + QLatin1Char('\r');
    writeFile(captionFolder() + QLatin1Char('/') + three(panel) + QStringLiteral(".txt"), unicodeToMacRoman(text));
    // Panels that writeArchive never set are read from counts_ as 000.
    counts_[panel] = static_cast<int>(lines.size());
    QByteArray list;
    for (int p = 1; p <= 500; ++p)
        list += three(counts_.value(p)).toLatin1();
    writeCountList(list);
}

void TestBundle::writeCountList(const QByteArray& raw)
{
    // Because exists excludes panel 52, no panel's caption file is ever written under this name.
    writeFile(captionFolder() + QStringLiteral("/052.txt"), raw);
}

void TestBundle::writePrefs(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toUtf8() + '\n';
    writeFile(prefsFile(), bytes);
}

QStringList TestBundle::readPrefs() const
{
    QFile f(prefsFile());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Drops the empty item after the final newline, so lines written by writePrefs read back as
    // given unless one of them contains a newline.
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace zub::test
