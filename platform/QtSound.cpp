/*
 * Plays decoded 16-bit PCM clips through Qt's audio sinks. On its first play a QtSound picks the
 * default output device, converts its samples once to a format that device takes (channel mapping,
 * linear resampling, sample encoding), and replays them from an in-memory buffer. A sink that
 * fails to start, or whose sound is destroyed, is stopped and moved with its buffer into a
 * process-wide list instead of being deleted. isPlaying combines the sink's state with a wall
 * clock over the clip's length, so a play that found no working output still lasts as long as the
 * clip. openQtSound decodes a file and yields null when decoding fails.
 */
#include "platform/QtSound.h"
#include "platform/QtSoundForTests.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace zub {

namespace {

// Pairs a sink with the buffer it reads, so the buffer lives as long as the sink.
struct SetAside {
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<QBuffer> source;
};

// Never freed, so no exit-time destructor runs it either.
std::vector<SetAside>& setAside()
{
    static auto* sinks = new std::vector<SetAside>;
    return *sinks;
}

// Stops the sink and keeps it, with the (emptied) device it read from, for
// the rest of the run: a late call of the audio thread finds it alive.
void setAsideSink(std::unique_ptr<QAudioSink>& sink, std::unique_ptr<QBuffer>& source)
{
    // Without a sink there is nothing to keep and the buffer is left as it is.
    if (!sink)
        return;
    sink->stop();
    // Closed first because QBuffer ignores setData while open.
    source->close();
    source->setData(QByteArray());
    setAside().push_back({ std::move(sink), std::move(source) });
    // The caller gets a fresh empty buffer and a null sink, so its next startSink builds both
    // anew.
    source = std::make_unique<QBuffer>();
}

// One frame's samples in the target channel layout, as floats in [-1, 1].
// Mono fills every output channel; many channels to mono mix down; otherwise
// channels map by position and missing ones stay silent.
void mapChannels(const std::int16_t* in, int inCh, float* out, int outCh)
{
    constexpr float scale = 1.0f / 32768.0f;
    if (inCh == outCh) {
        for (int c = 0; c < outCh; ++c)
            out[c] = float(in[c]) * scale;
    } else if (inCh == 1) {
        std::fill(out, out + outCh, float(in[0]) * scale);
    } else if (outCh == 1) {
        float sum = 0;
        for (int c = 0; c < inCh; ++c)
            sum += float(in[c]);
        // Example: a stereo frame (1000, 3000) mixed to mono gives 2000 / 32768.
        out[0] = sum / float(inCh) * scale;
    } else {
        for (int c = 0; c < outCh; ++c)
            out[c] = c < inCh ? float(in[c]) * scale : 0.0f;
    }
}

void writeSample(float v, QAudioFormat::SampleFormat fmt, char* dst)
{
    v = std::clamp(v, -1.0f, 1.0f);
    switch (fmt) {
    case QAudioFormat::UInt8: {
        // Example: -1 maps to 1, 0 to 128 and 1 to 255.
        const auto s = quint8(std::lround(v * 127.0f) + 128);
        std::memcpy(dst, &s, 1);
        break;
    }
    case QAudioFormat::Int16: {
        const auto s = qint16(std::lround(v * 32767.0f));
        std::memcpy(dst, &s, 2);
        break;
    }
    case QAudioFormat::Int32: {
        const auto s = qint32(std::llround(double(v) * 2147483647.0));
        std::memcpy(dst, &s, 4);
        break;
    }
    case QAudioFormat::Float:
        std::memcpy(dst, &v, 4);
        break;
    default:
        break;
    }
}

} // namespace

QByteArray pcmForFormat(const DecodedSound& pcm, const QAudioFormat& format)
{
    const auto sampleFormat = format.sampleFormat();
    const int bytes = format.bytesPerSample();
    const int outCh = format.channelCount();
    const int outRate = format.sampleRate();
    if (!pcm.isValid() || outCh < 1 || outRate < 1 || bytes < 1
        || sampleFormat == QAudioFormat::Unknown)
        return {};

    // Int16 at the clip's own rate and channel count is the decoded data as it is, copied without
    // conversion.
    if (sampleFormat == QAudioFormat::Int16 && outCh == pcm.channels && outRate == pcm.sampleRate)
        return QByteArray(reinterpret_cast<const char*>(pcm.samples.data()),
                          qsizetype(pcm.samples.size() * sizeof(std::int16_t)));

    const int inCh = pcm.channels;
    const std::int64_t inFrames = pcm.frames;
    const bool sameRate = outRate == pcm.sampleRate;
    // Example: 11025 frames at 22050 Hz to 44100 Hz gives 22050 frames; at least one frame is
    // produced however short the result would be.
    const std::int64_t outFrames = sameRate
        ? inFrames
        : std::max<std::int64_t>(1, std::int64_t(double(inFrames) * outRate / pcm.sampleRate));

    // Sized for outFrames × channels × bytes per sample.
    QByteArray out(qsizetype(outFrames * outCh * bytes), Qt::Uninitialized);
    char* dst = out.data();
    std::vector<float> a(static_cast<std::size_t>(outCh)), b(static_cast<std::size_t>(outCh));
    const double step = double(pcm.sampleRate) / double(outRate);
    for (std::int64_t i = 0; i < outFrames; ++i) {
        if (sameRate) {
            mapChannels(&pcm.samples[std::size_t(i * inCh)], inCh, a.data(), outCh);
        } else {
            const double pos = double(i) * step;
            const std::int64_t i0 = std::min<std::int64_t>(std::int64_t(pos), inFrames - 1);
            // Example: with step 0.5, output frame 3 sits at 1.5, so input frames 1 and 2 are
            // averaged with t = 0.5; at the last frame i1 clamps to i0.
            const std::int64_t i1 = std::min<std::int64_t>(i0 + 1, inFrames - 1);
            const float t = float(pos - double(i0));
            mapChannels(&pcm.samples[std::size_t(i0 * inCh)], inCh, a.data(), outCh);
            mapChannels(&pcm.samples[std::size_t(i1 * inCh)], inCh, b.data(), outCh);
            for (int c = 0; c < outCh; ++c)
                a[std::size_t(c)] += (b[std::size_t(c)] - a[std::size_t(c)]) * t;
        }
        for (int c = 0; c < outCh; ++c, dst += bytes)
            writeSample(a[std::size_t(c)], sampleFormat, dst);
    }
    return out;
}

int setAsideSinkCount()
{
    // The list only grows, so this counts every sink set aside so far.
    return static_cast<int>(setAside().size());
}

// Duration is rounded to milliseconds, e.g. 1.2345 s becomes 1235 ms, for the clock in isPlaying.
QtSound::QtSound(DecodedSound pcm)
    : m_pcm(std::move(pcm))
    , m_buffer(std::make_unique<QBuffer>())
    , m_durationMs(std::llround(m_pcm.duration * 1000.0))
{
}

QtSound::~QtSound()
{
    // The sink is stopped and kept, with its buffer, instead of being destroyed with this sound.
    setAsideSink(m_sink, m_buffer);
}

double QtSound::duration() const
{
    return m_pcm.duration;
}

QAudio::State QtSound::sinkState() const
{
    // A sound with no sink, or whose last play went silent, reports stopped.
    return m_sink && !m_silent ? m_sink->state() : QAudio::StoppedState;
}

bool QtSound::startSink()
{
    if (!m_sink) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat natural;
        natural.setSampleRate(m_pcm.sampleRate);
        natural.setChannelCount(m_pcm.channels);
        natural.setSampleFormat(QAudioFormat::Int16);
        // The clip's own rate and channels as Int16 are asked for first, so the data can pass
        // unconverted; otherwise the device's preferred format is converted to.
        QAudioFormat format = device.isFormatSupported(natural) ? natural : device.preferredFormat();
        if (!format.isValid())
            return false;
        m_bytes = pcmForFormat(m_pcm, format);
        // No device, no valid format or an empty conversion all return false with no sink built,
        // so the next play tries again.
        if (m_bytes.isEmpty())
            return false;
        m_format = format;
        // Closed first because QBuffer ignores setData while open.
        m_buffer->close();
        m_buffer->setData(m_bytes);
        m_sink = std::make_unique<QAudioSink>(device, m_format);
    }
    m_sink->stop();
    if (!m_buffer->isOpen())
        m_buffer->open(QIODevice::ReadOnly);
    // Later plays reuse the sink: it is stopped and the buffer rewound, so each play starts at the
    // first sample.
    m_buffer->seek(0);
    m_sink->start(m_buffer.get());
    if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
        // Try a fresh sink next time; this play goes on silently.
        setAsideSink(m_sink, m_buffer);
        return false;
    }
    return true;
}

void QtSound::play()
{
    // A play that could not start still counts as playing and starts the clock, so callers waiting
    // on isPlaying wait for the clip's length.
    m_silent = !startSink();
    m_playing = true;
    m_clock.start();
}

void QtSound::stop()
{
    if (m_sink)
        m_sink->stop();
    // The sink is kept, so the next play restarts it without converting again.
    m_playing = false;
}

bool QtSound::isPlaying() const
{
    if (!m_playing)
        return false;
    // The sink may go idle a little before the clip's length has passed
    // (its last buffer is still sounding), or stay active a little past it.
    if (!m_silent && m_sink && m_sink->state() == QAudio::ActiveState)
        return true;
    // Silent plays, and sinks no longer active, are timed by the clip's duration alone.
    return m_clock.elapsed() < m_durationMs;
}

std::shared_ptr<Sound> openQtSound(const QString& path)
{
    DecodedSound pcm = decodeSoundFile(path);
    // An undecodable file gives null rather than a silent sound.
    if (!pcm.isValid())
        return nullptr;
    return std::make_shared<QtSound>(std::move(pcm));
}

} // namespace zub
