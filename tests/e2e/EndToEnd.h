#pragma once
// The built program as a user runs it: a copy of the bundle beside a small
// archive, a real X server (Xvfb), key presses from xdotool, and the files
// the program leaves behind. Every wait is bounded and every process this
// test starts is ended, also when a check fails.

#include "SoundServer.h"
#include "TestBundle.h"
#include "resources/Media.h"
#include "platform/tests/SoundFixtures.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace zub::test {
namespace {

constexpr int kToolTimeoutMs = 20000;
constexpr int kWindowTimeoutMs = 30000;
// The quit clip waits at most 8 s; the rest is slack for a loaded machine.
constexpr int kExitTimeoutMs = 30000;

struct ToolResult {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;

    bool ok() const { return finished && exitCode == 0; }
    QString describe() const
    {
        if (finished)
            return QStringLiteral("exit %1, stderr: %2").arg(exitCode).arg(err.trimmed());
        return err.isEmpty() ? QStringLiteral("timed out") : err;
    }
};

// Runs a short command to its end, or kills it when it takes too long.
ToolResult runTool(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                   int timeoutMs = kToolTimeoutMs)
{
    ToolResult r;
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted(timeoutMs)) {
        r.err = p.errorString();
        return r;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        return r;
    }
    r.finished = p.exitStatus() == QProcess::NormalExit;
    r.exitCode = p.exitCode();
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Ends a started process on every way out of the test.
void endProcess(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(3000);
    }
}

class ProcessGuard {
public:
    explicit ProcessGuard(QProcess& p)
        : p_(p)
    {
    }
    ~ProcessGuard() { endProcess(p_); }
    ProcessGuard(const ProcessGuard&) = delete;
    ProcessGuard& operator=(const ProcessGuard&) = delete;

private:
    QProcess& p_;
};

bool copyFile(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        xvfb_ = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        ASSERT_FALSE(xvfb_.isEmpty()) << "Xvfb is not installed: this test needs it "
                                         "(tools/install-deps.sh installs xvfb, xauth and xdotool)";
        ASSERT_FALSE(xdotool_.isEmpty()) << "xdotool is not installed: this test needs it "
                                            "(tools/install-deps.sh installs xvfb, xauth and xdotool)";
        ASSERT_TRUE(QFileInfo(QStringLiteral(ZUB_PROGRAM)).isExecutable())
            << "the program was not built: " << ZUB_PROGRAM;
    }

    // bin/tapvane-quorl, the sound module in lib/ and Resources/ copied from
    // the build, as installed.
    void copyBundle()
    {
        const QString exe = bundle.exePath();
        ASSERT_TRUE(copyFile(QStringLiteral(ZUB_PROGRAM), exe)) << "cannot copy the program";
        QFile::setPermissions(exe, QFile::permissions(exe) | QFile::ExeOwner | QFile::ReadOwner);
        const QString module = QFileInfo(QStringLiteral(ZUB_SOUND_MODULE)).fileName();
        ASSERT_TRUE(QDir(bundle.bundleFolder()).mkpath(QStringLiteral("lib")));
        ASSERT_TRUE(copyFile(QStringLiteral(ZUB_SOUND_MODULE), bundle.bundleFolder() + QStringLiteral("/lib/") + module))
            << "cannot copy the sound module";
        const QDir built(QStringLiteral(ZUB_BUILT_RESOURCES));
        const QStringList names = built.entryList(QDir::Files);
        ASSERT_FALSE(names.isEmpty()) << "no built resources in " << ZUB_BUILT_RESOURCES;
        for (const QString& name : names)
            ASSERT_TRUE(copyFile(built.filePath(name), QDir(bundle.resourcesFolder()).filePath(name)))
                << "cannot copy " << name.toStdString();
    }

    QString inRoot(const char* name) const { return QDir(bundle.root()).filePath(QString::fromLatin1(name)); }
    QString logPath() const { return bundle.appFolder() + QStringLiteral("/debug/ZUB_log.txt"); }

    // A home of its own, so nothing of the user's desktop session leaks in
    // and nothing is written outside the temporary folder.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : { "WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "QT_QPA_PLATFORMTHEME",
                                  "XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "XDG_SESSION_TYPE" })
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("HOME"), inRoot("home"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), bundle.prefsFolder());
        env.insert(QStringLiteral("XDG_DESKTOP_DIR"), bundle.desktopFolder());
        env.insert(QStringLiteral("XDG_DATA_HOME"), inRoot("home/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), inRoot("home/.cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), inRoot("runtime"));
        // No session bus: a socket that is not there fails at once.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + inRoot("runtime/no-bus"));
        // The test's sound server, or one that is not there: nothing of the
        // machine's own sound set-up counts, and none is started.
        env.insert(QStringLiteral("PULSE_SERVER"),
                   soundOn_ ? sound_.address() : QStringLiteral("unix:") + inRoot("runtime/no-sound-server"));
        return env;
    }

    // The program plays through a sound server; skips the test where
    // PulseAudio is not installed (fails it where the run must have one).
    void useSoundServer()
    {
        ASSERT_NO_FATAL_FAILURE(needSoundServer(sound_));
        if (!IsSkipped())
            soundOn_ = true;
    }

    // Through the sound server where PulseAudio is installed (it must be
    // where the run asks for one); silently, with a note, where it is not.
    void useSoundServerIfInstalled()
    {
        switch (sound_.start()) {
        case SoundServer::Start::Ready:
            soundOn_ = true;
            return;
        case SoundServer::Start::NotInstalled:
            if (!SoundServer::required()) {
                std::fprintf(stderr, "note: no sound server, the clips play silently: %s\n",
                             qUtf8Printable(sound_.problem()));
                return;
            }
            [[fallthrough]];
        case SoundServer::Start::Failed:
            FAIL() << sound_.problem().toStdString();
        }
    }

    // The bundle's clips of these media items become `seconds` of a loud
    // tone, so what a test hears is known.
    void writeClips(const QStringList& items, double seconds)
    {
        constexpr int rate = 22050;
        for (const QString& name : items) {
            const SoundItem* item = media::soundItem(name);
            ASSERT_TRUE(item) << name.toStdString();
            const QString file = QString::fromLatin1(item->file);
            const int format = file.endsWith(QLatin1String(".wav")) ? SF_FORMAT_WAV : SF_FORMAT_AIFF;
            ASSERT_TRUE(writeFixture(QDir(bundle.resourcesFolder()).filePath(file), format | SF_FORMAT_PCM_16,
                                     rate, 1, std::int64_t(seconds * rate)))
                << file.toStdString();
        }
    }

    QProcessEnvironment toolEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XAUTHORITY"));
        env.insert(QStringLiteral("DISPLAY"), display_);
        return env;
    }

    ToolResult xdotool(const QStringList& args, int timeoutMs = kToolTimeoutMs) const
    {
        return runTool(xdotool_, args, toolEnvironment(), timeoutMs);
    }

    // Starts Xvfb on a display it picks itself among the free ones (it
    // reports the number once it accepts connections), then checks that a
    // client gets through. -noreset: an X server resets itself when its last
    // client leaves (the probe, the program quitting before its restart),
    // and a client connecting while it resets is turned away; the slower
    // the machine, the longer that window stays open.
    void startXvfb()
    {
        xserver_.setProcessChannelMode(QProcess::SeparateChannels);
        xserver_.start(xvfb_, { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24") });
        ASSERT_TRUE(xserver_.waitForStarted(kToolTimeoutMs)) << "Xvfb did not start: "
                                                             << xserver_.errorString().toStdString();
        QByteArray number;
        QDeadlineTimer deadline(kToolTimeoutMs);
        while (!number.contains('\n') && !deadline.hasExpired() && xserver_.state() == QProcess::Running) {
            xserver_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
            number += xserver_.readAllStandardOutput();
        }
        ASSERT_TRUE(number.contains('\n')) << "Xvfb reported no display: "
                                           << xserver_.readAllStandardError().toStdString();
        display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());

        ToolResult probe;
        for (int i = 0; i < 50 && !probe.ok(); ++i) {
            probe = xdotool({ QStringLiteral("getdisplaygeometry") }, 5000);
            if (!probe.ok())
                QThread::msleep(100);
        }
        ASSERT_TRUE(probe.ok()) << "no connection to Xvfb on " << display_.toStdString() << ": "
                                << probe.describe().toStdString();
    }

    // Starts the copied program on the test's X server.
    void startProgram() { startProgram(programEnvironment()); }
    void startProgram(const QProcessEnvironment& env)
    {
        program_.setProcessEnvironment(env);
        program_.setWorkingDirectory(bundle.root());
        program_.start(bundle.exePath(), {});
        ASSERT_TRUE(program_.waitForStarted(kToolTimeoutMs)) << program_.errorString().toStdString();
    }

    // The main window's X id, looked for until it shows while the program runs.
    void findWindow(QString& window)
    {
        ToolResult search;
        QDeadlineTimer shown(kWindowTimeoutMs);
        while (window.isEmpty() && !shown.hasExpired() && program_.state() == QProcess::Running) {
            search = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                               QStringLiteral("^Tapvane Quorl$") },
                             5000);
            window = search.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).trimmed();
            if (window.isEmpty())
                program_.waitForFinished(200);
        }
        ASSERT_FALSE(window.isEmpty()) << "the main window did not appear (last search: "
                                       << search.describe().toStdString() << ", program "
                                       << (program_.state() == QProcess::Running ? "running" : "ended")
                                       << "); output: " << programOutput().toStdString();
    }

    // No window manager runs: the input focus is given straight to the
    // window, and confirmed before any key is pressed.
    void focusWindow(const QString& window)
    {
        bool focused = false;
        for (int i = 0; i < 50 && !focused; ++i) {
            xdotool({ QStringLiteral("windowfocus"), QStringLiteral("--sync"), window }, 5000);
            focused = xdotool({ QStringLiteral("getwindowfocus") }, 5000).out.trimmed() == window;
            if (!focused)
                QThread::msleep(100);
        }
        ASSERT_TRUE(focused) << "window " << window.toStdString() << " never got the input focus";
    }

    // The home, data and runtime folders the program's environment names.
    void makeHome()
    {
        for (const char* folder : { "home/.local/share", "home/.cache", "runtime" })
            ASSERT_TRUE(QDir().mkpath(inRoot(folder)));
        QFile::setPermissions(inRoot("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString programOutput()
    {
        return QString::fromLocal8Bit(program_.readAllStandardOutput() + program_.readAllStandardError());
    }

    TestBundle bundle { false };
    QString xvfb_;
    QString xdotool_;
    QString display_;
    // Declared in this order so the program ends before its X server and
    // its sound server.
    SoundServer sound_;
    bool soundOn_ = false;
    QProcess xserver_;
    QProcess program_;
};


} // namespace
} // namespace zub::test
