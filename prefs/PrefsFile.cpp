// The preferences file: read when the main window opens, written when it closes.

#include "prefs/PrefsFile.h"

#include "captions/ArchiveState.h"
#include "captions/CaptionState.h"
#include "platform/Platform.h"
#include "platform/WholeFile.h"
#include "prefs/FavouriteCommands.h"
#include "prefs/FavouritesState.h"
#include "prefs/PrefsFileBytes.h"
#include "prefs/PrefsLines.h"
#include "prefs/PrefsState.h"
#include "shell/ZUBwindow.h"

#include <QDir>
#include <QFileInfo>

namespace zub {

QString prefsFileName()
{
    return QStringLiteral("net.tapvane.TapvaneQuorl Prefs");
}

namespace {

QString prefsPath()
{
    const QString folder = platform().preferencesFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(prefsFileName());
}

// The settings the file stores, as the window holds them now.
PrefsData currentPrefs(const ZUBwindow& w)
{
    PrefsData data;
    data.RAMusage = w.archive.RAMusage;
    data.prefSounds = w.prefs.prefSounds;
    data.PrefReplaceMusicNote = w.prefs.PrefReplaceMusicNote;
    data.prefShowURL = w.prefs.prefShowURL;
    data.prefRemWinSize = w.prefs.prefRemWinSize;
    data.windowHeight = w.windowHeight();
    data.prefRemcaption = w.prefs.prefRemcaption;
    data.panel = w.shown.position.panel;
    data.caption = w.shown.position.caption;
    data.CurrentFont = w.prefs.CurrentFont;
    data.CurrentSize = w.prefs.CurrentSize;
    data.unusedLines = w.prefs.unusedLines;
    for (qsizetype i = 1; i < w.favs.FavNumb.size(); ++i)
        data.favourites.append({ w.favs.FavNumb[i], w.favs.favDate.value(i) });
    return data;
}

// Takes over the settings; the favourites and the height are the caller's.
void applyPrefs(ZUBwindow& w, const PrefsData& data)
{
    w.archive.RAMusage = data.RAMusage;
    w.prefs.prefSounds = data.prefSounds;
    w.prefs.PrefReplaceMusicNote = data.PrefReplaceMusicNote;
    w.prefs.prefShowURL = data.prefShowURL;
    w.prefs.prefRemWinSize = data.prefRemWinSize;
    w.prefs.prefRemcaption = data.prefRemcaption;
    w.shown.position = { data.panel, data.caption };
    w.prefs.CurrentFont = data.CurrentFont;
    w.prefs.CurrentSize = data.CurrentSize;
    w.prefs.unusedLines = data.unusedLines;
}

} // namespace

void PrefsLoad(ZUBwindow& w)
{
    PrefsData data = currentPrefs(w);
    data.favourites.clear();
    data.unusedLines.clear();
    applyPrefsDefaults(data, platform().systemVersion());
    applyPrefs(w, data);

    PrefsFileRead file = readPrefsFile(prefsPath());
    w.prefs.fileAtStart = file.kind;
    if (file.kind != PrefsFileKind::Read)
        return;
    const QStringList lines = prefsTextLines(QString::fromUtf8(file.bytes));
    file.bytes.clear();

    // The cache mode comes first so the favourites' captions are read under it.
    PrefsReadResult read = readPrefsLines(
        lines, data, [&w](int panel) { return w.numberOfCaptions(panel); },
        [&w](int panel, int caption, int ramUsage) {
            w.archive.RAMusage = ramUsage;
            return favouriteLabel(w, panel, caption);
        });
    prefsFontCheck(read.data, platform().installedFonts());
    // The note flag comes from the system alone, never from the file.
    read.data.PrefReplaceMusicNote = data.PrefReplaceMusicNote;
    applyPrefs(w, read.data);
    if (read.heightToSet)
        w.setWindowHeight(*read.heightToSet);
    for (qsizetype i = 0; i < read.data.favourites.size(); ++i) {
        w.favs.FavNumb.append(read.data.favourites[i].key);
        w.favs.favDate.append(read.data.favourites[i].time);
        w.favs.FavCapt.append(read.favouriteLabels.value(i));
    }
}

void PrefsSave(ZUBwindow& w)
{
    const QString path = prefsPath();
    // A file the program would not read at start is the user's, not ours
    // to replace; unless it has gone meanwhile.
    if (prefsFileKept(w.prefs.fileAtStart)) {
        const QFileInfo there(path);
        if (there.exists() || there.isSymLink()) {
            platform().cautionAlert(prefsAlertTitle(), prefsKeptMessage(w.prefs.fileAtStart, path));
            return;
        }
    }
    // Written whole or not at all: a crash or a full disk leaves the
    // previous file as it was.
    if (!path.isEmpty())
        QDir().mkpath(QFileInfo(path).absolutePath());
    if (!writeFileWhole(path, prefsText(currentPrefs(w)).toUtf8()))
        platform().cautionAlert(prefsAlertTitle(), prefsNotSavedMessage());
}

} // namespace zub
