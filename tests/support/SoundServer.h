#pragma once
// A PulseAudio sound server for the tests that play through one, as a
// user's desktop has: the one the test command runs (ZUB_TEST_PULSE_SERVER),
// or else one of the test's own, started by tools/sound-server.sh and ended
// with the test. Both have one null sink, "zub_null", whose monitor a
// SoundRecorder hears. Where PulseAudio is not installed such tests are
// skipped, unless ZUB_REQUIRE_SOUND_SERVER says the run must have one.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zub::test {

class SoundServer {
public:
    enum class Start { Ready, NotInstalled, Failed };

    SoundServer() = default;
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Ready, or why not in problem().
    Start start();
    QString problem() const { return problem_; }
    // What PULSE_SERVER names for a client: "unix:.../native".
    QString address() const { return address_; }
    // Whether this run must have a sound server (the test command says so).
    static bool required();

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString address_;
    QString problem_;
};

// What the null sink plays, heard through its monitor as it plays: mono
// 16-bit samples at 8000 Hz.
class SoundRecorder {
public:
    ~SoundRecorder();
    bool start(const QString& serverAddress, QString& problem);
    // Forgets what was heard so far.
    void skipHeard();
    // Whether a sound is heard within the time.
    bool waitForSound(int timeoutMs);
    // Whether silence lasting `quietMs` is heard within the time.
    bool waitForSilence(int quietMs, int timeoutMs);

private:
    // The samples that came in since the last call (waiting at most `ms` for some).
    QByteArray take(int ms);

    QProcess recorder_;
};

// Starts the server for a test, or skips the test (fails it where a server
// is required). Use as: ASSERT_NO_FATAL_FAILURE(needSoundServer(server)); if (IsSkipped()) return;
void needSoundServer(SoundServer& server);

} // namespace zub::test
