// The preferences file: read when the main window opens, written when it closes.

#include "shell/ZUBwindow.h"

#include "captions/DisplayRules.h"
#include "platform/Platform.h"
#include "prefs/PrefsLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zub {

QString ZUBwindow::prefsFileName()
{
    return QStringLiteral("net.tapvane.TapvaneQuorl Prefs");
}

namespace {

QString prefsPath()
{
    const QString folder = platform().preferencesFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(ZUBwindow::prefsFileName());
}

// The settings the file stores, as the window holds them now.
PrefsData currentPrefs(const ZUBwindow& w)
{
    PrefsData data;
    data.RAMusage = w.RAMusage;
    data.prefSounds = w.prefSounds;
    data.PrefReplaceMusicNote = w.PrefReplaceMusicNote;
    data.prefShowURL = w.prefShowURL;
    data.prefRemWinSize = w.prefRemWinSize;
    data.windowHeight = w.windowHeight();
    data.prefRemcaption = w.prefRemcaption;
    data.panel = w.CurrentPanelNum;
    data.caption = w.CurrentCaptNum;
    data.CurrentFont = w.CurrentFont;
    data.CurrentSize = w.CurrentSize;
    for (qsizetype i = 1; i < w.FavNumb.size(); ++i)
        data.favourites.append({ w.FavNumb[i], w.favDate.value(i) });
    return data;
}

// Takes over the settings; the favourites and the height are the caller's.
void applyPrefs(ZUBwindow& w, const PrefsData& data)
{
    w.RAMusage = data.RAMusage;
    w.prefSounds = data.prefSounds;
    w.PrefReplaceMusicNote = data.PrefReplaceMusicNote;
    w.prefShowURL = data.prefShowURL;
    w.prefRemWinSize = data.prefRemWinSize;
    w.prefRemcaption = data.prefRemcaption;
    w.CurrentPanelNum = data.panel;
    w.CurrentCaptNum = data.caption;
    w.CurrentFont = data.CurrentFont;
    w.CurrentSize = data.CurrentSize;
}

} // namespace

void ZUBwindow::PrefsLoad()
{
    PrefsData data = currentPrefs(*this);
    data.favourites.clear();
    applyPrefsDefaults(data, platform().systemVersion());
    applyPrefs(*this, data);

    const QString path = prefsPath();
    QFile file(path);
    if (path.isEmpty() || !file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = prefsTextLines(QString::fromUtf8(file.readAll()));
    file.close();

    // The cache mode comes first so the favourites' captions are read under it.
    PrefsReadResult read = readPrefsLines(
        lines, data, [this](int panel) { return numberOfCaptions(panel); },
        [this](int panel, int caption) {
            return captionLabel(panel, caption, firstLine(getCaptionText(panel, caption, 2)),
                                PrefsFavCaptLength);
        });
    prefsFontCheck(read.data, platform().installedFonts());
    // The note flag comes from the system alone, never from the file.
    read.data.PrefReplaceMusicNote = data.PrefReplaceMusicNote;
    applyPrefs(*this, read.data);
    if (read.heightToSet)
        setWindowHeight(*read.heightToSet);
    for (qsizetype i = 0; i < read.data.favourites.size(); ++i) {
        FavNumb.append(read.data.favourites[i].key);
        favDate.append(read.data.favourites[i].time);
        FavCapt.append(read.favouriteLabels.value(i));
    }
}

void ZUBwindow::PrefsSave()
{
    // Written whole or not at all: a crash or a full disk leaves the
    // previous file as it was.
    const QString path = prefsPath();
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(prefsText(currentPrefs(*this)).toUtf8());
    file.commit();
}

} // namespace zub
