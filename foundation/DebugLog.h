#pragma once
// Writing the debug log without trusting what lies at its path.

#include <QByteArray>
#include <QString>

namespace zub {

// Replaces the contents of the file at `path` with `bytes` when that is a
// regular file or no file yet (then it is created). A symbolic link is never
// followed, so its target is never touched, and a FIFO, a device or a folder
// is left alone without waiting on it. False when nothing was written whole.
bool writeLogFile(const QString& path, const QByteArray& bytes);

} // namespace zub
