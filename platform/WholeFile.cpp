#include "platform/WholeFile.h"

#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace zub {

bool syncToDisk(int fd)
{
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool writeFileWhole(const QString& path, const QByteArray& bytes, const std::function<bool(int fd)>& sync)
{
    if (path.isEmpty())
        return false;
    // Unbuffered, so that every write reaches the system at once and its
    // failure is seen here: a buffered save file writes small texts only
    // when it commits, and does not notice when that write fails.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            file.cancelWriting(); // the temporary file goes with `file`
            return false;
        }
        done += n;
    }
    // The commit ignores a failing sync; some file systems only find out
    // there that the disk is full.
    if (!sync || !sync(file.handle())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace zub
