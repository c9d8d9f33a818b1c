#pragma once
// Decoding of the program's sound clips (AIFF or WAV, told by content, so
// files without an extension open too) into plain 16-bit PCM.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace zub {

struct DecodedSound {
    std::vector<std::int16_t> samples; // interleaved, channels per frame
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0;
    double duration = 0.0; // seconds

    bool isValid() const { return frames > 0 && sampleRate > 0 && channels > 0; }
};

// Longest clip kept; anything past it is cut off rather than loaded.
inline constexpr int kMaxSoundSeconds = 600;

// A missing, empty, unreadable or non-AIFF/WAV file gives an invalid result.
DecodedSound decodeSoundFile(const QString& path);
DecodedSound decodeSoundBytes(const QByteArray& bytes);

} // namespace zub
