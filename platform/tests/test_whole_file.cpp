// A file is replaced whole or not at all: whatever step fails (the disk
// fills at the first byte or the last, the sync to disk fails, the name is
// taken by a folder), the earlier file stays as it was and nothing is left
// beside it.

#include "FileSizeLimit.h"
#include "platform/WholeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zub {
namespace {

class WholeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("the file"));
    }

    QByteArray contents() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
    QString path;
};

QByteArray text(int size)
{
    QByteArray bytes;
    for (int i = 0; bytes.size() < size; ++i)
        bytes += "<fav=" + QByteArray::number(100000 + i % 900000) + "000000000000042>\n";
    bytes.truncate(size);
    return bytes;
}

TEST_F(WholeFile, WritesAndReplacesExactlyTheBytes)
{
    EXPECT_TRUE(writeFileWhole(path, text(100)));
    EXPECT_EQ(contents(), text(100));
    EXPECT_TRUE(writeFileWhole(path, text(70000)));
    EXPECT_EQ(contents(), text(70000));
    EXPECT_TRUE(writeFileWhole(path, QByteArray()));
    EXPECT_EQ(contents(), QByteArray());
    EXPECT_EQ(entries(), QStringList { "the file" });
}

TEST_F(WholeFile, AFullDiskAtAnyByteLeavesTheEarlierFileWhole)
{
    const QByteArray earlier = text(3000);
    ASSERT_TRUE(writeFileWhole(path, earlier));
    // Smaller and larger than a write buffer; the disk full at the first
    // byte, in the middle and at the very last one.
    for (const int size : { 10, 3000, 5000, 70000 }) {
        for (const rlim_t room : { rlim_t(0), rlim_t(1), rlim_t(size / 2), rlim_t(size - 1) }) {
            bool written = true;
            {
                test::FileSizeLimit full(room);
                ASSERT_TRUE(full.ok());
                written = writeFileWhole(path, text(size));
            }
            EXPECT_FALSE(written) << size << " bytes with room for " << room;
            EXPECT_EQ(contents(), earlier) << size << " bytes with room for " << room;
            EXPECT_EQ(entries(), QStringList { "the file" }) << size << " bytes with room for " << room;
        }
    }
    // Exactly enough room is enough.
    {
        test::FileSizeLimit full(5000);
        ASSERT_TRUE(full.ok());
        EXPECT_TRUE(writeFileWhole(path, text(5000)));
    }
    EXPECT_EQ(contents(), text(5000));
}

TEST_F(WholeFile, AFailingSyncLeavesTheEarlierFileWhole)
{
    ASSERT_TRUE(writeFileWhole(path, text(300)));
    int syncs = 0;
    EXPECT_FALSE(writeFileWhole(path, text(500), [&syncs](int fd) {
        ++syncs;
        EXPECT_GE(fd, 0);
        return false;
    }));
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(contents(), text(300));
    EXPECT_EQ(entries(), QStringList { "the file" });
}

TEST_F(WholeFile, ANameThatCannotBeWrittenFails)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("the file")));
    EXPECT_FALSE(writeFileWhole(path, text(10)));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_FALSE(writeFileWhole(dir.filePath(QStringLiteral("no folder/file")), text(10)));
    EXPECT_FALSE(writeFileWhole(QString(), text(10)));
    EXPECT_EQ(entries(), QStringList { "the file" });
}

} // namespace
} // namespace zub
