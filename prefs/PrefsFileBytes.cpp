#include "prefs/PrefsFileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zub {

PrefsFileRead readPrefsFile(const QString& path, qint64 maxBytes)
{
    PrefsFileRead result;
    if (path.isEmpty())
        return result;
    const QFileInfo info(path);
    if (!info.exists())
        return result; // also a link that leads nowhere
    // Only a regular file can be opened without blocking (a FIFO waits for a
    // writer) and read to an end (a device may never end).
    if (!info.isFile()) {
        result.kind = PrefsFileKind::NotAFile;
        return result;
    }
    if (info.size() > maxBytes) {
        result.kind = PrefsFileKind::TooLarge;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.kind = PrefsFileKind::Unreadable;
        return result;
    }
    // It may have grown since it was looked at: one byte more tells. read(n)
    // sets aside n bytes first, so the limit is asked for only then.
    QByteArray bytes = file.read(info.size() + 1);
    if (bytes.size() > info.size())
        bytes += file.read(maxBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError) {
        result.kind = PrefsFileKind::Unreadable;
        return result;
    }
    if (bytes.size() > maxBytes) {
        result.kind = PrefsFileKind::TooLarge;
        return result;
    }
    result.kind = PrefsFileKind::Read;
    result.bytes = std::move(bytes);
    return result;
}

bool prefsFileKept(PrefsFileKind kind)
{
    return kind == PrefsFileKind::TooLarge || kind == PrefsFileKind::NotAFile
        || kind == PrefsFileKind::Unreadable;
}

QString prefsAlertTitle()
{
    return QStringLiteral("This sucks");
}

QString prefsNotSavedMessage()
{
    return QStringLiteral("Couldn't save your preferences: the disk may be full. Your preferences file "
                          "is left as it was before this session, so what you changed since, "
                          "favorites included, is lost.");
}

QString prefsKeptMessage(PrefsFileKind kind, const QString& path)
{
    QString why;
    switch (kind) {
    case PrefsFileKind::TooLarge:
        why = QStringLiteral("Your preferences file is far too big to be one of ours");
        break;
    case PrefsFileKind::NotAFile:
        why = QStringLiteral("Where your preferences file goes there is something that is not a file");
        break;
    default:
        why = QStringLiteral("Your preferences file could not be read");
        break;
    }
    return why + QStringLiteral(", so it was left alone and nothing from this session was saved:\n")
        + QDir::toNativeSeparators(path);
}

} // namespace zub
