// Data files of older format versions keyed the frames of an encoded
// acquisition by their order; loading one keys them by encoder grid cell,
// marks the file and writes it back once, whole or not at all.
#include "filefixture.h"

#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/filesizelimit.h"
#include "common/loggedtext.h"

#include "document/frames/testframes.h"

#include <QFileInfo>
#include <QSet>
#include <QtEndian>

#include <functional>
#include <vector>

namespace {

namespace Keys = DocumentPropertyKeys;
using hmi::param::ParamLocker;

// A frame as a test wants it stored: the key it is filed under and the position its header
// carries. Key and position are independent, which lets a test file frames by order or by grid
// cell.
struct RecordedFrame
{
    qint64 key;
    qint32 scanMicrometres;
    qint32 indexMicrometres;
    // The default gives a usable header; the test of unusable headers puts 0 and 9 here.
    quint32 groupCount = 1;
};

// Equal input gives equal bytes, so a test can build the frame again and compare it with the one
// read from the store. The group count is written over the four bytes at offset 4, in
// little-endian order.
QByteArray olderFrameBytes(const RecordedFrame &frame)
{
    QByteArray bytes = testframes::codedFrame({{0, 1, 4}}, frame.scanMicrometres, frame.indexMicrometres);
    qToLittleEndian<quint32>(frame.groupCount, bytes.data() + 4);
    return bytes;
}

// A failed assertion leaves this function but not its caller. The caller holds the ParamLocker.
void setEncoded(FileNode *file, bool encoded)
{
    EncodersConfig *encoders = file->configRoot()->encoders();
    encoders->setup()->setValue(FourWayChoiceK(encoded ? 1 : 0));
    ASSERT_EQ(encoders->isEncoded(), encoded);
}

// record writes an older data file, the test opens it, and keysOf and gridKey tell which keys the
// frames have and which they should have. Comparing file bytes before and after shows whether the
// open wrote anything.
class FrameRekeyingTest : public FileFixture
{
protected:
    // A data file of the format version with the frames under their keys,
    // recorded by a configuration encoded or not, its encoders shaped further
    // when asked.
    QString record(int formatVersion, bool encoded, const std::vector<RecordedFrame> &frames,
                   const std::function<void(EncodersConfig *)> &shape = {})
    {
        const QString path = pathOf(QStringLiteral("older.utdata"));
        ParamLocker locker;
        FileNode *file = editedFile();
        setEncoded(file, encoded);
        // The encoders are shaped before the store is opened and written, so that the saved
        // configuration describes the grid the test expects.
        if (shape)
            shape(file->configRoot()->encoders());
        file->openExportStore(path);
        for (const RecordedFrame &frame : frames)
            file->secondaryFrameStore()->writeFrame(frame.key, olderFrameBytes(frame));
        file->writeExportStore();
        // The older version is set after writeExportStore, so that nothing written by that call
        // can replace it.
        file->secondaryFrameStore()->setProperty(Keys::formatVersion(), qint64(formatVersion));
        file->secondaryFrameStore()->close();
        fileList()->remove(file);
        return path;
    }

    // Sets are compared because the order in which the store lists its frames does not matter
    // here.
    static QSet<qint64> keysOf(const FrameStore &store)
    {
        const QList<qint64> keys = store.frameKeys();
        return QSet<qint64>(keys.begin(), keys.end());
    }

    static QSet<qint64> keysOf(const std::vector<RecordedFrame> &frames)
    {
        QSet<qint64> keys;
        for (const RecordedFrame &frame : frames)
            keys.insert(frame.key);
        return keys;
    }

    // The header holds micrometres and the grid is asked in millimetres: 2000 becomes 2.0. The
    // cell depends on the encoders of the file passed in, so that file must hold the configuration
    // the frames were recorded with.
    static qint64 gridKey(FileNode *file, const RecordedFrame &frame)
    {
        return file->configRoot()->encoders()->gridIndexOf(frame.scanMicrometres / 1000.0,
                                                           frame.indexMicrometres / 1000.0);
    }

    // A second store reads the flag from the disk, not from the open node. A file without the
    // property counts as not marked.
    static bool rekeyedFlagInFile(const QString &path)
    {
        FrameStore stored(path, FrameStore::OpenReadOnly);
        return stored.property(Keys::framesRekeyed(), false).toBool();
    }

    // Frames at 0, 2 and 4 mm along the scan axis, keyed by their order.
    const std::vector<RecordedFrame> m_inOrder{{0, 0, 0}, {1, 2000, 0}, {2, 4000, 0}};
};

TEST_F(FrameRekeyingTest, anOlderEncodedFileIsKeyedByGridCellAndWrittenBackOnce)
{
    const QString path = record(2, true, m_inOrder);
    std::string warnings;
    FileNode *file = nullptr;
    warnings = loggedText(3, [&] { file = fileList()->openFile(path); });
    ASSERT_NE(file, nullptr);
    EXPECT_NE(warnings.find("older.utdata"), std::string::npos) << "the warning names the file";

    ParamLocker locker;
    FrameStore *store = file->frameStore();
    QSet<qint64> expected;
    for (const RecordedFrame &frame : m_inOrder) {
        expected.insert(gridKey(file, frame));
        EXPECT_EQ(store->readFrame(gridKey(file, frame)), olderFrameBytes(frame)) << frame.scanMicrometres;
    }
    // If the grid cells happened to be 0, 1 and 2, the checks on the keys would pass without any
    // frame having moved.
    ASSERT_NE(expected, keysOf(m_inOrder)) << "the fixture must move the frames";
    EXPECT_EQ(keysOf(*store), expected);
    EXPECT_TRUE(store->isOpen());
    EXPECT_TRUE(store->isWritable());
    EXPECT_TRUE(rekeyedFlagInFile(path));
    // folderEntries lists hidden files too, so a leftover copy with a hidden name would also show.
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("older.utdata")}) << "no copy is left beside the file";

    // The bytes are taken after the write-back; the second load has to recognise the mark and
    // leave both keys and file alone.
    const QByteArray written = fileBytes(path);
    warnings = loggedText(3, [&] { file->load(path); });
    EXPECT_EQ(warnings.find("keyed anew"), std::string::npos) << "a marked file is not keyed again";
    EXPECT_EQ(keysOf(*file->frameStore()), expected);
    fileList()->remove(file);
    EXPECT_EQ(fileBytes(path), written) << "loading it again changes nothing";
}

TEST_F(FrameRekeyingTest, filesThatNeedNoKeyingAreLeftAlone)
{
    struct Case
    {
        const char *name;
        int formatVersion;
        bool encoded;
    };
    // The first two cases are encoded and are left alone for their version alone. The third is
    // older but has no encoders, so its frames keep their order as key.
    const Case cases[] = {
        {"the current format", int(Keys::kFormatVersion), true},
        {"format 5", 5, true},
        {"format 4 without encoders", 4, false},
    };
    for (const Case &c : cases) {
        const QString path = record(c.formatVersion, c.encoded, m_inOrder);
        const QByteArray before = fileBytes(path);
        FileNode *file = fileList()->openFile(path);
        ASSERT_NE(file, nullptr) << c.name;
        {
            ParamLocker locker;
            EXPECT_EQ(keysOf(*file->frameStore()), keysOf(m_inOrder)) << c.name;
            fileList()->remove(file);
        }
        // The node is removed before the comparison, so a write on closing would be noticed as
        // well.
        EXPECT_EQ(fileBytes(path), before) << c.name;
        QFile::remove(path);
    }
}

// The first two frames both lie at 2 mm and so share a cell: three stored frames become two. Which
// of the two survives is left open.
TEST_F(FrameRekeyingTest, framesOfOneCellKeepOneOfThem)
{
    const std::vector<RecordedFrame> frames{{0, 2000, 0}, {1, 2000, 0}, {2, 4000, 0}};
    FileNode *file = fileList()->openFile(record(3, true, frames));
    ParamLocker locker;
    EXPECT_EQ(file->frameStore()->frameCount(), 2);
    EXPECT_EQ(keysOf(*file->frameStore()), (QSet<qint64>{gridKey(file, frames[0]), gridKey(file, frames[2])}));
}

TEST_F(FrameRekeyingTest, framesOfCellsFarApartKeepKeysOfTheirOwn)
{
    // Ten million positions and one along the scan axis: 430 steps of 5 mm
    // along the index axis lie 4 300 000 430 cells on, which in 32 bits would
    // be the cell 5 033 134 of the first row.
    const std::vector<RecordedFrame> frames{{0, 0, 2150000}, {1, 50331340, 0}};
    const QString path = record(3, true, frames, [](EncodersConfig *encoders) {
        encoders->scanAxis()->step()->setValue(0.01);
        encoders->scanAxis()->distance()->setValue(100000.0);
    });
    FileNode *file = fileList()->openFile(path);
    ParamLocker locker;
    // 100000 mm in steps of 0.01 mm are 10 000 000 steps, and the starting position makes one
    // more.
    ASSERT_EQ(file->configRoot()->encoders()->scanAxis()->positionCountValue(), 10000001);
    ASSERT_EQ(file->configRoot()->encoders()->indexAxis()->stepValue(), 5.0);
    EXPECT_EQ(file->frameStore()->frameCount(), 2);
    // 2150 mm are 430 index steps, and 430 × 10 000 001 = 4 300 000 430. Less 2^32 that is 5 033
    // 134, the very cell of the second frame at 50331.34 mm, so keys cut to 32 bits would merge
    // the two frames.
    EXPECT_EQ(keysOf(*file->frameStore()), (QSet<qint64>{Q_INT64_C(4300000430), 5033134}));
}

// Just the middle frame has a bad group count, yet the other two must keep their old keys as well:
// a mix of order keys and cell keys could not be told apart afterwards.
TEST_F(FrameRekeyingTest, aFrameWithoutAUsableHeaderCancelsTheKeying)
{
    for (const quint32 groupCount : {0u, 9u}) {
        std::vector<RecordedFrame> frames = m_inOrder;
        frames[1].groupCount = groupCount;
        const QString path = record(2, true, frames);
        const QByteArray before = fileBytes(path);
        FileNode *file = fileList()->openFile(path);
        ASSERT_NE(file, nullptr) << groupCount;
        {
            ParamLocker locker;
            EXPECT_EQ(keysOf(*file->frameStore()), keysOf(frames)) << groupCount;
            fileList()->remove(file);
        }
        EXPECT_EQ(fileBytes(path), before) << groupCount;
        QFile::remove(path);
    }
}

TEST_F(FrameRekeyingTest, aFrameThatReadsEmptyCancelsTheKeying)
{
    // A damaged name of the record size: the frames read empty.
    const QString path = record(2, true, m_inOrder);
    QByteArray before = fileBytes(path);
    // Spells a Latin-1 name as the file stores it, two bytes a character with the high zero byte
    // first.
    const auto utf16 = [](const char *text) {
        const QString name = QString::fromLatin1(text);
        QByteArray bytes;
        for (const QChar c : name)
            bytes.append('\0').append(char(c.unicode()));
        return bytes;
    };
    // Without this check a name that is not found would leave the file undamaged, and the
    // replacement would do nothing.
    ASSERT_TRUE(before.contains(utf16("frameRecordSize")));
    // Both names have 15 characters, so the file keeps its size and everything behind the name
    // stays in its place.
    before.replace(utf16("frameRecordSize"), utf16("frameRecordSizf"));
    {
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(before);
    }
    {
        FrameStore store(path, FrameStore::OpenReadOnly);
        ASSERT_TRUE(store.readFrame(m_inOrder[1].key).isEmpty()) << "the fixture must hold frames that read empty";
    }
    FileNode *file = fileList()->openFile(path);
    ASSERT_NE(file, nullptr);
    {
        ParamLocker locker;
        EXPECT_EQ(keysOf(*file->frameStore()), keysOf(m_inOrder)) << "no frame leaves the index";
        fileList()->remove(file);
    }
    EXPECT_EQ(fileBytes(path), before);
}

// The file is of an old version and encoded, but its keys are right from the start: no warning, no
// write and therefore no mark in the file.
TEST_F(FrameRekeyingTest, framesKeyedByGridCellAlreadyAreReleasedUnchanged)
{
    std::vector<RecordedFrame> frames = m_inOrder;
    {
        // A temporary node with the same encoder setup as the one record uses supplies the cells.
        // It is removed before record adds its own.
        ParamLocker locker;
        FileNode *probe = editedFile();
        setEncoded(probe, true);
        for (RecordedFrame &frame : frames)
            frame.key = gridKey(probe, frame);
        fileList()->remove(probe);
    }
    const QString path = record(2, true, frames);
    const QByteArray before = fileBytes(path);
    FileNode *file = nullptr;
    const std::string warnings = loggedText(3, [&] { file = fileList()->openFile(path); });
    EXPECT_EQ(warnings.find("keyed anew"), std::string::npos);
    {
        ParamLocker locker;
        EXPECT_EQ(keysOf(*file->frameStore()), keysOf(frames));
        fileList()->remove(file);
    }
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(FrameRekeyingTest, aFileOpenedReadOnlyIsKeyedInMemoryOnly)
{
    const QString path = record(2, true, m_inOrder);
    const QByteArray before = fileBytes(path);
    ParamLocker locker;
    auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    // The second argument opens the file for reading only: the keys change in the store in memory
    // while the file keeps the old ones.
    loggedText(3, [&] { file->load(path, true); });
    QSet<qint64> expected;
    for (const RecordedFrame &frame : m_inOrder)
        expected.insert(gridKey(file, frame));
    EXPECT_EQ(keysOf(*file->frameStore()), expected);
    fileList()->remove(file);
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(FrameRekeyingTest, aWriteBackThatFailsLeavesTheFileAsItWas)
{
    const QString path = record(2, true, m_inOrder);
    const QByteArray before = fileBytes(path);
    FileNode *file = nullptr;
    // The limit ends with this scope, so it covers the open and its write-back but not the checks
    // below.
    std::string warnings;
    {
        // The copy cannot grow beyond half of the file.
        FileSizeLimit limit(rlim_t(before.size() / 2));
        ASSERT_TRUE(limit.ok());
        warnings = loggedText(3, [&] { file = fileList()->openFile(path); });
    }
    ASSERT_NE(file, nullptr) << "the file still opens";
    EXPECT_NE(warnings.find("not written back"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("older.utdata"), std::string::npos) << "the warning names the file";
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("older.utdata")}) << "the copy is removed";
    ParamLocker locker;
    QSet<qint64> expected;
    for (const RecordedFrame &frame : m_inOrder)
        expected.insert(gridKey(file, frame));
    EXPECT_EQ(keysOf(*file->frameStore()), expected) << "the frames are keyed anew in memory";
    // With the limit lifted a later write could succeed, so the store must not count the new keys
    // as a pending change.
    EXPECT_FALSE(file->frameStore()->isModified()) << "nothing is written later either";
}

} // namespace
