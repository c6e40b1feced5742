// The records a part profile is drawn from: a TFM scan's pairs of an
// element with itself, every other scan's own records.

#include "config/scan/beamrecordtable.h"
#include "config/scanconfig.h"
#include "config/scantypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "fixedbeamssolver.h"

#include "../scanfixture.h"

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

class ProfileRecordsTest : public ScanFixture
{
protected:
    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
};

TEST_F(ProfileRecordsTest, aTfmScanDrawsItsProfileFromThePairsOfAnElementWithItself)
{
    ScanList *tfmScans = addConfiguration(QStringLiteral("tfm"));
    {
        ParamLocker locker;
        hmi::param::Param *probe = tfmScans->parentParam()->child(QStringLiteral("probes"))->child(QStringLiteral("A"));
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim2")))->setValueFromVariant(1u);
        static_cast<Leaf *>(probe->child(QStringLiteral("nbElementsDim1")))->setValueFromVariant(3u);
    }
    solver.setBeamCount(9);
    ScanConfig *tfm = appendScan<TfmScan>(tfmScans)->scanParameters();
    {
        ParamLocker locker;
        ASSERT_EQ(tfm->element()->child(QStringLiteral("usableElementCountTx"))->variantValue().toInt(), 3);
    }
    auto *table = dynamic_cast<BeamRecordTable *>(tfm->beamRecords());
    ASSERT_TRUE(table);
    BeamRecords diagonal = table->profileRecords();
    ASSERT_EQ(diagonal.size(), 3);
    const double positions[] = {0, 4, 8};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(diagonal[i].transmit.position(), positions[i]) << i;

    // With computedFlagB set (the sub-sampling choice at 0) the profile is
    // drawn from every record.
    {
        ParamLocker locker;
        // A choice takes its value as an unsigned number.
        ASSERT_TRUE(static_cast<Leaf *>(tfm->element()->child(QStringLiteral("subSamplingSelector")))
                        ->setValueFromVariant(0u));
    }
    EXPECT_EQ(table->profileRecords().size(), 9);

    ScanConfig *beam = appendScan<BeamScan>()->scanParameters();
    auto *beamTable = dynamic_cast<BeamRecordTable *>(beam->beamRecords());
    const BeamRecords own = beamTable->profileRecords();
    ParamLocker locker;
    EXPECT_EQ(own.constData(), beamTable->records().constData()) << "other kinds share the table's records";
}

} // namespace
