#pragma once
// Small sound files written with libsndfile for the decoding and playback tests.

#include <QByteArray>
#include <QString>

#include <sndfile.h>

#include <cstdint>
#include <vector>

namespace zub::test {

// Sample i of a fixture: a ramp that differs per channel, so order and
// interleaving show in the decoded data.
inline std::int16_t fixtureSample(std::int64_t frame, int channel)
{
    return std::int16_t(((frame * 37 + channel * 1000) % 20000) - 10000);
}

// Writes `frames` frames in the given libsndfile format; false on failure.
inline bool writeFixture(const QString& path, int format, int rate, int channels, std::int64_t frames)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<short> data(std::size_t(frames * channels));
    for (std::int64_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            data[std::size_t(f * channels + c)] = fixtureSample(f, c);
    const bool ok = sf_writef_short(file, data.data(), frames) == frames;
    sf_close(file);
    return ok;
}

} // namespace zub::test
