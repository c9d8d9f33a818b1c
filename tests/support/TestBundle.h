#pragma once
// A bundle and archive laid out in a temporary folder, as beside an
// installed program: app/TapvaneQuorl/{bin,Resources}, app/ZUB_GIFs,
// app/ZUB_Captions, plus a preferences folder and a desktop.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace zub::test {

class ScriptedPlatform;

class TestBundle {
public:
    // resources: link the project's media into the bundle's Resources.
    explicit TestBundle(bool withResources = true);

    QString root() const { return dir_.path(); }
    QString appFolder() const;
    QString bundleFolder() const;
    QString resourcesFolder() const;
    QString gifFolder() const;
    QString captionFolder() const;
    QString prefsFolder() const;
    QString desktopFolder() const;
    QString exePath() const;
    QString prefsFile() const;

    // Points the platform's executable, preferences and desktop here.
    void install(ScriptedPlatform& platform) const;

    // Writes the count list and a caption file and a GIF for every existing
    // panel; count(p) captions each, lines from line(p, n) (MacRoman, CR-ended).
    void writeArchive(const std::function<int(int)>& count,
                      const std::function<QString(int, int)>& line = {});
    // Replaces one panel's caption lines (the count list is rewritten to agree).
    void setCaptions(int panel, const QStringList& lines);
    void writeCountList(const QByteArray& raw);
    void writePrefs(const QStringList& lines);
    QStringList readPrefs() const;

    static QString defaultLine(int panel, int caption);
    static QByteArray smallGif(int width = 275, int height = 275, int shade = 128);

private:
    QTemporaryDir dir_;
    QMap<int, int> counts_;
};

} // namespace zub::test
