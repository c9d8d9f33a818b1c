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

} // namespace

void ZUBwindow::PrefsLoad()
{
    PrefsData data;
    data.RAMusage = RAMusage;
    data.panel = CurrentPanelNum;
    data.caption = CurrentCaptNum;
    applyPrefsDefaults(data, platform().systemVersion());
    PrefReplaceMusicNote = data.PrefReplaceMusicNote;
    prefSounds = data.prefSounds;
    prefRemcaption = data.prefRemcaption;
    prefRemWinSize = data.prefRemWinSize;
    prefShowURL = data.prefShowURL;
    CurrentFont = data.CurrentFont;
    CurrentSize = data.CurrentSize;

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
    PrefsData& got = read.data;
    prefsFontCheck(got, platform().installedFonts());

    RAMusage = got.RAMusage;
    prefSounds = got.prefSounds;
    prefShowURL = got.prefShowURL;
    prefRemWinSize = got.prefRemWinSize;
    prefRemcaption = got.prefRemcaption;
    CurrentPanelNum = got.panel;
    CurrentCaptNum = got.caption;
    CurrentFont = got.CurrentFont;
    CurrentSize = got.CurrentSize;
    if (read.heightToSet)
        setWindowHeight(*read.heightToSet);
    for (qsizetype i = 0; i < got.favourites.size(); ++i) {
        FavNumb.append(got.favourites[i].key);
        favDate.append(got.favourites[i].time);
        FavCapt.append(read.favouriteLabels.value(i));
    }
}

void ZUBwindow::PrefsSave()
{
    PrefsData data;
    data.RAMusage = RAMusage;
    data.prefSounds = prefSounds;
    data.PrefReplaceMusicNote = PrefReplaceMusicNote;
    data.prefShowURL = prefShowURL;
    data.prefRemWinSize = prefRemWinSize;
    data.windowHeight = windowHeight();
    data.prefRemcaption = prefRemcaption;
    data.panel = CurrentPanelNum;
    data.caption = CurrentCaptNum;
    data.CurrentFont = CurrentFont;
    data.CurrentSize = CurrentSize;
    for (qsizetype i = 1; i < FavNumb.size(); ++i)
        data.favourites.append({ FavNumb[i], favDate.value(i) });

    // Written whole or not at all: a crash or a full disk leaves the
    // previous file as it was.
    const QString path = prefsPath();
    if (path.isEmpty())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(prefsText(data).toUtf8());
    file.commit();
}

} // namespace zub
