// An ESBT law file imported into a scan of a real configuration, whose
// inspection takes its laws from files imported into each scan: the file's
// laws become the scan's beam and law records, and applying the sequence
// gives the scan's editable members its element bounds and beam angles.

#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/lawdatafile.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/esbtthreelaws.h"
#include "config/scan/importedsequencenode.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/secondarytfmvalueleaf.h"

#include "param/core/leaf.h"
#include "param/values/blobnode.h"

#include "../inspection/inspectionprofilefixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using namespace inspectiontests;
using hmi::param::Leaf;

// Starts each test with a configuration whose probe is a single row of 16 elements, and with the
// three-law file on disk. Nothing is imported yet: a test calls importLawFile() for the scan it
// works on.
class ScanImportedLawsTest : public InspectionProfileTest
{
protected:
    void SetUp() override
    {
        InspectionProfileTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_lawFile = m_folder.filePath(QStringLiteral("weld.law"));
        QFile file(m_lawFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(esbtThreeLaws());
        file.close();
        m_config = makeRoot(QStringLiteral("E1"));
        ParamLocker locker;
        Param *probe = m_config->probes()->childAt(0);
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(16u);
    }

    ScanKindNode *scanAt(int index) const
    {
        ParamLocker locker;
        // Null when the child is not a ScanKindNode, hence the ASSERT_NE after some of the calls.
        return dynamic_cast<ScanKindNode *>(m_config->scans()->childAt(index));
    }
    ScanKindNode *appendScan(const QString &typeName) const
    {
        {
            // The append has a locker scope of its own, so it is finished before the new scan is
            // looked up. The lookup takes the last child as the new scan, and scanAt() locks again
            // under the locker held here, which relies on lockers nesting.
            ParamLocker locker;
            m_config->scans()->append(typeName);
        }
        ParamLocker locker;
        return scanAt(m_config->scans()->childCount() - 1);
    }
    static Param *member(ScanKindNode *scan, const char *name) { return scan->child(QLatin1String(name)); }

    // As the ESBT import does: the source, the file's bytes and name, the
    // flag; one transaction.
    void importLawFile(ScanKindNode *scan) const
    {
        ParamLocker locker;
        m_config->inspection()->focalLawsSource()->setValue(FocalLawSourceParam::kScanImportedLaws);
        // A failed ASSERT returns from this helper only: the calling test goes on, with neither
        // the file name nor the flag set.
        ASSERT_TRUE(readNodeFromFile(static_cast<BlobNode *>(member(scan, "sequenceBlob")), m_lawFile));
        member(scan, "esbtFilename")->setValueFromVariant(QStringLiteral("weld.law"));
        scan->scanParameters()->sequenceImportedFlag()->setValue(true);
    }
    static int integerOf(ScanKindNode *scan, const char *name)
    {
        ParamLocker locker;
        // The cast is unchecked, so the name must be that of an existing leaf member.
        return static_cast<Leaf *>(member(scan, name))->integerValue();
    }
    int fileModifications() const { return static_cast<TestFileNode *>(m_file)->modifications; }

    // Owns the law file: the folder is removed with the fixture, so the path in m_lawFile holds
    // for the whole test.
    QTemporaryDir m_folder;
    QString m_lawFile;
    ConfigRoot *m_config = nullptr;
};

TEST_F(ScanImportedLawsTest, anImportedEsbtFileGivesTheScanItsLaws)
{
    ScanKindNode *scan = scanAt(0);
    ASSERT_NE(scan, nullptr);
    importLawFile(scan);
    // Taken only now, after the locker inside importLawFile() has gone, so the checks see the scan
    // as its finished transaction left it.
    ParamLocker locker;
    EXPECT_EQ(m_config->inspection()->focalLawsSource()->value(), FocalLawSourceParam::kScanImportedLaws);
    ASSERT_TRUE(scan->scanParameters()->hasImportedSequence()) << "the import was committed";
    ImportedSequenceNode *sequence = scan->scanParameters()->importedSequence();
    const BeamRecords beams = sequence->records();
    QString message = QStringLiteral("");
    EXPECT_TRUE(sequence->isValid(&message)) << message.toStdString();
    ASSERT_EQ(beams.size(), 3) << "one beam per law";
    const BeamRecordHalf &transmit = beams.first().transmit;
    const BeamRecordHalf &receive = beams.first().receive;
    ASSERT_EQ(transmit.elements.size(), 16) << "one entry per element of the probe";
    // The first law fires elements 1 and 3 and receives on 2 and 4. Counted from zero these are 0
    // and 2, and 1 and 3, the bounds that the sequence and the scan report.
    const bool fires[] = {true, false, true, false};
    const bool receives[] = {false, true, false, true};
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(transmit.elements.at(e).isUsed(), fires[e]) << "element " << e + 1;
        EXPECT_EQ(receive.elements.at(e).isUsed(), receives[e]) << "element " << e + 1;
    }
    // In the order of the laws in the file. The order matters: the first and the last angle become
    // a beam scan's start and stop angles.
    const double angles[] = {-30.0, 0.0, 30.0};
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(beams.at(i).receive.further[2], angles[i]) << "the refracted angle of law " << i + 1;
    // Element 2 does not fire in the first law and element 3 does not receive in it, so these two
    // lines fail if the first law's elements are repeated for every beam.
    EXPECT_TRUE(beams.at(1).transmit.elements.at(1).isUsed());
    EXPECT_TRUE(beams.at(2).receive.elements.at(2).isUsed());
    const LawRecords laws = sequence->lawRecords();
    ASSERT_EQ(laws.size(), 3);
    // Delays are indexed by element, like the beam records: index 2 is an element that fires in
    // the first law and index 3 one that receives.
    EXPECT_EQ(laws.first().transmit.delays.at(2), 12);
    EXPECT_EQ(laws.first().receive.delays.at(3), 22);
    EXPECT_EQ(laws.first().transmit.shift, 3);
    EXPECT_EQ(laws.first().receive.shift, 3);
    // Bounds count from zero and span the elements between them: index 2, on which the third law
    // receives, lies inside 1 to 3.
    EXPECT_EQ(sequence->firstElementRx(), 1);
    EXPECT_EQ(sequence->lastElementRx(), 3);
}

// Kind 0 takes the angles of the first and the last beam, kind 1 the first
// beam's angle and the fired element count, kind 4 only the bounds (the
// fired element count of the others follows the bounds by its own rule).
TEST_F(ScanImportedLawsTest, applyingTheSequenceGivesTheScanItsBoundsAndAngles)
{
    const struct
    {
        const char *what;
        QString typeName;
        // -1 leaves the fired element count unchecked for that kind.
        int activatedElements;
    } cases[] = {{"a beam scan", BeamScan::typeName(), -1},
                 // Two fired, of the three elements each side's bounds span.
                 {"a secondary TFM scan", SecondaryTfmScan::typeName(), 2},
                 {"a TFM scan", TfmScan::typeName(), -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a scan of its own, so bounds or angles applied in an earlier case cannot
        // make a later one pass.
        ScanKindNode *scan = appendScan(c.typeName);
        ASSERT_NE(scan, nullptr);
        importLawFile(scan);
        // Read after the import, which changes members itself, so that a higher count further down
        // comes from applying the sequence.
        const int modifiedBefore = fileModifications();
        {
            ParamLocker locker;
            scan->applyImportedSequence();
        }
        // First and last transmitting element, then first and last receiving one, in the order of
        // the names below. They are the same for every kind, since all the scans import the same
        // file.
        const int expectedBounds[] = {0, 2, 1, 3};
        const char *boundNames[] = {"firstActiveElementTx", "lastActiveElementTx", "firstActiveElementRx",
                                    "lastActiveElementRx"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(integerOf(scan, boundNames[i]), expectedBounds[i]) << boundNames[i];
        if (c.activatedElements >= 0) {
            EXPECT_EQ(integerOf(scan, "activatedElements"), c.activatedElements);
        }
        ParamLocker locker;
        ScanConfig *parameters = scan->scanParameters();
        // The class of the parameters picks the checks. A cast that fails skips its block, so a
        // case that matches neither class rests on its bounds alone.
        if (auto *beamScan = dynamic_cast<BeamScanParams *>(parameters)) {
            EXPECT_DOUBLE_EQ(beamScan->startAngle()->value(), -30.0);
            EXPECT_DOUBLE_EQ(beamScan->stopAngleUser()->value(), 30.0);
            EXPECT_GT(fileModifications(), modifiedBefore) << "the angles changed";
        }
        if (auto *secondary = dynamic_cast<SecondaryTfmScanParams *>(parameters)) {
            // The first of the file's three angles, -30, 0 and 30.
            EXPECT_DOUBLE_EQ(secondary->secondaryValue()->value(), -30.0);
        }
    }
}

// The first application brings the scan to the sequence's values and is not measured. The second
// one must then leave four things alone: the scan's stamp, the file's modification count, and the
// change signals of one angle and one bound.
TEST_F(ScanImportedLawsTest, applyingTheSameSequenceAgainChangesNothing)
{
    ScanKindNode *scan = scanAt(0);
    importLawFile(scan);
    {
        ParamLocker locker;
        scan->applyImportedSequence();
    }
    const int modifiedBefore = fileModifications();
    quint64 stampBefore = 0;
    {
        ParamLocker locker;
        stampBefore = scan->modificationStamp(true);
    }
    // An unchecked cast: the configuration's first scan has to be a beam scan.
    auto *beamScan = static_cast<BeamScanParams *>(scan->scanParameters());
    // The spies are created after the first application, whose signals would otherwise be counted
    // as well.
    QSignalSpy startChanged(beamScan->startAngle(), &Param::nodeChanged);
    QSignalSpy boundChanged(member(scan, "lastActiveElementRx"), &Param::nodeChanged);
    {
        // The locker's scope ends before the counts are read, so a signal sent on its release is
        // counted too.
        ParamLocker locker;
        scan->applyImportedSequence();
    }
    ParamLocker locker;
    EXPECT_EQ(scan->modificationStamp(true), stampBefore);
    EXPECT_EQ(fileModifications(), modifiedBefore);
    EXPECT_EQ(startChanged.count(), 0);
    EXPECT_EQ(boundChanged.count(), 0);
}

} // namespace
