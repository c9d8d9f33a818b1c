// QtSound: play returns at once and runs for the clip's length (silently on a
// machine without audio output), stop ends it, replay starts over; and the
// PCM conversion used when a device wants another format.

#include "platform/QtSound.h"
#include "platform/tests/SoundFixtures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

using namespace zub;

namespace {

// Waits, letting events run, until the sound stops or the bound passes.
bool waitUntilDone(const Sound& sound, int boundMs)
{
    // The bound is in milliseconds. Each pass lets events run for up to 20 ms so playback can
    // report its end, then sleeps 5 ms. The function returns true only if the sound stopped within
    // the bound.
    QDeadlineTimer deadline(boundMs);
    while (sound.isPlaying() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(5);
    }
    return !sound.isPlaying();
}

class QtSoundTest : public ::testing::Test {
protected:
    std::shared_ptr<Sound> clip(double seconds)
    {
        // The pre-increment gives each clip its own file name in the folder: clip1, clip2, and so
        // on.
        const QString path = dir.filePath(QStringLiteral("clip%1").arg(++count));
        const int rate = 22050;
        // The frame count is seconds times rate, for example 0.2 × 22050 = 4410 frames of mono
        // 16-bit AIFF.
        EXPECT_TRUE(zub::test::writeFixture(path, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, rate, 1,
                                            std::int64_t(seconds * rate)));
        return openQtSound(path);
    }
    QTemporaryDir dir;
    int count = 0;
};

} // namespace

TEST_F(QtSoundTest, PlaysForItsLengthThenEnds)
{
    auto sound = clip(0.2);
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->duration(), 0.2, 0.001);
    EXPECT_FALSE(sound->isPlaying());
    sound->play();
    EXPECT_TRUE(sound->isPlaying());
    // A 5000 ms bound is far above the 0.2 s clip, so only a sound that never stops fails.
    EXPECT_TRUE(waitUntilDone(*sound, 5000));
}

TEST_F(QtSoundTest, StopEndsAtOnceAndPlayAgainWorks)
{
    auto sound = clip(2.0);
    ASSERT_TRUE(sound);
    sound->play();
    ASSERT_TRUE(sound->isPlaying());
    sound->stop();
    EXPECT_FALSE(sound->isPlaying());
    sound->stop(); // stopping a stopped sound is harmless
    EXPECT_FALSE(sound->isPlaying());
    sound->play();
    EXPECT_TRUE(sound->isPlaying());
    sound->stop();
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(QtSoundTest, PlayWhilePlayingStartsOver)
{
    auto sound = clip(1.0);
    ASSERT_TRUE(sound);
    sound->play();
    // 800 ms in, the one-second clip has not yet ended when play is called again.
    QTest::qWait(800);
    sound->play();
    // 1.3 s after the first start: still playing only because it restarted.
    QTest::qWait(500);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_TRUE(waitUntilDone(*sound, 5000));
}

TEST_F(QtSoundTest, UndecodableFilesGiveNoSound)
{
    const QString garbage = dir.filePath("garbage.aif");
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes begin with the same four letters an AIFF file starts with, so recognising the file
    // from its first bytes alone is not enough to open it.
    f.write(QByteArray("FORM not really a sound file at all").repeated(20));
    f.close();
    EXPECT_EQ(openQtSound(garbage), nullptr);
    EXPECT_EQ(openQtSound(dir.filePath("missing.wav")), nullptr);
}

namespace {

DecodedSound pcmOf(std::vector<std::int16_t> samples, int rate, int channels)
{
    DecodedSound s;
    // Samples are interleaved, so frames is samples divided by channels, and duration is frames
    // over rate.
    s.frames = std::int64_t(samples.size()) / channels;
    s.samples = std::move(samples);
    s.sampleRate = rate;
    s.channels = channels;
    s.duration = double(s.frames) / rate;
    return s;
}

QAudioFormat formatOf(QAudioFormat::SampleFormat type, int rate, int channels)
{
    QAudioFormat f;
    f.setSampleFormat(type);
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    return f;
}

template <typename T>
std::vector<T> samplesOf(const QByteArray& bytes)
{
    // Integer division drops any trailing partial sample. memcpy copies the bytes in the machine's
    // own byte order.
    std::vector<T> out(std::size_t(bytes.size()) / sizeof(T));
    std::memcpy(out.data(), bytes.constData(), out.size() * sizeof(T));
    return out;
}

} // namespace

TEST(PcmForFormat, SameFormatKeepsSamples)
{
    const auto pcm = pcmOf({0, 1000, -1000, 32767, -32768}, 22050, 1);
    const auto out = samplesOf<qint16>(pcmForFormat(pcm, formatOf(QAudioFormat::Int16, 22050, 1)));
    EXPECT_EQ(out, (std::vector<qint16>{0, 1000, -1000, 32767, -32768}));
}

TEST(PcmForFormat, MonoToStereoFloatCopiesEachSample)
{
    const auto pcm = pcmOf({16384, -16384}, 48000, 1);
    const auto out = samplesOf<float>(pcmForFormat(pcm, formatOf(QAudioFormat::Float, 48000, 2)));
    // 16384 is half of 32768, giving 0.5. Each mono frame is written into both channels.
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f, -0.5f, -0.5f}));
}

TEST(PcmForFormat, StereoToMonoMixes)
{
    const auto pcm = pcmOf({1000, 3000, -2000, 0}, 44100, 2);
    // The mix averages each frame's channels: (1000 + 3000) / 2 = 2000 and (-2000 + 0) / 2 =
    // -1000.
    const auto out = samplesOf<qint16>(pcmForFormat(pcm, formatOf(QAudioFormat::Int16, 44100, 1)));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[0], 2000, 1);
    EXPECT_NEAR(out[1], -1000, 1);
}

TEST(PcmForFormat, DoubleRateInterpolates)
{
    const auto pcm = pcmOf({0, 10000, 20000, 20000}, 22050, 1);
    const auto out = samplesOf<qint16>(pcmForFormat(pcm, formatOf(QAudioFormat::Int16, 44100, 1)));
    // Four frames at double the rate give eight. out[1] lies halfway between 0 and 10000, which is
    // 5000.
    ASSERT_EQ(out.size(), 8u);
    EXPECT_NEAR(out[1], 5000, 2);
    EXPECT_NEAR(out[2], 10000, 2);
    EXPECT_NEAR(out[3], 15000, 2);
    EXPECT_NEAR(out[7], 20000, 2); // last frame holds, never reads past the end
}

TEST(PcmForFormat, UnsignedBytesAndUnknownType)
{
    const auto pcm = pcmOf({0, 32767, -32768}, 8000, 1);
    const auto out = samplesOf<quint8>(pcmForFormat(pcm, formatOf(QAudioFormat::UInt8, 8000, 1)));
    // 0 maps to 128, 32767 to 255, and -32768 to 1, not 0, so the result spans 127 steps on either
    // side of 128.
    EXPECT_EQ(out, (std::vector<quint8>{128, 255, 1}));
    // A default QAudioFormat has no sample format set, and a DecodedSound with no samples has
    // nothing to convert; both give empty bytes.
    EXPECT_TRUE(pcmForFormat(pcm, QAudioFormat()).isEmpty());
    EXPECT_TRUE(pcmForFormat(DecodedSound{}, formatOf(QAudioFormat::Int16, 8000, 1)).isEmpty());
}
