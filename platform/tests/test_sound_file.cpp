// Decoding AIFF and WAV files, by path and from bytes, and refusing bad ones.

#include "platform/SoundFile.h"
#include "platform/tests/SoundFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace zub;
using zub::test::fixtureSample;
using zub::test::writeFixture;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // Empty bytes come back when the file cannot be opened, so cases with no file, such as missing
    // or folder, still feed decodeSoundBytes.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT inside a void helper returns only from the helper; the test itself carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct GoodCase {
    const char* fileName;
    int format;
    int rate;
    int channels;
    int frames;
};

// PrintTo makes gtest show the file name for a failing case rather than the struct's raw bytes.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.fileName; }

class DecodeGood : public ::testing::TestWithParam<GoodCase> {
protected:
    QTemporaryDir dir;
};

} // namespace

TEST_P(DecodeGood, PathAndBytesGiveTheSamePcm)
{
    const GoodCase c = GetParam();
    const QString path = dir.filePath(c.fileName);
    // The fixture writes samples that fixtureSample can recompute, so decoded values can be
    // checked one by one.
    ASSERT_TRUE(writeFixture(path, c.format, c.rate, c.channels, c.frames));

    const DecodedSound fromPath = decodeSoundFile(path);
    ASSERT_TRUE(fromPath.isValid());
    EXPECT_EQ(fromPath.sampleRate, c.rate);
    EXPECT_EQ(fromPath.channels, c.channels);
    EXPECT_EQ(fromPath.frames, c.frames);
    EXPECT_DOUBLE_EQ(fromPath.duration, double(c.frames) / c.rate);
    ASSERT_EQ(fromPath.samples.size(), std::size_t(c.frames) * std::size_t(c.channels));
    // 16-bit sources come back exactly; wider ones within rounding.
    const int tolerance = (c.format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16 ? 0 : 1;
    // The first, second, middle and last frames are checked, which catches offset errors at the
    // start and truncation at the end.
    for (std::int64_t f : {std::int64_t(0), std::int64_t(1), std::int64_t(c.frames / 2), std::int64_t(c.frames - 1)})
        for (int ch = 0; ch < c.channels; ++ch)
            EXPECT_NEAR(fromPath.samples[std::size_t(f * c.channels + ch)], fixtureSample(f, ch), tolerance)
                << "frame " << f << " channel " << ch;

    // Decoding the same bytes from memory must give exactly the samples and format that the path
    // gave.
    const DecodedSound fromBytes = decodeSoundBytes(readBytes(path));
    EXPECT_EQ(fromBytes.samples, fromPath.samples);
    EXPECT_EQ(fromBytes.sampleRate, fromPath.sampleRate);
    EXPECT_EQ(fromBytes.channels, fromPath.channels);
}

// The cases show that the file name does not decide the format: no extension, an upper-case
// extension, and a .wav name holding AIFF data must all decode.
INSTANTIATE_TEST_SUITE_P(Formats, DecodeGood, ::testing::Values(
    GoodCase{"mono.aif", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1, 4410},
    GoodCase{"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 10000},
    GoodCase{"no_extension", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1, 3000},
    GoodCase{"wav_no_extension", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 800},
    GoodCase{"upper.AIFF", SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 48000, 2, 4800},
    GoodCase{"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 22050, 1, 2205},
    GoodCase{"wrong_extension.wav", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 11025, 1, 1100}),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in test names, so every other
        // character becomes '_'.
        std::string name = info.param.fileName;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

namespace {

struct BadCase {
    const char* label;
    // Makes the file in the folder and returns its path.
    QString (*make)(const QDir& dir);
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.label; }

QString validAiff(const QDir& dir)
{
    const QString path = dir.filePath("valid.aif");
    // writeFixture's result goes unchecked here; the header-cut case that uses this file only
    // needs its first 30 bytes.
    writeFixture(path, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1, 2000);
    return path;
}

QString withBytes(const QDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    writeBytes(path, bytes);
    return path;
}

// Every case must give an invalid result from both the path and the bytes. The cases cover paths
// with nothing readable, content that is not sound, a container tag with nothing after it, a
// truncated header, a well-formed file with zero frames, and a well-formed file in another
// container.
const BadCase kBadCases[] = {
    {"missing", [](const QDir& d) { return d.filePath("nothing_here.aif"); }},
    {"empty path", [](const QDir&) { return QString(); }},
    {"folder", [](const QDir& d) { d.mkdir("sub.aif"); return d.filePath("sub.aif"); }},
    {"empty file", [](const QDir& d) { return withBytes(d, "empty.aif", {}); }},
    {"text", [](const QDir& d) { return withBytes(d, "text.wav", QByteArray("this is not a sound\n").repeated(50)); }},
    {"zero bytes", [](const QDir& d) { return withBytes(d, "zeros", QByteArray(4096, '\0')); }},
    {"bare FORM magic", [](const QDir& d) { return withBytes(d, "magic.aif", QByteArray("FORM\0\0\0\x04" "AIFF", 12)); }},
    {"bare RIFF magic", [](const QDir& d) { return withBytes(d, "magic.wav", QByteArray("RIFF\xff\xff\xff\x7f" "WAVE", 12)); }},
    {"header cut short", [](const QDir& d) { return withBytes(d, "cut.aif", readBytes(validAiff(d)).left(30)); }},
    {"no frames", [](const QDir& d) {
         const QString path = d.filePath("silent.wav");
         // A correct WAV header with zero frames is still refused.
         writeFixture(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0);
         return path; }},
    {"other container (AU)", [](const QDir& d) {
         const QString path = d.filePath("other.au");
         // The AU file is properly written, yet it must be refused, so acceptance depends on the
         // container and not merely on the file being readable.
         writeFixture(path, SF_FORMAT_AU | SF_FORMAT_PCM_16, 22050, 1, 1000);
         return path; }},
};

class DecodeBad : public ::testing::TestWithParam<BadCase> {
protected:
    QTemporaryDir dir;
};

} // namespace

TEST_P(DecodeBad, GivesNothing)
{
    const QString path = GetParam().make(QDir(dir.path()));
    const DecodedSound fromPath = decodeSoundFile(path);
    EXPECT_FALSE(fromPath.isValid());
    EXPECT_TRUE(fromPath.samples.empty());
    // For the missing path and the folder, readBytes gives empty bytes, which must also be
    // refused.
    EXPECT_FALSE(decodeSoundBytes(readBytes(path)).isValid());
}

INSTANTIATE_TEST_SUITE_P(Inputs, DecodeBad, ::testing::ValuesIn(kBadCases),
    [](const auto& info) {
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(DecodeDamaged, DataCutShortKeepsWhatIsThere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.wav");
    ASSERT_TRUE(writeFixture(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 20000));
    const QByteArray whole = readBytes(path);
    // Half the file keeps the header and roughly half the data, so between 0 and 20000 frames are
    // expected, starting from the true first sample.
    const DecodedSound cut = decodeSoundBytes(whole.left(whole.size() / 2));
    ASSERT_TRUE(cut.isValid());
    EXPECT_GT(cut.frames, 0);
    EXPECT_LT(cut.frames, 20000);
    // The clip is mono, so the number of samples equals the number of frames.
    EXPECT_EQ(cut.samples.size(), std::size_t(cut.frames));
    EXPECT_EQ(cut.samples.front(), fixtureSample(0, 0));
}

TEST(DecodeDamaged, HugeClaimedLengthAllocatesOnlyWhatIsRead)
{
    // A WAV header whose data chunk claims nearly 2 GB over 200 real bytes.
    QByteArray wav;
    // Both helpers append the value low byte first.
    auto u32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xff)); };
    auto u16 = [&wav](quint16 v) { wav.append(char(v & 0xff)); wav.append(char(v >> 8)); };
    wav.append("RIFF"); u32(0x7ffffff0); wav.append("WAVE");
    wav.append("fmt "); u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
    wav.append("data"); u32(0x7fffff00);
    // At two bytes per 16-bit mono frame, these 200 real bytes hold 100 frames, the bound checked
    // below.
    wav.append(QByteArray(200, '\x11'));

    const DecodedSound pcm = decodeSoundBytes(wav);
    // The decoder may refuse the file or keep a partial decode; either way, what it allocates must
    // match the bytes actually present.
    if (pcm.isValid()) {
        EXPECT_LE(pcm.frames, 100);
        EXPECT_EQ(pcm.samples.size(), std::size_t(pcm.frames));
    }
}

TEST(DecodeLimits, LongClipIsCutAtTheCap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.aif");
    // A low rate keeps the file small while passing the cap in seconds.
    const int rate = 1000;
    // With rate 1000 the file holds 1000 × (kMaxSoundSeconds + 5) frames, five seconds past the
    // cap.
    ASSERT_TRUE(writeFixture(path, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, rate, 1,
                             std::int64_t(rate) * (kMaxSoundSeconds + 5)));
    const DecodedSound pcm = decodeSoundFile(path);
    ASSERT_TRUE(pcm.isValid());
    // The decoded sound is cut exactly at the cap, both in frames and in seconds.
    EXPECT_EQ(pcm.frames, std::int64_t(rate) * kMaxSoundSeconds);
    EXPECT_DOUBLE_EQ(pcm.duration, kMaxSoundSeconds);
}
