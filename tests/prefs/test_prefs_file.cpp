// What may stand where the preferences file should be: only a regular file
// of a sane size is read; anything else is no file, and nothing blocks.

#include "prefs/PrefsFileBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace {

// Ordinary preferences text, read both directly and through a symbolic link.
const QByteArray kLines("<sounds>\n<URLs>\n");

// A failed ASSERT returns only from this helper. The size check catches a short write that would
// leave the file smaller than the case expects.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct PrefsFileCase {
    const char* name;
    // Puts something at `path` in the folder `dir`.
    std::function<void(const QString& dir, const QString& path)> make;
    // The bytes readPrefsFile must return, or nullopt where the path counts as no file. An empty
    // regular file gives an empty array, not nullopt.
    std::optional<QByteArray> read;
};

// gtest uses this to name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const PrefsFileCase& c, std::ostream* os) { *os << c.name; }

class PrefsFileKinds : public ::testing::TestWithParam<PrefsFileCase> {};

TEST_P(PrefsFileKinds, OnlyARegularFileOfASaneSizeIsRead)
{
    // The directory and everything made in it, links and FIFOs included, go away when the test
    // ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs"));
    GetParam().make(dir.path(), path);
    EXPECT_EQ(zub::readPrefsFile(path), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Table, PrefsFileKinds, ::testing::Values(
    PrefsFileCase{"regular", [](const QString&, const QString& p) { writeFile(p, kLines); }, kLines},
    PrefsFileCase{"empty", [](const QString&, const QString& p) { writeFile(p, {}); }, QByteArray()},
    PrefsFileCase{"atTheLimit", [](const QString&, const QString& p) {
                      // The limit is inclusive: kMaxPrefsFileBytes bytes are read in full, and one
                      // byte more reads as no file.
                      writeFile(p, QByteArray(zub::kMaxPrefsFileBytes, 'x')); },
                  QByteArray(zub::kMaxPrefsFileBytes, 'x')},
    PrefsFileCase{"oversized", [](const QString&, const QString& p) {
                      writeFile(p, QByteArray(zub::kMaxPrefsFileBytes + 1, 'x')); }, std::nullopt},
    PrefsFileCase{"linkToRegular", [](const QString& d, const QString& p) {
                      writeFile(d + QStringLiteral("/real"), kLines);
                      ASSERT_TRUE(QFile::link(d + QStringLiteral("/real"), p)); }, kLines},
    PrefsFileCase{"missing", [](const QString&, const QString&) {}, std::nullopt},
    PrefsFileCase{"fifo", [](const QString&, const QString& p) {
                      // Opening a FIFO that has no writer for reading blocks. This case passes
                      // only if readPrefsFile returns without waiting for one.
                      ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, std::nullopt},
    PrefsFileCase{"linkToFifo", [](const QString& d, const QString& p) {
                      ASSERT_EQ(::mkfifo(QFile::encodeName(d + QStringLiteral("/pipe")).constData(), 0600), 0);
                      ASSERT_TRUE(QFile::link(d + QStringLiteral("/pipe"), p)); }, std::nullopt},
    PrefsFileCase{"linkToDevZero", [](const QString&, const QString& p) {
                      // /dev/zero is a character device that never ends, so reading it to its end
                      // would never finish.
                      ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); }, std::nullopt},
    PrefsFileCase{"directory", [](const QString&, const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); },
                  std::nullopt},
    PrefsFileCase{"danglingLink", [](const QString& d, const QString& p) {
                      // The link names a path that does not exist.
                      ASSERT_TRUE(QFile::link(d + QStringLiteral("/nowhere"), p)); }, std::nullopt}),
    [](const ::testing::TestParamInfo<PrefsFileCase>& info) { return std::string(info.param.name); });

} // namespace
