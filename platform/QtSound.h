#pragma once
// Sound output through Qt Multimedia. With no audio output (a headless
// machine) or a sink that will not start, a clip plays silently for its real
// length, so callers that wait for it behave the same either way.
//
// A sink, once made, is never freed while the process runs: the audio
// system's thread can still call into a sink after it has been stopped (Qt
// Multimedia 6.4 drains a finished stream with a request that carries the
// sink's address, and neither stopping nor destroying the sink withdraws
// it). A released sound's sink is stopped and set aside, without its bytes,
// until the process ends.

#include "platform/Platform.h"
#include "platform/SoundFile.h"

#include <QAudio>
#include <QAudioFormat>
#include <QBuffer>
#include <QElapsedTimer>

#include <memory>

class QAudioSink;

namespace zub {

class QtSound : public Sound {
public:
    explicit QtSound(DecodedSound pcm);
    ~QtSound() override;
    QtSound(const QtSound&) = delete;
    QtSound& operator=(const QtSound&) = delete;

    // Starts from the beginning, also when already playing; returns at once.
    void play() override;
    void stop() override;
    bool isPlaying() const override;
    double duration() const override;

    // True when the last play() had no working output and runs on the clock.
    bool isSilent() const { return m_silent; }
    // The sink's state; StoppedState while silent.
    QAudio::State sinkState() const;

private:
    bool startSink();

    DecodedSound m_pcm;
    QByteArray m_bytes; // m_pcm in m_format, made when a sink is first made
    QAudioFormat m_format;
    std::unique_ptr<QBuffer> m_buffer; // what the sink reads
    std::unique_ptr<QAudioSink> m_sink;
    QElapsedTimer m_clock;
    qint64 m_durationMs = 0;
    bool m_playing = false;
    bool m_silent = true;
};

// The PCM in the given format: sample type, channel count and rate converted
// (channels by copying or mixing, rate by linear interpolation). Empty when
// the format has a sample type this cannot write.
QByteArray pcmForFormat(const DecodedSound& pcm, const QAudioFormat& format);

// Decodes the file; nullptr when it is not a readable AIFF or WAV sound.
std::shared_ptr<Sound> openQtSound(const QString& path);

} // namespace zub
