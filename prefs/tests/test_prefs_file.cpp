// What may stand where the preferences file should be: only a regular file
// of a sane size is read; nothing there is no file; anything else is a file
// the program keeps away from, and nothing blocks.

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

// Two valid lines, used as the content of every readable case.
const QByteArray kLines("<sounds>\n<URLs>\n");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

using Kind = zub::PrefsFileKind;

// The limit the table's cases use.
constexpr qint64 kLimit = 4096;

// One table row: how to put something at the path, and the kind and bytes readPrefsFile must
// report for it.
struct PrefsFileCase {
    const char* name;
    // Puts something at `path` in the folder `dir`.
    std::function<void(const QString& dir, const QString& path)> make;
    Kind kind;
    QByteArray read;
};

// Lets gtest print a row by its name instead of its function and bytes.
void PrintTo(const PrefsFileCase& c, std::ostream* os) { *os << c.name; }

class PrefsFileKinds : public ::testing::TestWithParam<PrefsFileCase> {};

TEST_P(PrefsFileKinds, OnlyARegularFileOfASaneSizeIsRead)
{
    // A fresh temporary folder for each row, so no row sees another row's file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs"));
    GetParam().make(dir.path(), path);
    const zub::PrefsFileRead got = zub::readPrefsFile(path, kLimit);
    EXPECT_EQ(got.kind, GetParam().kind);
    EXPECT_EQ(got.bytes, GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Table, PrefsFileKinds, ::testing::Values(
    PrefsFileCase{"regular", [](const QString&, const QString& p) { writeFile(p, kLines); }, Kind::Read, kLines},
    PrefsFileCase{"empty", [](const QString&, const QString& p) { writeFile(p, {}); }, Kind::Read, QByteArray()},
    PrefsFileCase{"atTheLimit", [](const QString&, const QString& p) {
                      // Exactly kLimit bytes is still read whole. One byte more, in the next row,
                      // is TooLarge and returns no bytes.
                      writeFile(p, QByteArray(kLimit, 'x')); },
                  Kind::Read, QByteArray(kLimit, 'x')},
    PrefsFileCase{"oversized", [](const QString&, const QString& p) {
                      writeFile(p, QByteArray(kLimit + 1, 'x')); }, Kind::TooLarge, {}},
    PrefsFileCase{"linkToRegular", [](const QString& d, const QString& p) {
                      writeFile(d + QStringLiteral("/real"), kLines);
                      // A link to a regular file is followed and read like the file itself.
                      ASSERT_TRUE(QFile::link(d + QStringLiteral("/real"), p)); }, Kind::Read, kLines},
    PrefsFileCase{"missing", [](const QString&, const QString&) {}, Kind::Missing, {}},
    PrefsFileCase{"fifo", [](const QString&, const QString& p) {
                      // Opening a FIFO with no writer for reading blocks, so this row also checks
                      // that the read returns. The result must be NotAFile.
                      ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, Kind::NotAFile, {}},
    PrefsFileCase{"linkToFifo", [](const QString& d, const QString& p) {
                      ASSERT_EQ(::mkfifo(QFile::encodeName(d + QStringLiteral("/pipe")).constData(), 0600), 0);
                      ASSERT_TRUE(QFile::link(d + QStringLiteral("/pipe"), p)); }, Kind::NotAFile, {}},
    PrefsFileCase{"linkToDevZero", [](const QString&, const QString& p) {
                      // A link to /dev/zero, a device that never runs out of bytes, is NotAFile
                      // rather than being read up to any limit.
                      ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); }, Kind::NotAFile, {}},
    PrefsFileCase{"directory", [](const QString&, const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); },
                  Kind::NotAFile, {}},
    PrefsFileCase{"danglingLink", [](const QString& d, const QString& p) {
                      // A link that points nowhere counts as Missing, the same as no entry at all,
                      // not as NotAFile.
                      ASSERT_TRUE(QFile::link(d + QStringLiteral("/nowhere"), p)); }, Kind::Missing, {}}),
    [](const ::testing::TestParamInfo<PrefsFileCase>& info) { return std::string(info.param.name); });

} // namespace
