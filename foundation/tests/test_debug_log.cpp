// What may stand where the debug log should be: only a regular file is
// replaced and only a missing one created; a link's target is never
// touched, and a FIFO never holds up the start.

#include "foundation/DebugLog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace {

// The bytes handed to writeLogFile; each check compares the whole file against them.
const QByteArray kStamp("2026-12-14 09:30:05\n");
// The content of a file that the log must leave untouched.
const QByteArray kOther("someone else's file\n");

// An absent or unreadable file yields a marker text, so it never equals any expected content.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed open or a short write is recorded as a fatal failure and ends this helper.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct LogCase {
    const char* name;
    // Puts something at `path` in the folder `dir`.
    std::function<void(const QString& dir, const QString& path)> make;
    // What writeLogFile is expected to return for this case.
    bool written;
    // Checks the folder afterwards.
    std::function<void(const QString& dir, const QString& path)> check;
};

// Names the case in failure messages, since its function objects cannot be printed.
void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class DebugLogKinds : public ::testing::TestWithParam<LogCase> {};

TEST_P(DebugLogKinds, WritesOnlyARegularOrNewFile)
{
    // Each case gets a fresh temporary folder, removed afterwards, so no case sees another's
    // files.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZUB_log.txt"));
    GetParam().make(dir.path(), path);
    // Setup, write and check run in this order, so the check sees the folder as the write left it.
    EXPECT_EQ(zub::writeLogFile(path, kStamp), GetParam().written);
    GetParam().check(dir.path(), path);
}

// Case names become test names, so a failure reads, for example, as the fifo instance of
// Table/DebugLogKinds.
INSTANTIATE_TEST_SUITE_P(Table, DebugLogKinds, ::testing::Values(
    LogCase{"new", [](const QString&, const QString&) {}, true,
            [](const QString&, const QString& p) { EXPECT_EQ(contents(p), kStamp); }},
    LogCase{"regularLongerIsReplaced", [](const QString&, const QString& p) {
                // 500 bytes against a shorter stamp: equality afterwards shows that the old file
                // was truncated, not just overwritten at its start.
                writeFile(p, QByteArray(500, 'x')); }, true,
            [](const QString&, const QString& p) { EXPECT_EQ(contents(p), kStamp); }},
    LogCase{"linkToAFile", [](const QString& d, const QString& p) {
                writeFile(d + QStringLiteral("/target"), kOther);
                // The log name links to a file with other content; afterwards the target must keep
                // that content and the link must still be a link.
                ASSERT_TRUE(QFile::link(d + QStringLiteral("/target"), p)); }, false,
            [](const QString& d, const QString& p) {
                EXPECT_EQ(contents(d + QStringLiteral("/target")), kOther);
                EXPECT_TRUE(QFileInfo(p).isSymLink()); }},
    LogCase{"danglingLink", [](const QString& d, const QString& p) {
                // A link to a name that does not exist: writing through it would create that file.
                ASSERT_TRUE(QFile::link(d + QStringLiteral("/created"), p)); }, false,
            [](const QString& d, const QString&) {
                EXPECT_FALSE(QFileInfo::exists(d + QStringLiteral("/created"))); }},
    LogCase{"fifo", [](const QString&, const QString& p) {
                // Opening a FIFO for writing waits for a reader, so the case only finishes if the
                // write never opened it; lstat then confirms the FIFO is still there.
                ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, false,
            [](const QString&, const QString& p) {
                struct stat st {};
                ASSERT_EQ(::lstat(QFile::encodeName(p).constData(), &st), 0);
                EXPECT_TRUE(S_ISFIFO(st.st_mode)); }},
    LogCase{"directory", [](const QString&, const QString& p) { ASSERT_TRUE(QDir().mkpath(p)); }, false,
            [](const QString&, const QString& p) { EXPECT_TRUE(QFileInfo(p).isDir()); }},
    LogCase{"linkToDevNull", [](const QString&, const QString& p) {
                // A link to the null device must stay a link and not be written through.
                ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), p)); }, false,
            [](const QString&, const QString& p) { EXPECT_TRUE(QFileInfo(p).isSymLink()); }}),
    [](const ::testing::TestParamInfo<LogCase>& info) { return std::string(info.param.name); });

} // namespace
