/*
 * Decodes AIFF and WAV clips with libsndfile into interleaved 16-bit samples, either from a path
 * or from bytes held in memory. The in-memory route feeds libsndfile through read-only virtual I/O
 * callbacks over a MemoryStream. Both routes hand the open handle to readAll, which checks the
 * header, reads fixed-size chunks up to kMaxSoundSeconds and fills in the result. Every failure
 * gives a default DecodedSound whose isValid() is false.
 */
#include "platform/SoundFile.h"

#include <QFile>
#include <QFileInfo>

#include <sndfile.h>

#include <algorithm>

namespace zub {

namespace {

// Rates and channel counts outside these bounds come only from broken headers.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 8;
constexpr sf_count_t kChunkFrames = 4096;

// Only the container type in the masked high bits is checked; the sample encoding is left to
// libsndfile, which converts it to shorts when reading.
bool acceptedContainer(int format)
{
    const int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_AIFF || major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX;
}

// Reads the whole stream in chunks and grows the buffer only by what was
// read: the header's frame count can claim far more than the file holds.
DecodedSound readAll(SNDFILE* file, const SF_INFO& info)
{
    DecodedSound out;
    if (!acceptedContainer(info.format) || info.channels < 1 || info.channels > kMaxChannels
        || info.samplerate < kMinRate || info.samplerate > kMaxRate)
        return out;

    // Cap on the frames kept: at 44100 Hz this is 44100 × 600 = 26,460,000 frames, and reading
    // stops there even if the file goes on.
    const std::int64_t maxFrames = std::int64_t(info.samplerate) * kMaxSoundSeconds;

    // One chunk holds kChunkFrames frames of every channel, for example 4096 × 2 = 8192 shorts for
    // stereo.
    std::vector<short> chunk(std::size_t(kChunkFrames) * std::size_t(info.channels));
    std::int64_t total = 0;
    while (total < maxFrames) {
        const sf_count_t want = std::min<sf_count_t>(kChunkFrames, maxFrames - total);
        const sf_count_t got = sf_readf_short(file, chunk.data(), want);
        // Zero or less ends the loop, whether at the true end or on a read error, and what was
        // read so far is kept.
        if (got <= 0)
            break;
        out.samples.insert(out.samples.end(), chunk.begin(),
                           chunk.begin() + std::ptrdiff_t(got) * info.channels);
        total += got;
    }
    // A header that opens but yields no frames gives an invalid result with every field left at
    // zero.
    if (total == 0) {
        out.samples.clear();
        return out;
    }
    out.samples.shrink_to_fit();
    out.sampleRate = info.samplerate;
    out.channels = info.channels;
    out.frames = total;
    // For example, 88200 frames at 44100 Hz give 2.0 seconds.
    out.duration = double(total) / double(info.samplerate);
    return out;
}

// A cursor over borrowed bytes. The array must outlive the libsndfile handle, which
// decodeSoundBytes keeps by closing the handle before it returns.
struct MemoryStream {
    const QByteArray* bytes;
    sf_count_t pos = 0;
};

sf_count_t memLength(void* user)
{
    return static_cast<MemoryStream*>(user)->bytes->size();
}

sf_count_t memSeek(sf_count_t offset, int whence, void* user)
{
    auto* s = static_cast<MemoryStream*>(user);
    const sf_count_t size = s->bytes->size();
    sf_count_t base = 0;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = s->pos; break;
    case SEEK_END: base = size; break;
    // An unknown whence is refused with -1, as is a target before the start.
    default: return -1;
    }
    const sf_count_t target = base + offset;
    if (target < 0)
        return -1;
    // Seeking past the end is allowed, as with a file; reads there give nothing.
    s->pos = target;
    return s->pos;
}

sf_count_t memRead(void* ptr, sf_count_t count, void* user)
{
    auto* s = static_cast<MemoryStream*>(user);
    const sf_count_t size = s->bytes->size();
    if (count <= 0 || s->pos >= size)
        return 0;
    // Copies only what is left: with 100 bytes, pos 90 and count 50, n is 10 and pos becomes 100.
    const sf_count_t n = std::min(count, size - s->pos);
    std::copy_n(s->bytes->constData() + s->pos, n, static_cast<char*>(ptr));
    s->pos += n;
    return n;
}

// The stream is opened for reading only; a write reports that nothing was written.
sf_count_t memWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t memTell(void* user)
{
    return static_cast<MemoryStream*>(user)->pos;
}

} // namespace

DecodedSound decodeSoundFile(const QString& path)
{
    // Only regular files: opening a folder or a pipe would fail or block.
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile() || fi.size() == 0)
        return {};
    SF_INFO info{};
    // encodeName gives the path in the file system's 8-bit encoding, which sf_open expects.
    SNDFILE* file = sf_open(QFile::encodeName(fi.absoluteFilePath()).constData(), SFM_READ, &info);
    if (!file)
        return {};
    DecodedSound out = readAll(file, info);
    // Closed only after readAll, which reads through the handle.
    sf_close(file);
    return out;
}

DecodedSound decodeSoundBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    MemoryStream stream{&bytes};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &stream);
    if (!file)
        return {};
    DecodedSound out = readAll(file, info);
    sf_close(file);
    return out;
}

} // namespace zub
