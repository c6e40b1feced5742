// A single ESBT law file as a focal-law source: read over a file path, as
// the importer checks a file, or over the content a configuration keeps, it
// gives the same laws; an absent file is empty text, a malformed one is
// refused naming the file.

#include "compute/laws/devicesource.h"
#include "compute/laws/esbtlawsource.h"
#include "compute/laws/focallawset.h"
#include "compute/laws/readalltext.h"

#include "config/scan/esbtlawset.h"
#include "config/scan/sequencelaw.h"

#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"

#include "common/paramtreefixture.h"
#include "config/scan/esbtthreelaws.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Feeds the same bytes to an EsbtLawSource along two routes, a file in a temporary folder and a
// BlobNode in the parameter tree, and compares what comes out. The fixture's helpers make either
// form; the folder and the tree must outlive the sources that read from them. The tests follow the
// data from the raw text through read(0) and lawAt(0) to timing tables and law records, and finish
// with input that throws EsbtFormatError.
class EsbtLawSourceTest : public ParamTreeTest
{
protected:
    // The QFile closes when it goes out of scope at the return, so the bytes are on disk before a
    // source opens the path.
    QString written(const QByteArray &bytes)
    {
        const QString path = folder.filePath(QStringLiteral("laws%1.txt").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    BlobNode *stored(const QByteArray &bytes)
    {
        // The lock lasts until the return and so covers both the creation of the node and the
        // setting of its data.
        hmi::param::ParamLocker locker;
        auto *node = new BlobNode(root(), QStringLiteral("content%1").arg(++files));
        node->setData(bytes);
        return node;
    }

    QTemporaryDir folder;
    // Files and nodes share this counter, so a test that writes a file and then stores content
    // gets laws1.txt and content2, and no name comes twice.
    int files = 0;
};

TEST_F(EsbtLawSourceTest, allTheTextIsTrimmedUpToItsFirstNulAndAnAbsentFileIsEmpty)
{
    EXPECT_TRUE(readAllText(FileDeviceSource(folder.filePath(QStringLiteral("absent.txt")))).isEmpty());
    // The length must be given, because a plain literal would end at its NUL: 14 bytes before it,
    // the NUL and the 5 of "after" make 20.
    const QByteArray bytes("  ESBT 5.2 1\n\t\0after", 20);
    EXPECT_EQ(readAllText(FileDeviceSource(written(bytes))), QStringLiteral("ESBT 5.2 1"));
    EXPECT_EQ(readAllText(StoredDeviceSource(stored(bytes))), QStringLiteral("ESBT 5.2 1"));
}

TEST_F(EsbtLawSourceTest, aFilePathAndTheStoredContentGiveTheSameLaws)
{
    const EsbtLawSource overFile(written(esbtThreeLaws()));
    const EsbtLawSource overContent(stored(esbtThreeLaws()));
    const std::unique_ptr<FocalLawSet> fromFile = overFile.read(0);
    const std::unique_ptr<FocalLawSet> fromContent = overContent.read(0);
    ASSERT_EQ(fromFile->lawCount(), 3);
    EXPECT_EQ(fromContent->lawCount(), 3);
    EXPECT_EQ(overFile.sequenceCount(), 1);
    EXPECT_EQ(fromFile->firstTransmitElement(), 0);
    // Indices count from 0, so element 3 of the file is index 2 here.
    EXPECT_EQ(fromFile->lastTransmitElement(), 2);
    EXPECT_EQ(fromFile->lastReceiveElement(), 3);
    EXPECT_EQ(fromFile->maxTransmitElements(), 2);
    const LawTimingTables tables = fromFile->timingTables(4, 4);
    const LawTimingTables again = fromContent->timingTables(4, 4);
    ASSERT_EQ(tables.size(), 3);
    ASSERT_EQ(again.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tables.at(i).transmitShift, again.at(i).transmitShift);
        EXPECT_EQ(tables.at(i).receiveShift, again.at(i).receiveShift);
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(tables.at(i).transmit.at(e).value, again.at(i).transmit.at(e).value);
            EXPECT_EQ(tables.at(i).receive.at(e).set, again.at(i).receive.at(e).set);
        }
    }
    // The first law fires elements 1 and 3 with delays 10 and 12, and
    // shares its delay offset of 6 between the sides.
    EXPECT_TRUE(tables.at(0).transmit.at(0).set);
    EXPECT_EQ(tables.at(0).transmit.at(0).value, 10);
    EXPECT_FALSE(tables.at(0).transmit.at(1).set);
    EXPECT_EQ(tables.at(0).transmit.at(2).value, 12);
    EXPECT_EQ(tables.at(0).transmitShift + tables.at(0).receiveShift, 6);

    const std::unique_ptr<SequenceLaw> sequence = overContent.lawAt(0);
    EXPECT_EQ(sequence->lawValueE(), 2);
    const LawRecords records = sequence->makeLawRecords(4, 4, false);
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records.at(0).transmit.delays.at(2), 12);
    // The source has one sequence, so 0 is its one valid index.
    EXPECT_THROW(overContent.lawAt(1), EsbtFormatError);
}

TEST_F(EsbtLawSourceTest, aCloneOutlivesItsSourceAndAMalformedFileIsRefusedByName)
{
    // Declared outside the block so that the source is destroyed before the clone is read; a clone
    // that borrowed from its source would fail here.
    std::unique_ptr<FocalLawSource> clone;
    {
        const EsbtLawSource source(written(esbtThreeLaws()));
        clone = source.clone();
    }
    EXPECT_EQ(clone->read(0)->lawCount(), 3);

    // The header announces two laws, but one cut-off record follows.
    const QString path = written("ESBT 5.2 2\n1; 0\n");
    try {
        EsbtLawSource(path).read(0);
        ADD_FAILURE() << "a malformed file is read";
    } catch (const EsbtFormatError &error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).startsWith(path)) << error.what();
    }
    // An absent file has no laws to read.
    EXPECT_THROW(EsbtLawSource(folder.filePath(QStringLiteral("absent.txt"))).read(0), EsbtFormatError);
}

} // namespace
