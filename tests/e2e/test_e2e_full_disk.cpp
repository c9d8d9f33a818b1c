// Quitting with the preferences folder on a disk that is full: the file
// from before stays whole, the user is told, and the program still ends.
// The folder is a small file system of its own (tmpfs in a private mount
// namespace), so this runs only where such a one may be made (as root).

#include "EndToEnd.h"

namespace zub::test {
namespace {

class FullDisk : public EndToEnd {
protected:
    // Quits on a full preferences folder holding a file of `favourites`.
    void quitOnAFullDisk(int favourites);

    // The alert's window, looked for while the program runs.
    QString findAlert(const QString& title)
    {
        QDeadlineTimer shown(kWindowTimeoutMs);
        while (!shown.hasExpired() && program_.state() == QProcess::Running) {
            const ToolResult search = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$') },
                                              5000);
            const QString found = search.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).trimmed();
            if (!found.isEmpty())
                return found;
            program_.waitForFinished(200);
        }
        return {};
    }
};

// Mounts a 1 MiB file system on the preferences folder, puts the saved
// file in it, fills the rest, runs the program, then copies out what the
// folder holds afterwards (the mount ends with the namespace).
const char* const kScript = R"(
set -e
folder="$1"; saved="$2"; out="$3"; shift 3
mount -t tmpfs -o size=1m,mode=0700 tmpfs "$folder"
cp "$saved" "$folder/net.tapvane.TapvaneQuorl Prefs"
cat /dev/zero > "$folder/filler" 2>/dev/null || true
set +e
"$@"
code=$?
cp "$folder/net.tapvane.TapvaneQuorl Prefs" "$out"
ls -A "$folder" > "$out.list"
exit $code
)";

void FullDisk::quitOnAFullDisk(int favourites)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()
        || !runTool(unshare, { QStringLiteral("-m"), QStringLiteral("--"), QStringLiteral("true") },
                    QProcessEnvironment::systemEnvironment())
                .ok())
        GTEST_SKIP() << "no private mount namespace here (needs root): the full disk is tested by file-size limits";

    ASSERT_NO_FATAL_FAILURE(copyBundle());
    bundle.writeArchive([](int) { return 9; });
    QStringList lines { QStringLiteral("<MusicNotes>"), QStringLiteral("<caption=005002>"),
                        QStringLiteral("<font=Helvetica>"), QStringLiteral("<fontsize=018>") };
    for (int i = 0; i < favourites; ++i) {
        const int panel = 1 + i / 9 + (i / 9 >= 51 ? 1 : 0);
        lines << QStringLiteral("<fav=%1%2%3>")
                     .arg(panel, 3, 10, QLatin1Char('0'))
                     .arg(1 + i % 9, 3, 10, QLatin1Char('0'))
                     .arg(1700000000 + i, 15, 10, QLatin1Char('0'));
    }
    bundle.writePrefs(lines);
    const QString saved = inRoot("saved-prefs");
    ASSERT_TRUE(QFile::rename(bundle.prefsFile(), saved));
    QFile savedFile(saved);
    ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
    const QByteArray before = savedFile.readAll();
    const QString after = inRoot("prefs-after");
    ASSERT_NO_FATAL_FAILURE(makeHome());
    ProcessGuard serverGuard(xserver_);
    ASSERT_NO_FATAL_FAILURE(startXvfb());

    program_.setProcessEnvironment(programEnvironment());
    program_.setWorkingDirectory(bundle.root());
    ProcessGuard programGuard(program_);
    program_.start(unshare, { QStringLiteral("-m"), QStringLiteral("--"), QStringLiteral("/bin/sh"),
                              QStringLiteral("-c"), QString::fromLatin1(kScript), QStringLiteral("sh"),
                              bundle.prefsFolder(), saved, after, bundle.exePath() });
    ASSERT_TRUE(program_.waitForStarted(kToolTimeoutMs)) << program_.errorString().toStdString();
    QString window;
    ASSERT_NO_FATAL_FAILURE(findWindow(window));
    ASSERT_NO_FATAL_FAILURE(focusWindow(window));
    ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"),
                          QStringLiteral("Down"), QStringLiteral("ctrl+m"), QStringLiteral("ctrl+q") })
                    .ok());

    const QString alert = findAlert(QStringLiteral("This sucks"));
    EXPECT_FALSE(alert.isEmpty()) << "no alert that the preferences could not be saved";
    if (!alert.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(focusWindow(alert));
        ASSERT_TRUE(xdotool({ QStringLiteral("key"), QStringLiteral("Return") }).ok());
    }

    const bool ended = program_.state() == QProcess::NotRunning || program_.waitForFinished(kExitTimeoutMs);
    const QString output = programOutput();
    ASSERT_TRUE(ended) << "the program did not end after the alert; output: " << output.toStdString();
    EXPECT_EQ(program_.exitCode(), 0) << output.toStdString();
    QFile kept(after);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << output.toStdString();
    const QByteArray afterwards = kept.readAll();
    EXPECT_TRUE(afterwards == before) << "the preferences file changed: " << before.size() << " bytes became "
                                      << afterwards.size();
    QFile list(after + QStringLiteral(".list"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList { QStringLiteral("filler"), QStringLiteral("net.tapvane.TapvaneQuorl Prefs") }))
        << "nothing is left behind";
}

// A text smaller than a write buffer is written only when the file is
// closed; a larger one partly before.
TEST_F(FullDisk, QuitWithAFewFavouritesKeepsThePreferencesFileWholeAndSaysSo)
{
    quitOnAFullDisk(300);
}

TEST_F(FullDisk, QuitWithManyFavouritesKeepsThePreferencesFileWholeAndSaysSo)
{
    quitOnAFullDisk(3000);
}

} // namespace
} // namespace zub::test
