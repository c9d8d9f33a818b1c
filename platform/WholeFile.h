#pragma once
// Replacing a file whole or not at all: the new bytes go to a temporary
// file beside it, which takes the file's name only once every byte is
// written and on the disk. A full disk, a file-size limit or a failing
// device at any step leaves the earlier file as it was.

#include <QByteArray>
#include <QString>

#include <functional>

namespace zub {

// Puts the written bytes of an open file on the disk (fsync); false when
// the system reports that it could not.
bool syncToDisk(int fd);

// Writes `bytes` as the file at `path`. True only when the file now holds
// exactly these bytes; on false the file at `path` is untouched and no
// temporary file is left. `sync` is the step that puts the bytes on the
// disk before the rename (tests hand in one that fails).
bool writeFileWhole(const QString& path, const QByteArray& bytes,
                    const std::function<bool(int fd)>& sync = syncToDisk);

} // namespace zub
