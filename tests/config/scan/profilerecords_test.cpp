// The records a part profile is drawn from: a TFM scan's pairs of an
// element with itself, every other scan's own records.

#include "config/scan/beamrecordtable.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "fixedbeamssolver.h"

#include "../scanfixture.h"

#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

// Each scan goes into a configuration named by the caller, so several cases can run in one test
// without sharing probes or scans.
class ProfileRecordsTest : public ScanFixture
{
protected:
    // A TFM scan of three elements in a configuration of its own.
    ScanConfig *tfmScan(const QString &configuration)
    {
        ScanList *list = addConfiguration(configuration);
        {
            // The lock covers the two probe writes and is released at the end of this block,
            // before the scan is appended.
            ParamLocker locker;
            hmi::param::Param *probe = list->parentParam()->child(QStringLiteral("probes"))->child(QStringLiteral("A"));
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
            static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(3u);
        }
        ScanConfig *scan = appendScan<TfmScan>(list)->scanParameters();
        ParamLocker locker;
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot
        // stand in a function that returns a pointer.
        EXPECT_EQ(scan->element()->child(QStringLiteral("usableElementCountTx"))->variantValue().toInt(), 3);
        return scan;
    }

    FixedBeamsSolver solver;
    // Declared after the solver whose address it takes, so it is destroyed first and the pointer
    // never outlives its target.
    ScopedRayPathSolver installed{&solver};
};

// With three elements, the pair of element i with itself is record i * (3 + 1), so nine records
// give 0, 4 and 8. With five records, index 8 lies past the end and is left out, leaving 0 and 4.
TEST_F(ProfileRecordsTest, aTfmScanDrawsItsProfileFromThePairsOfAnElementWithItself)
{
    struct Case
    {
        const char *name;
        int records;
        std::vector<double> positions;
    } cases[] = {
        {"three by three pairs", 9, {0, 4, 8}},
        {"a table short of its last pairs", 5, {0, 4}},
    };
    for (const Case &c : cases) {
        // Set before the scan exists, so that its records are made with this case's count.
        solver.setBeamCount(c.records);
        ScanConfig *scan = tfmScan(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        auto *table = dynamic_cast<BeamRecordTable *>(scan->beamRecords());
        ASSERT_TRUE(table) << c.name;
        const BeamRecords diagonal = table->profileRecords();
        // Fatal, because the loop below indexes the expected positions by the size of the
        // diagonal.
        ASSERT_EQ(diagonal.size(), int(c.positions.size())) << c.name;
        for (int i = 0; i < diagonal.size(); ++i)
            EXPECT_EQ(diagonal[i].transmit.position(), c.positions[i]) << c.name << " " << i;
    }
}

TEST_F(ProfileRecordsTest, otherScansDrawTheirProfileFromEveryRecord)
{
    solver.setBeamCount(9);
    ScanConfig *tfm = tfmScan(QStringLiteral("tfm"));
    auto *table = dynamic_cast<BeamRecordTable *>(tfm->beamRecords());
    ASSERT_TRUE(table);

    // With computedFlagB set (the sub-sampling choice at 0) the profile is
    // drawn from every record.
    {
        ParamLocker locker;
        // A choice takes its value as an unsigned number.
        ASSERT_TRUE(
            static_cast<Leaf *>(tfm->element()->child(QStringLiteral("subSamplingSelector")))->setValueFromVariant(0u));
    }
    EXPECT_EQ(table->profileRecords().size(), 9);

    ScanConfig *beam = appendScan<BeamScan>()->scanParameters();
    auto *beamTable = dynamic_cast<BeamRecordTable *>(beam->beamRecords());
    const BeamRecords own = beamTable->profileRecords();
    ParamLocker locker;
    // Equal data pointers show that both lists use one storage; a mere comparison of contents
    // would also accept a copy.
    EXPECT_EQ(own.constData(), beamTable->records().constData()) << "other kinds share the table's records";
}

} // namespace
