#pragma once
// Reading the preferences file without trusting what lies at its path.

#include <QByteArray>
#include <QString>

#include <optional>

namespace zub {

// Far more than any preferences file holds (a favourite is one short line),
// far less than would tie up the start.
inline constexpr qint64 kMaxPrefsFileBytes = 4 * 1024 * 1024;

// The bytes of the file at `path` when it is a regular file (a link to one
// counts) of at most `maxBytes` that can be read; nothing otherwise: a
// missing file, a folder, a FIFO, a device or an oversized file all read as
// no file at all, and none of them blocks or fills the memory.
std::optional<QByteArray> readPrefsFile(const QString& path, qint64 maxBytes = kMaxPrefsFileBytes);

} // namespace zub
