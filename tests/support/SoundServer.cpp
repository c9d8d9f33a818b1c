/*
 * Finds or launches a PulseAudio server for sound tests and listens to what it plays. start either
 * checks a server named by the environment or runs the project's script in a temporary folder and
 * polls until its socket answers, and the destructor ends only a child it launched. SoundRecorder
 * reads raw samples from the null sink's monitor through parec and scans them for loudness.
 */
#include "SoundServer.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace zub::test {

namespace {

constexpr int kServerStartMs = 20000;
// Samples whose absolute value reaches this count as sound; quieter ones lengthen the quiet run.
constexpr qint16 kLoud = 1500;

// True only if pactl info exits normally with code 0 within five seconds; a hung probe is killed
// so it never outlives the call.
bool answers(const QString& address)
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), address);
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral("pactl"), { QStringLiteral("info") });
    if (!probe.waitForFinished(5000)) {
        probe.kill();
        probe.waitForFinished(2000);
        return false;
    }
    return probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

} // namespace

SoundServer::~SoundServer()
{
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(3000);
        }
    }
}

bool SoundServer::required()
{
    return qgetenv("ZUB_REQUIRE_SOUND_SERVER") == "1";
}

SoundServer::Start SoundServer::start()
{
    // A server named by the environment is never launched here. If it does not answer, the result
    // is Failed rather than NotInstalled, so the test fails instead of being skipped.
    const QString given = qEnvironmentVariable("ZUB_TEST_PULSE_SERVER");
    if (!given.isEmpty()) {
        address_ = given;
        if (answers(address_))
            return Start::Ready;
        problem_ = QStringLiteral("the sound server %1 named by ZUB_TEST_PULSE_SERVER does not answer").arg(given);
        return Start::Failed;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) {
        problem_ = QStringLiteral("PulseAudio is not installed, so there is no sound server to play through "
                                  "(tools/install-deps.sh installs pulseaudio and pulseaudio-utils)");
        return Start::NotInstalled;
    }
    for (const char* tool : { "pactl", "parec" })
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            problem_ = QStringLiteral("%1 is missing (tools/install-deps.sh installs pulseaudio-utils)")
                           .arg(QLatin1String(tool));
            return Start::Failed;
        }
    if (!folder_.isValid()) {
        problem_ = QStringLiteral("no temporary folder for the sound server");
        return Start::Failed;
    }
    address_ = QStringLiteral("unix:") + folder_.path() + QStringLiteral("/runtime/native");
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start(QStringLiteral("bash"),
                  { QStringLiteral(ZUB_SOURCE_DIR "/tools/sound-server.sh"), folder_.path() });
    QDeadlineTimer deadline(kServerStartMs);
    // Polls until the socket file exists and answers, the script exits, or 20 seconds pass;
    // waitForFinished(100) also serves as the pause between polls.
    while (!deadline.hasExpired() && server_.state() != QProcess::NotRunning) {
        if (QFileInfo::exists(folder_.path() + QStringLiteral("/runtime/native")) && answers(address_))
            return Start::Ready;
        server_.waitForFinished(100);
    }
    problem_ = QStringLiteral("the sound server did not start (tools/sound-server.sh)");
    return Start::Failed;
}

void needSoundServer(SoundServer& server)
{
    switch (server.start()) {
    case SoundServer::Start::Ready:
        return;
    // GTEST_SKIP returns from this function, so the fallthrough to FAIL is reached only when a
    // server is required.
    case SoundServer::Start::NotInstalled:
        if (!SoundServer::required())
            GTEST_SKIP() << "Skipped, it needs a sound server: " << server.problem().toStdString();
        [[fallthrough]];
    case SoundServer::Start::Failed:
        FAIL() << server.problem().toStdString();
    }
}

SoundRecorder::~SoundRecorder()
{
    if (recorder_.state() != QProcess::NotRunning) {
        recorder_.kill();
        recorder_.waitForFinished(3000);
    }
}

bool SoundRecorder::start(const QString& serverAddress, QString& problem)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), serverAddress);
    recorder_.setProcessEnvironment(env);
    // Asks for the format the rest of the class parses: signed 16-bit little-endian samples, one
    // channel, 8000 samples a second.
    recorder_.start(QStringLiteral("parec"),
                    { QStringLiteral("--device=zub_null.monitor"), QStringLiteral("--raw"),
                      QStringLiteral("--format=s16le"), QStringLiteral("--rate=8000"),
                      QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20") });
    if (!recorder_.waitForStarted(5000)) {
        problem = QStringLiteral("parec did not start: ") + recorder_.errorString();
        return false;
    }
    // The monitor sends samples all the time, silence included.
    if (take(5000).isEmpty()) {
        problem = QStringLiteral("parec heard nothing from the sink's monitor: ")
            + QString::fromLocal8Bit(recorder_.readAllStandardError());
        return false;
    }
    return true;
}

QByteArray SoundRecorder::take(int ms)
{
    if (recorder_.bytesAvailable() < 2)
        recorder_.waitForReadyRead(ms);
    // Reads an even byte count so no sample is split between calls; an odd trailing byte stays
    // buffered for the next take. With ms 0, as skipHeard passes, nothing waits.
    const qint64 whole = recorder_.bytesAvailable() & ~qint64(1);
    return recorder_.read(whole);
}

void SoundRecorder::skipHeard()
{
    take(0);
}

namespace {

// quietRun carries across calls. It counts consecutive quiet samples and resets on each loud one,
// so a silence spanning several chunks is measured whole.
bool loud(const QByteArray& samples, qsizetype& quietRun)
{
    bool any = false;
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2) {
        qint16 sample = 0;
        std::memcpy(&sample, samples.constData() + i, 2);
        if (std::abs(int(sample)) >= kLoud) {
            any = true;
            quietRun = 0;
        } else {
            ++quietRun;
        }
    }
    return any;
}

} // namespace

bool SoundRecorder::waitForSound(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    qsizetype quiet = 0;
    while (!deadline.hasExpired())
        if (loud(take(50), quiet))
            return true;
    return false;
}

bool SoundRecorder::waitForSilence(int quietMs, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    qsizetype quiet = 0;
    while (!deadline.hasExpired()) {
        loud(take(50), quiet);
        // There are 8 samples per millisecond, so quietMs 300 needs 2400 unbroken quiet samples;
        // any loud sample resets the run.
        if (quiet >= qsizetype(quietMs) * 8)
            return true;
    }
    return false;
}

} // namespace zub::test
