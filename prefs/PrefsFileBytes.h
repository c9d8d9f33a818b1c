#pragma once
// Reading the preferences file without trusting what lies at its path, and
// what the user is told when it cannot be read or written.

#include <QByteArray>
#include <QString>

namespace zub {

// The program writes one 28-byte line per favourite, and a favourite is a
// caption of the archive (497 panels of at most 999 captions: under 14 MB),
// plus a few short lines. A file up to several times that is read; a
// larger one cannot be the program's own.
inline constexpr qint64 kMaxPrefsFileBytes = 64 * 1024 * 1024;

enum class PrefsFileKind {
    Missing,    // nothing there (a link to nothing included): a new file may be written
    Read,       // a regular file that was read whole
    TooLarge,   // a regular file over the limit
    NotAFile,   // a folder, a FIFO, a device, a socket
    Unreadable, // a regular file that cannot be opened or read
};

struct PrefsFileRead {
    PrefsFileKind kind = PrefsFileKind::Missing;
    QByteArray bytes; // what was read, for Read
};

// Looks at the file at `path` and reads it when it is a regular file (a
// link to one counts) of at most `maxBytes`. Nothing it meets blocks (a
// FIFO is not opened) or fills the memory (a device is not read).
PrefsFileRead readPrefsFile(const QString& path, qint64 maxBytes = kMaxPrefsFileBytes);

// True for the kinds that stand for a file the user has but the program
// would not read: it must stay as it is.
bool prefsFileKept(PrefsFileKind kind);

// The caution alert's title for both messages below.
QString prefsAlertTitle();
// When the file could not be written at quit.
QString prefsNotSavedMessage();
// When the file was left as it was because it could not be read.
QString prefsKeptMessage(PrefsFileKind kind, const QString& path);

} // namespace zub
