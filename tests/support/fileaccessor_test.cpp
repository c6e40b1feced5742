/*
 * Exercises FileAccessor on files in a temporary folder and checks results, remembered file names
 * and the codes of the HExceptions it throws. In these tests code 3 means that the path could not
 * be opened, and code 5 that reading or writing failed after that. Files are mostly prepared and
 * inspected through plain Qt calls, so that the accessor is not checked against itself alone. The
 * write tests also look at the folder's entries, since a failed write must keep the old file and
 * leave no temporary one behind.
 */
#include "support/fileaccessor.h"
#include "support/hexception.h"

#include "common/filesizelimit.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

class FileAccessorTest : public testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    static void writeFile(const QString &p, const QByteArray &bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray readFile(const QString &p)
    {
        QFile f(p);
        // The marker keeps a file that cannot be opened apart from an empty one in a comparison.
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<unreadable>");
        return f.readAll();
    }
    // The entries of the test folder (to see left-over temporary files).
    QStringList entries() const
    {
        // Hidden entries are listed too, so a temporary file whose name starts with a dot would
        // show up.
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_dir;
    FileAccessor m_accessor;
};

// The code of the HException that code throws; 0 when it throws none.
int thrownCode(const std::function<void()> &code, QString *message = nullptr)
{
    // Exceptions of other types are not caught here and fail the test. When nothing is thrown,
    // message keeps its old value.
    try {
        code();
    } catch (const HException &e) {
        if (message)
            *message = e.message();
        return e.code();
    }
    return 0;
}

} // namespace

TEST_F(FileAccessorTest, readOfDirectoryIsCodeThree)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    QString message;
    EXPECT_EQ(thrownCode([&] { m_accessor.readAll(path(QStringLiteral("sub"))); }, &message), 3);
    EXPECT_TRUE(message.contains(path(QStringLiteral("sub")))) << qPrintable(message);
    // A directory exists but does not count as a readable file, so the two queries must differ
    // here.
    EXPECT_FALSE(m_accessor.isReadableFile(path(QStringLiteral("sub"))));
    EXPECT_TRUE(m_accessor.exists(path(QStringLiteral("sub"))));
}

TEST_F(FileAccessorTest, readOfMissingFileIsCodeThree)
{
    EXPECT_EQ(thrownCode([&] { m_accessor.readAll(path(QStringLiteral("missing.xml"))); }), 3);
    EXPECT_FALSE(m_accessor.exists(path(QStringLiteral("missing.xml"))));
    EXPECT_FALSE(m_accessor.isReadableFile(path(QStringLiteral("missing.xml"))));
}

TEST_F(FileAccessorTest, emptyFileGivesEmptyArray)
{
    writeFile(path(QStringLiteral("empty")), QByteArray());
    EXPECT_TRUE(m_accessor.isReadableFile(path(QStringLiteral("empty"))));
    const QByteArray bytes = m_accessor.readAll(path(QStringLiteral("empty")));
    EXPECT_TRUE(bytes.isEmpty());
    // The accessor remembers the name after the read is done; open later relies on this.
    EXPECT_EQ(m_accessor.fileName(), path(QStringLiteral("empty")));
}

TEST_F(FileAccessorTest, writeThenReadBack)
{
    QByteArray data;
    // 7 and 256 have no common factor, so every 256 steps run through all byte values, zero and
    // line breaks included. A write that ends at a zero byte or translates line ends would be
    // noticed.
    for (int i = 0; i < 100000; ++i)
        data.append(char(i * 7));
    m_accessor.writeAll(path(QStringLiteral("prefs.xml")), data);
    EXPECT_EQ(m_accessor.fileName(), path(QStringLiteral("prefs.xml")));
    EXPECT_EQ(m_accessor.readAll(path(QStringLiteral("prefs.xml"))), data);
    EXPECT_EQ(entries(), QStringList(QStringLiteral("prefs.xml"))); // no temporary left
}

TEST_F(FileAccessorTest, writeReplacesLongerContent)
{
    writeFile(path(QStringLiteral("f")), QByteArray(5000, 'o'));
    // 3 bytes over 5000: a write that did not cut the old content would leave 4997 bytes of it
    // behind.
    m_accessor.writeAll(path(QStringLiteral("f")), QByteArray("new"));
    EXPECT_EQ(readFile(path(QStringLiteral("f"))), QByteArray("new"));
}

TEST_F(FileAccessorTest, writingEmptyArrayLeavesFileEmpty)
{
    writeFile(path(QStringLiteral("f")), QByteArray("old content"));
    // An empty array is content like any other: the file is emptied, not removed or left alone.
    m_accessor.writeAll(path(QStringLiteral("f")), QByteArray());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("f"))));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("f"))).size(), 0);
    EXPECT_TRUE(m_accessor.readAll(path(QStringLiteral("f"))).isEmpty());
}

TEST_F(FileAccessorTest, writeIntoMissingDirectoryIsCodeThree)
{
    // Several levels are missing, and writeAll creates none of them.
    const QString target = path(QStringLiteral("no/such/dir/file.xml"));
    QString message;
    EXPECT_EQ(thrownCode([&] { m_accessor.writeAll(target, QByteArray("x")); }, &message), 3);
    EXPECT_TRUE(message.contains(target)) << qPrintable(message);
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(FileAccessorTest, writeOntoDirectoryIsCodeThreeAndKeepsIt)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    EXPECT_EQ(thrownCode([&] { m_accessor.writeAll(path(QStringLiteral("sub")), QByteArray("x")); }), 3);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("sub"))).isDir());
}

TEST_F(FileAccessorTest, removeOfMissingFileIsFalse)
{
    // A missing file is an ordinary result of remove and raises no exception, but its name is
    // remembered all the same.
    EXPECT_FALSE(m_accessor.remove(path(QStringLiteral("missing"))));
    EXPECT_EQ(m_accessor.fileName(), path(QStringLiteral("missing")));
}

TEST_F(FileAccessorTest, removeOfExistingFileIsTrue)
{
    writeFile(path(QStringLiteral("f")), QByteArray("x"));
    EXPECT_TRUE(m_accessor.remove(path(QStringLiteral("f"))));
    EXPECT_FALSE(m_accessor.exists(path(QStringLiteral("f"))));
}

TEST_F(FileAccessorTest, openUsesTheLastName)
{
    writeFile(path(QStringLiteral("f")), QByteArray("abc"));
    EXPECT_EQ(m_accessor.readAll(path(QStringLiteral("f"))), QByteArray("abc"));
    // open takes no name and uses the one that readAll was given last.
    EXPECT_NO_THROW(m_accessor.open(QIODevice::ReadOnly));
    EXPECT_NO_THROW(m_accessor.open(QIODevice::ReadWrite)); // reopens in the new mode

    // The named operations close what open() left open.
    EXPECT_FALSE(m_accessor.remove(path(QStringLiteral("gone"))));
    QString message;
    EXPECT_EQ(thrownCode([&] { m_accessor.open(QIODevice::ReadOnly); }, &message), 3);
    EXPECT_TRUE(message.contains(path(QStringLiteral("gone")))) << qPrintable(message);
    // A named call works again after the failed open and brings its own name with it.
    EXPECT_EQ(m_accessor.readAll(path(QStringLiteral("f"))), QByteArray("abc"));
}

TEST_F(FileAccessorTest, failedWriteKeepsOldContentAndIsCodeFive)
{
    // Tests run as root, where permission bits do not stop writes; a file
    // size limit does: writes beyond it fail with EFBIG.
    const QString target = path(QStringLiteral("user.utprobe"));
    const QByteArray old("the user's old probe file");
    writeFile(target, old);
    // 1 MiB, far beyond the limit of 4096 set below, so the write has to fail on the way.
    const QByteArray big(1 << 20, 'n');
    // Declared outside the block, because the checks run after the limit has ended with it.
    int code = 0;
    QString message;
    {
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        // The failure is caught inside the block, so the limit is still in force while the
        // accessor discards its temporary file.
        code = thrownCode([&] { m_accessor.writeAll(target, big); }, &message);
    }
    EXPECT_EQ(code, 5);
    // The system's reason with the file's name, before the call stack of an
    // internal error.
    const QString said =
        QStringLiteral("Error writing file %1: %2\n").arg(target, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_TRUE(message.startsWith(said)) << qPrintable(message);
    // The old bytes are whole, so the failed write did not touch the target itself.
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(entries(), QStringList(QStringLiteral("user.utprobe"))); // temporary discarded

    // Without the limit the same write succeeds.
    m_accessor.writeAll(target, big);
    EXPECT_EQ(readFile(target), big);
}

TEST_F(FileAccessorTest, failedFirstWriteCreatesNoFile)
{
    const QString target = path(QStringLiteral("new.xml"));
    int code = 0;
    {
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.ok());
        code = thrownCode([&] { m_accessor.writeAll(target, QByteArray(100000, 'z')); });
    }
    EXPECT_EQ(code, 5);
    EXPECT_FALSE(QFileInfo::exists(target));
    // Covers both the target and any temporary file, hidden ones included.
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(FileAccessorTest, failedReadIsCodeFive)
{
    // /proc/self/mem is a readable regular file whose read at offset 0 fails
    // (nothing is mapped there): a read error after a successful open.
    const QString mem = QStringLiteral("/proc/self/mem");
    if (!m_accessor.isReadableFile(mem))
        GTEST_SKIP() << "/proc/self/mem not available";
    QString message;
    EXPECT_EQ(thrownCode([&] { m_accessor.readAll(mem); }, &message), 5);
    // Just the beginning is compared; the rest of the message is left open.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error reading file"))) << qPrintable(message);
}
