/*
 * Finds the bundle's Resources folder from the executable's path and loads each catalogue picture
 * and sound from it on first use, keeping the result in the item. A picture is prepared one of two
 * ways, by its table flag: white made transparent in premultiplied ARGB, or transparency flattened
 * onto white in opaque RGB32. PictureItem::get takes an early-decoded future first, then reads the
 * file through Qt's readers; a null result is not kept, so the next call looks again.
 * SoundItem::get tries once per run. The table macros expand into one file-static item per row, an
 * accessor per item, and the lists the reset functions walk.
 */
#include "resources/Media.h"
#include "resources/MediaForTests.h"

#include "platform/GifDecode.h"
#include "platform/PictCodec.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace zub {

QString resourceFolder()
{
    return resourceFolderOf(platform().executablePath());
}

QString resourceFolderOf(const QString& executable)
{
    // Example: for /A/Contents/MacOS/zub the executable's folder is /A/Contents/MacOS, one level
    // up is /A/Contents, and the result is /A/Contents/Resources when that is a directory.
    const QFileInfo exe(executable);
    QDir dir = exe.absoluteDir();
    // cdUp fails only when there is no parent, such as at the filesystem root; the result is then
    // empty.
    if (!dir.cdUp())
        return {};
    const QFileInfo res(dir.filePath(QStringLiteral("Resources")));
    return res.isDir() ? res.absoluteFilePath() : QString();
}

QString applicationFolder()
{
    const QFileInfo exe(platform().executablePath());
    QDir dir = exe.absoluteDir();
    // Two levels above the executable's folder, with cdUp's results unchecked: for
    // /A/Contents/MacOS/zub this gives /A.
    dir.cdUp();
    dir.cdUp();
    return dir.absolutePath();
}

void makeWhiteTransparent(QImage& image)
{
    // Kept premultiplied, the format the painter draws without converting;
    // whiteness is still judged on the colour as read. An opaque picture
    // (what the GIF reader gives) is changed where it lies: its pixels are
    // premultiplied already.
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // After the conversion above, the format is RGB32 only if the image arrived as RGB32;
    // everything else is now ARGB32.
    const bool opaque = image.format() == QImage::Format_RGB32;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (opaque) {
            // White means red, green and blue all 255, whatever the top byte holds; it becomes 0,
            // fully transparent. Every other pixel gets alpha 255, so the relabelling below reads
            // it as opaque.
            for (int x = 0; x < width; ++x)
                row[x] = (row[x] & 0x00FFFFFFu) == 0x00FFFFFFu ? 0 : row[x] | 0xFF000000u;
        } else {
            // Straight ARGB: white at any alpha becomes 0, and other pixels are premultiplied. For
            // example, 0x80FF0000 becomes 0x80800000.
            for (int x = 0; x < width; ++x)
                row[x] = (row[x] & 0x00FFFFFFu) == 0x00FFFFFFu ? 0 : qPremultiply(row[x]);
        }
    }
    // Every pixel is already premultiplied, so this only relabels the buffer and moves no data.
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
}

void flattenOntoWhite(QImage& image)
{
    if (!image.hasAlphaChannel()) {
        image = image.convertToFormat(QImage::Format_RGB32);
        return;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb c = row[x];
            const int a = qAlpha(c);
            // GIF pixels are fully opaque or fully clear: those two need no
            // arithmetic, and give what the blend below would.
            if (a == 255)
                continue;
            if (a == 0) {
                row[x] = 0xFFFFFFFFu;
                continue;
            }
            // Straight colour v blended over white with rounding. For example, a = 128 and v = 0
            // give (0 + 255·127 + 127) / 255 = 127.
            const auto over = [a](int v) { return (v * a + 255 * (255 - a) + 127) / 255; };
            row[x] = qRgb(over(qRed(c)), over(qGreen(c)), over(qBlue(c)));
        }
    }
    // Each pixel now has alpha 255: it was skipped at 255, set to white, or rebuilt by qRgb.
    // Calling it RGB32 is therefore exact.
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

namespace {

void prepare(QImage& image, bool transparent)
{
    if (transparent)
        makeWhiteTransparent(image);
    else
        flattenOntoWhite(image);
}

} // namespace

QImage decodeEarly(const QString& path, bool transparent)
{
    // The file is read whole; one far larger than any picture is left to
    // Qt's readers, which read as they go.
    constexpr qint64 kMostBytes = 64 * 1024 * 1024;
    const QFileInfo info(path);
    QFile file(path);
    // A missing file, a directory, an unopenable file, or one over 64 MiB gives a null image.
    // PictureItem::get then falls back to openPicture.
    if (!info.isFile() || info.size() > kMostBytes || !file.open(QIODevice::ReadOnly))
        return {};
    // Exactly the size found: read(n) sets aside n bytes before it reads.
    const QByteArray bytes = file.read(info.size());
    // The "GIF8" signature selects the first GIF frame. Otherwise only the leading bytes go to
    // pict::canRead, and anything it rejects stays null and unprepared.
    QImage image = bytes.startsWith("GIF8") ? gif::readFirstImage(bytes)
        : pict::canRead(bytes.left(526))    ? pict::read(bytes)
                                            : QImage();
    if (!image.isNull())
        prepare(image, transparent);
    return image;
}

QImage openPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

Picture PictureItem::get()
{
    if (pic)
        return pic;
    if (early.valid()) {
        QImage image = early.get();
        // The future is cleared even when it held a null image. It is never waited on again, and a
        // failed early decode falls through to reading the file.
        early = {};
        if (!image.isNull()) {
            pic = std::make_shared<QImage>(std::move(image));
            return pic;
        }
    }
    const QString folder = resourceFolder();
    if (folder.isEmpty())
        return nullptr;
    QImage image = openPicture(QDir(folder).filePath(QString::fromLatin1(file)));
    // Nothing is stored on failure, so a file put in place later is found by a later call.
    if (image.isNull())
        return nullptr;
    prepare(image, transparent);
    pic = std::make_shared<QImage>(std::move(image));
    return pic;
}

SoundRef SoundItem::get()
{
    if (!loaded) {
        // Set before the attempt: a missing folder or a failed open still uses up the one try, and
        // permaSound keeps whatever openSound returned.
        loaded = true;
        const QString folder = resourceFolder();
        if (!folder.isEmpty())
            permaSound = platform().openSound(QDir(folder).filePath(QString::fromLatin1(file)));
    }
    return permaSound;
}

namespace media {

namespace {
// Each row becomes a file-static object named after the item with "Item" appended. Its name is the
// item stringized, with no picture and no early future.
#define ZUB_DEFINE_PICTURE_ITEM(item, file, transparent) PictureItem item##Item { #item, file, transparent, nullptr, {} };
#define ZUB_DEFINE_SOUND_ITEM(item, file) SoundItem item##Item { #item, file, false, nullptr };
ZUB_PICTURE_ITEMS(ZUB_DEFINE_PICTURE_ITEM)
ZUB_SOUND_ITEMS(ZUB_DEFINE_SOUND_ITEM)
#undef ZUB_DEFINE_PICTURE_ITEM
#undef ZUB_DEFINE_SOUND_ITEM
} // namespace

#define ZUB_DEFINE_PICTURE(item, file, transparent) Picture item() { return item##Item.get(); }
#define ZUB_DEFINE_SOUND(item, file) SoundRef item() { return item##Item.get(); }
ZUB_PICTURE_ITEMS(ZUB_DEFINE_PICTURE)
ZUB_SOUND_ITEMS(ZUB_DEFINE_SOUND)
#undef ZUB_DEFINE_PICTURE
#undef ZUB_DEFINE_SOUND

std::vector<PictureItem*> pictureItems()
{
#define ZUB_LIST_PICTURE(item, file, transparent) &item##Item,
    return { ZUB_PICTURE_ITEMS(ZUB_LIST_PICTURE) };
#undef ZUB_LIST_PICTURE
}

std::vector<PictureItem*> firstFrameItems()
{
    // Named by hand, not from the table: 17 items with the backdrop first. A renamed table row
    // stops this from compiling.
    return { &crumple1Item,   &zubfrontItem,  &CopywrongwhiteItem, &lastcapItem,   &downcapItem,
             &upcapItem,      &firstcapItem,  &randcapItem,        &lastcartItem,  &nextcartItem,
             &prevcartItem,   &firstcartItem, &randoneItem,        &searchItem,    &SearchAgainItem,
             &favoriteAddItem, &disclaimerItem };
}

std::vector<SoundItem*> soundItems()
{
#define ZUB_LIST_SOUND(item, file) &item##Item,
    return { ZUB_SOUND_ITEMS(ZUB_LIST_SOUND) };
#undef ZUB_LIST_SOUND
}

SoundItem* soundItem(const QString& name)
{
    // A linear search comparing the catalogue name; nullptr when none matches.
    for (SoundItem* item : soundItems())
        if (name == QLatin1String(item->name))
            return item;
    return nullptr;
}

void forgetEarlyPictures()
{
    for (PictureItem* item : pictureItems())
        item->early = {};
}

void releaseSounds()
{
    for (SoundItem* item : soundItems())
        item->permaSound.reset();
}

void resetForTest()
{
    forgetEarlyPictures();
    // Beyond forgetting the futures, it drops the kept pictures and clears each loaded flag, so
    // every item loads again on its next use.
    for (PictureItem* item : pictureItems())
        item->pic.reset();
    for (SoundItem* item : soundItems()) {
        item->permaSound.reset();
        item->loaded = false;
    }
}

} // namespace media

} // namespace zub
