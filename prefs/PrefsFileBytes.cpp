#include "prefs/PrefsFileBytes.h"

#include <QFile>
#include <QFileInfo>

namespace zub {

std::optional<QByteArray> readPrefsFile(const QString& path, qint64 maxBytes)
{
    if (path.isEmpty())
        return std::nullopt;
    // Only a regular file can be opened without blocking (a FIFO waits for a
    // writer) and read to an end (a device may never end).
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // It may have grown since it was looked at: one byte more tells. read(n)
    // sets aside n bytes first, so the limit is asked for only then.
    QByteArray bytes = file.read(info.size() + 1);
    if (bytes.size() > info.size())
        bytes += file.read(maxBytes + 1 - bytes.size());
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

} // namespace zub
