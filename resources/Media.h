#pragma once
// The media catalogue: one accessor per picture and sound, named after the
// item. A picture is looked for again at every call until its file opens;
// a sound gets one attempt per run.

#include "foundation/MediaTypes.h"
#include "resources/MediaItems.h"

#include <QImage>
#include <QString>

#include <future>
#include <memory>
#include <vector>

namespace zub {

// The folder "Resources" beside the folder of the executable; empty when absent.
QString resourceFolder();
QString resourceFolderOf(const QString& executable);
// The folder that holds the bundle, where the archive and "debug" lie.
QString applicationFolder();

// White pixels become transparent, so the picture's white is left out when drawn.
void makeWhiteTransparent(QImage& image);
// Transparent pixels become white and the picture opaque: what a backdrop
// drawn over white shows, kept in the format the screen draws directly.
void flattenOntoWhite(QImage& image);
// Opens a picture file by content (GIF, PICT, ...); a null image when it cannot.
QImage openPicture(const QString& path);
// Reads a GIF or PICT picture file without Qt's image plugins, so on any
// thread and before the application object exists, and prepares it as the
// catalogue keeps it. Null for anything else, left to openPicture().
QImage decodeEarly(const QString& path, bool transparent);

struct PictureItem {
    const char* name;
    const char* file;
    bool transparent;
    Picture pic;
    // The picture as decoded off the user-interface thread at the start, if it was.
    std::shared_future<QImage> early = {};
    Picture get();
};

struct SoundItem {
    const char* name;
    const char* file;
    bool loaded = false;
    SoundRef permaSound;
    SoundRef get();
};

namespace media {
#define ZUB_DECLARE_PICTURE(item, file, transparent) Picture item();
#define ZUB_DECLARE_SOUND(item, file) SoundRef item();
ZUB_PICTURE_ITEMS(ZUB_DECLARE_PICTURE)
ZUB_SOUND_ITEMS(ZUB_DECLARE_SOUND)
#undef ZUB_DECLARE_PICTURE
#undef ZUB_DECLARE_SOUND

std::vector<PictureItem*> pictureItems();
// The pictures the window shows when it first appears, the backdrop first.
std::vector<PictureItem*> firstFrameItems();
std::vector<SoundItem*> soundItems();
SoundItem* soundItem(const QString& name);

// After the first frame: pictures decoded early that it did not take (the
// disclaimer, when a remembered caption is shown instead) are let go; a
// later use reads the file.
void forgetEarlyPictures();
// Shut-down: every sound item lets its sound go and keeps nothing.
void releaseSounds();
} // namespace media

} // namespace zub
