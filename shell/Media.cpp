/*
 * Resolves the bundle's resource folder from the executable's path, and loads pictures and sounds
 * from it lazily, caching each in its own item. X-macro lists generate one static item per entry,
 * plus an accessor function named after the entry that forwards to the item's get. pictureItems
 * and soundItems hand out the same items for bulk work: finding a sound by name, dropping the
 * sounds at shutdown, and clearing every cache between tests.
 */
#include "shell/Media.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace zub {

// The folder is "Resources" beside the executable's parent folder: /opt/q/bin/app gives
// /opt/q/Resources. The result is empty when there is no parent folder or no such directory.
QString resourceFolder()
{
    const QFileInfo exe(platform().executablePath());
    QDir dir = exe.absoluteDir();
    if (!dir.cdUp())
        return {};
    const QFileInfo res(dir.filePath(QStringLiteral("Resources")));
    return res.isDir() ? res.absoluteFilePath() : QString();
}

// Goes two levels up from the executable's folder: /opt/q/bin/app gives /opt. A failed cdUp is
// ignored, so near the root the result stops at the root.
QString applicationFolder()
{
    const QFileInfo exe(platform().executablePath());
    QDir dir = exe.absoluteDir();
    dir.cdUp();
    dir.cdUp();
    return dir.absolutePath();
}

// A pixel whose red, green and blue are all 255 becomes 0 (fully transparent) whatever its alpha.
// Any other format than RGB32 is first converted to ARGB32, so one loop handles every input.
void makeWhiteTransparent(QImage& image)
{
    // Kept premultiplied, the format the painter draws without converting;
    // whiteness is still judged on the colour as read. An opaque picture
    // (what the GIF reader gives) is changed where it lies: its pixels are
    // premultiplied already.
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const bool opaque = image.format() == QImage::Format_RGB32;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The alpha byte is forced to 0xFF so the premultiplied reinterpretation below reads these
        // pixels as opaque.
        if (opaque) {
            for (int x = 0; x < width; ++x)
                row[x] = (row[x] & 0x00FFFFFFu) == 0x00FFFFFFu ? 0 : row[x] | 0xFF000000u;
        } else {
            // For example, half-transparent red 0x80FF0000 becomes 0x80800000, and white
            // 0x40FFFFFF becomes 0.
            for (int x = 0; x < width; ++x)
                row[x] = (row[x] & 0x00FFFFFFu) == 0x00FFFFFFu ? 0 : qPremultiply(row[x]);
        }
    }
    // This only changes the format tag and converts no pixels, which is why both loops leave every
    // pixel already premultiplied.
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
}

// A path that is not a regular file gives a null image without opening a reader, and so does a
// failed read. The format comes from the content, so a misleading extension does not matter.
QImage openPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// The first success is cached and returned on every later call. A failure returns nullptr and
// leaves pic empty, so the next call tries the load again.
Picture PictureItem::get()
{
    if (pic)
        return pic;
    const QString folder = resourceFolder();
    if (folder.isEmpty())
        return nullptr;
    QImage image = openPicture(QDir(folder).filePath(QString::fromLatin1(file)));
    if (image.isNull())
        return nullptr;
    if (transparent)
        makeWhiteTransparent(image);
    else
        // Kept in the format the screen draws without converting at every paint.
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    pic = std::make_shared<QImage>(std::move(image));
    return pic;
}

SoundRef SoundItem::get()
{
    // loaded is set before the attempt, so a missing folder or a failed open is not retried; the
    // possibly empty result is kept.
    if (!loaded) {
        loaded = true;
        const QString folder = resourceFolder();
        if (!folder.isEmpty())
            permaSound = platform().openSound(QDir(folder).filePath(QString::fromLatin1(file)));
    }
    return permaSound;
}

namespace media {

namespace {
// Each entry yields an item named <entry>Item. Its name field is the entry's identifier as text,
// which soundItem matches against.
#define ZUB_DEFINE_PICTURE_ITEM(item, file, transparent) PictureItem item##Item { #item, file, transparent, nullptr };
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

std::vector<SoundItem*> soundItems()
{
#define ZUB_LIST_SOUND(item, file) &item##Item,
    return { ZUB_SOUND_ITEMS(ZUB_LIST_SOUND) };
#undef ZUB_LIST_SOUND
}

// A linear, case-sensitive match on the item names; nullptr when none matches.
SoundItem* soundItem(const QString& name)
{
    for (SoundItem* item : soundItems())
        if (name == QLatin1String(item->name))
            return item;
    return nullptr;
}

// Drops only the cached references. loaded stays true, so a later get returns the empty reference
// without opening the file again.
void releaseSounds()
{
    for (SoundItem* item : soundItems())
        item->permaSound.reset();
}

// Clears both caches and the loaded flags, so the next request loads from disk again.
void resetForTest()
{
    for (PictureItem* item : pictureItems())
        item->pic.reset();
    for (SoundItem* item : soundItems()) {
        item->permaSound.reset();
        item->loaded = false;
    }
}

} // namespace media

} // namespace zub
