// The element set of a full-matrix-capture scan: one record per element of
// the transmit range with its place on the receiving probe, the probe's
// element states, the aperture of the scan's code, and the changes that make
// it computed again.

#include "config/fmc/fmcscanparams.h"
#include "config/fmc/ownerboundintnode.h"
#include "config/probe/elementstatenode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/enums/receptionaperture.h"

#include "common/loggederrors.h"

#include "../scanfixture.h"
#include "common/probewedge.h"

#include <cmath>
#include <functional>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// An FMC scan on probe A, a contact probe of 64 elements at a pitch of 0.6.
class FmcAcquisitionGroupTest : public ScanFixture
{
protected:
    // The base set-up comes first, as it provides the probe. The probe's geometry is committed in
    // a transaction of its own before the scan is appended, so the scan starts from 64 elements
    // and not from the default 32.
    void SetUp() override
    {
        ScanFixture::SetUp();
        {
            ParamLocker locker;
            probeA->child(QStringLiteral("nbElementsDim1"))->setValueFromVariant(64);
            probeA->child(QStringLiteral("elementPitchDim1"))->setValueFromVariant(0.6);
            probeA->child(QStringLiteral("elementSizeDim1"))->setValueFromVariant(0.5);
            probeA->child(QStringLiteral("elementOffsetDim1"))->setValueFromVariant(0.0);
        }
        fmc = appendScan<FmcScan>()->scanParameters();
        ParamLocker locker;
        group = fmc->acquisitionSetup();
    }

    // Writes both ends in one transaction, so no half-moved range is ever committed. The ends
    // count from zero and both belong to the range: 10 to 41 gives 41 - 10 + 1 = 32 elements.
    void setRange(int first, int last)
    {
        ParamLocker locker;
        fmc->element()->child(QStringLiteral("firstActiveElementTx"))->setValueFromVariant(first);
        fmc->element()->child(QStringLiteral("lastActiveElementTx"))->setValueFromVariant(last);
    }

    FmcScanParams *fmc = nullptr;
    FmcAcquisitionGroup *group = nullptr;
};

TEST_F(FmcAcquisitionGroupTest, theTransmitRangeGivesOneRecordPerElementCountedFromTheFirst)
{
    setRange(10, 41);
    ParamLocker locker;
    EXPECT_EQ(probeA->child(QStringLiteral("nbElements"))->variantValue().toInt(), 64);
    const TfmElementSet set = group->elementSet();
    ASSERT_EQ(set.size(), 32);
    for (int i = 0; i < 32; ++i) {
        // The index counts within the set and the id on the probe, so record 0 is element 10. The
        // array is 63 * 0.6 + 0.5 = 38.3 long and starts at -19.15; element 10 starts 6.0 further
        // on, at -13.15, and its middle is 0.25 beyond that, at -12.9.
        const TfmElement &element = set.elements().at(i);
        EXPECT_EQ(element.index, i);
        EXPECT_EQ(element.id, 10 + i);
        // The array is 63 pitches and one element long, centred; the record
        // is the middle of the element's face.
        EXPECT_NEAR(element.position.x(), -0.5 * (63 * 0.6 + 0.5) + (10 + i) * 0.6 + 0.25, 1e-9) << i;
        EXPECT_EQ(element.position.y(), 0.0) << "on the part's surface";
    }
    EXPECT_TRUE(set.active().test(0)) << "every element is on by default";
    EXPECT_EQ(set.maximumPairDistance(), 32) << "the widest aperture pairs the whole range";
}

TEST_F(FmcAcquisitionGroupTest, theApertureCodeChoosesTheShareOfTheElementsThatPair)
{
    setRange(10, 41);
    for (int code = 0; code <= 5; ++code) {
        SCOPED_TRACE(code);
        ParamLocker locker;
        fmc->receptionAperture()->setValue(SixWayChoiceC(code));
        // Code 0 pairs an element with itself alone and code 5 pairs the whole range. The codes
        // between read the table of fractions one place lower, so code 1 takes entry 0. The
        // product is rounded up, so a broken share still counts as a whole element.
        const int expected = code == 0 ? 0
            : code == 5                ? 32
                                       : int(std::ceil(32 * FmcAcquisitionGroup::apertureFractions[code - 1]));
        EXPECT_EQ(group->elementSet().maximumPairDistance(), expected);
    }
}

// What the user reads for a code is the share that the code pairs: of 32
// elements, a quarter is 8 elements apart at most.
TEST_F(FmcAcquisitionGroupTest, everyApertureCodeIsLabelledWithTheShareItPairs)
{
    setRange(10, 41);
    // The distances are written out here instead of being taken from the table of fractions, so a
    // change to that table fails this test even though the one above would follow it. Code 4, for
    // example, is 32 * 0.875 = 28.
    const struct
    {
        int code;
        const char *label;
        int pairDistance;
    } cases[] = {
        {0, "Transmitting element only", 0}, {1, "25 % of the elements", 8},    {2, "50 % of the elements", 16},
        {3, "75 % of the elements", 24},     {4, "87.5 % of the elements", 28}, {5, "All elements", 32},
    };
    ParamLocker locker;
    EXPECT_EQ(fmc->receptionAperture()->labelText(), QStringLiteral("Reception aperture"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        fmc->receptionAperture()->setValue(SixWayChoiceC(c.code));
        EXPECT_EQ(fmc->receptionAperture()->valueText(), QLatin1String(c.label));
        EXPECT_EQ(group->elementSet().maximumPairDistance(), c.pairDistance);
    }
}

TEST_F(FmcAcquisitionGroupTest, aTfmScanAlwaysPairsWithTheWidestAperture)
{
    TfmScan *scan = appendScan<TfmScan>(addConfiguration(QStringLiteral("tfm")));
    ParamLocker locker;
    TfmScanParams *tfm = scan->scanParameters();
    // The quarter aperture is set to show that it has no effect: a scan that obeyed it would pair
    // about a quarter of the set, not all of it.
    tfm->receptionAperture()->setValue(QuarterAperture);
    const TfmElementSet set = tfm->acquisitionSetup()->elementSet();
    // Stops on an empty set, for which the comparison below would hold as 0 equals 0.
    ASSERT_GT(set.size(), 0);
    EXPECT_EQ(set.maximumPairDistance(), set.size());
}

TEST_F(FmcAcquisitionGroupTest, theProbesElementStatesAreTheActiveSet)
{
    ParamLocker locker;
    auto *states = static_cast<ProbeConfig *>(probeA)->elementStates();
    states->setElement(3, false);
    // Asked before elementSet, which computes the set and so clears the dirty state.
    EXPECT_TRUE(group->isDirty()) << "a state change computes the set again";
    const TfmElementSet set = group->elementSet();
    EXPECT_FALSE(set.active().test(3));
    // The neighbour stays on, so switching off element 3 neither clears the whole set nor lands
    // one place off.
    EXPECT_TRUE(set.active().test(4));
}

TEST_F(FmcAcquisitionGroupTest, theProbesGeometryFrequencyWedgeAndTheRangeMakeItComputeAgain)
{
    auto *probe = static_cast<ProbeConfig *>(probeA);
    // Run in this order, each in its own transaction, and nothing is taken back between them. The
    // later changes therefore act on a probe that already has the new pitch, the new frequency and
    // the wedge.
    const std::function<void()> changes[] = {
        [&] { probe->child(QStringLiteral("elementPitchDim1"))->setValueFromVariant(0.7); },
        [&] { probe->child(QStringLiteral("frequency"))->setValueFromVariant(2.0e6); },
        [&] { setProbeWedgeClass(probe, WedgeParams::typeName()); },
        [&] { fmc->element()->child(QStringLiteral("firstActiveElementTx"))->setValueFromVariant(1); },
        [&] { fmc->receptionAperture()->setValue(HalfAperture); },
    };
    for (const auto &change : changes) {
        ParamLocker locker;
        // Computes the set first, so that it starts the step as not dirty. Otherwise the state
        // left by the change before would satisfy the check after this one.
        group->elementSet();
        ASSERT_FALSE(group->isDirty());
        change();
        EXPECT_TRUE(group->isDirty());
    }
}

TEST_F(FmcAcquisitionGroupTest, elementsOnAWedgeLieAboveThePart)
{
    // The first half of the array, which the wedge holds above its face.
    setRange(0, 31);
    ParamLocker locker;
    setProbeWedgeClass(static_cast<ProbeConfig *>(probeA), WedgeParams::typeName());
    const TfmElementSet set = group->elementSet();
    ASSERT_EQ(set.size(), 32);
    // Depth grows downwards from the part's surface at 0, so a negative y lies above it. The same
    // probe without a wedge gives exactly 0.
    for (const TfmElement &element : set.elements())
        EXPECT_LT(element.position.y(), 0.0) << element.id;
    EXPECT_GT(set.elements().at(1).position.x(), set.elements().at(0).position.x()) << "along the wedge";
    EXPECT_NE(set.elements().at(1).position.y(), set.elements().at(0).position.y()) << "on the cut face";
}

TEST_F(FmcAcquisitionGroupTest, aRangeBeyondTheReceivingProbeKeepsThePreviousSet)
{
    // Fits probe A, whose last element is 63, and gives 63 - 40 + 1 = 24 records. It lies wholly
    // beyond a probe of 32 elements, whose last is 31.
    setRange(40, 63);
    int before = 0;
    {
        // The set is computed while the range still fits, so there is a previous set to keep when
        // the refresh below fails.
        ParamLocker locker;
        before = group->elementSet().size();
        ASSERT_EQ(before, 24);
    }
    ParamLocker locker;
    // Probe B has the default 32 elements.
    fmc->separateRxProbe()->setValue(true);
    fmc->probeNameRx()->setValue(QStringLiteral("B"));
    // The refresh reports the failure in its result and in the error text, yet the group stays
    // valid and keeps its 24 records. A caller must therefore look at the result or the text, as
    // the validity alone does not tell that the set is old.
    EXPECT_FALSE(group->refresh());
    EXPECT_TRUE(group->isValid()) << "the scan stays editable";
    EXPECT_TRUE(group->errorText().contains(QStringLiteral("acqElementSet"))) << group->errorText().toStdString();
    EXPECT_EQ(group->elements().size(), before);
    // Both changes are rejected while their transaction is still open, in the reverse order of the
    // writes.
    fmc->probeNameRx()->reject();
    fmc->separateRxProbe()->reject();
}

} // namespace
