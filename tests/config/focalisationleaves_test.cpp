// The focalisation and the wedge-delay gate mode of an extended scan: which
// codes each scan takes, the refusals worded, the defaults and the resets
// when what they watch changes, and the editability under an imported
// sequence.

#include "config/extendedscan/focalisationleaves.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "common/paramtreefixture.h"

#include <set>

namespace {

using hmi::param::ParamLocker;

// A scan whose answers the test sets.
class TestScan final : public ExtendedScanContext
{
public:
    // These starting values describe a scan of kind 0 without a probe pair, curved part or
    // imported sequence. Each test gets a fresh fixture and so a fresh scan; what one test sets
    // never reaches the next.
    int kind = 0;
    bool pair = false;
    bool curvedFlag = false;
    bool imported = false;
    bool partCurved = false;
    bool roofed = false;

    int computedScanKind() const override { return kind; }
    bool hasProbePair() const override { return pair; }
    bool curvedPartFlag() const override { return curvedFlag; }
    bool hasImportedSequence() const override { return imported; }
    bool isPartCurved() const override { return partCurved; }
    bool probeWedgesAreRoofed() const override { return roofed; }
    // The calibrations' members, which these leaves do not read.
    hmi::param::Leaf *startPathLeaf() const override { return nullptr; }
    hmi::param::Leaf *stopPathLeaf() const override { return nullptr; }
    hmi::param::Leaf *beamCountLeaf() const override { return nullptr; }
    hmi::param::Leaf *curvedPartFlagLeaf() const override { return nullptr; }
    hmi::param::Leaf *referenceAmplitudeLeaf() const override { return nullptr; }
    hmi::param::Leaf *soundVelocityLeaf() const override { return nullptr; }
    hmi::param::Param *beamGeometryTable() const override { return nullptr; }
    bool beamGeometry(BeamGeometryList *) const override { return false; }
    int tfmBeamCount() const override { return 0; }
    double partRadius() const override { return 0.0; }
    bool wedgeMeasurementInputs(WedgeMeasurementInputs *) const override { return false; }
};

class FocalisationLeavesTest : public ParamTreeTest
{
protected:
    // Asks about every code from -1 to 6, not just the expected ones, so that a code wrongly
    // accepted shows up as an extra member of the set. It only asks, so the leaf keeps its value.
    std::set<int> acceptedCodes(const FileBoundChoiceLeaf &leaf) const
    {
        std::set<int> codes;
        for (int code = -1; code <= 6; ++code) {
            if (leaf.accept(SixWayChoiceB(code)))
                codes.insert(code);
        }
        return codes;
    }

    // The leaves are given its address, so a field changed here counts at the next question put to
    // them. Stored values move only when a watched leaf changes.
    TestScan scan;
};

// Default and accepted codes are checked apart because the default need not be among the accepted
// ones: kind 1 with the curved flag starts at 2 but takes only 1, 4 and 5. A probe pair removes 5,
// as the first two cases show for kind 0.
TEST_F(FocalisationLeavesTest, eachScanTakesTheCodesOfItsKindPairAndCurvedFlag)
{
    struct Case
    {
        int kind;
        bool pair;
        bool curvedFlag;
        int defaultCode;
        std::set<int> accepted;
    };
    const Case cases[] = {
        {0, false, false, 1, {1, 2, 3, 5}}, {0, true, false, 1, {1, 2, 3}},    {1, false, false, 2, {2, 5}},
        {6, false, false, 2, {2, 5}},       {6, true, false, 2, {2}},          {0, false, true, 1, {1, 4, 5}},
        {1, false, true, 2, {1, 4, 5}},     {2, false, true, 1, {1, 2, 3, 5}}, // the curved flag counts for kinds 0, 1
                                                                               // and 6 only
    };
    for (const Case &c : cases) {
        // The scan is set before the leaf exists, so that the default is the one of this case
        // whenever the leaf works it out.
        scan.kind = c.kind;
        scan.pair = c.pair;
        scan.curvedFlag = c.curvedFlag;
        ParamLocker locker;
        // The leaf goes before the locker at the end of each turn, which frees its name under the
        // root for the next case.
        FileBoundChoiceLeaf leaf(root(), QStringLiteral("focalisation"), &scan);
        EXPECT_EQ(int(leaf.value()), c.defaultCode) << c.kind << c.pair << c.curvedFlag;
        EXPECT_EQ(acceptedCodes(leaf), c.accepted) << c.kind << c.pair << c.curvedFlag;
    }
}

TEST_F(FocalisationLeavesTest, codesThreeAndFourAreRefusedInWordsOfTheirOwn)
{
    struct Case
    {
        bool curvedFlag;
        int code;
        const char *words;
    };
    const Case cases[] = {
        {true, 3, "cannot be used on a curved part"},
        {false, 4, "needs a curved part"},
    };
    for (const Case &c : cases) {
        scan.curvedFlag = c.curvedFlag;
        ParamLocker locker;
        FileBoundChoiceLeaf leaf(root(), QStringLiteral("focalisation"), &scan);
        // Setting stores even a code that accept() refuses; the refusal comes when isValid() is
        // asked.
        leaf.setValue(SixWayChoiceB(c.code));
        QString message = QStringLiteral("Error: ");
        EXPECT_FALSE(leaf.isValid(&message)) << c.code;
        EXPECT_TRUE(message.startsWith(QStringLiteral("Error: "))) << "the reason is appended";
        EXPECT_TRUE(message.contains(QLatin1String(c.words))) << message.toStdString();
        EXPECT_TRUE(message.contains(leaf.path())) << message.toStdString();
        // Withdraws the refused code while the locker still holds, so that it is not left pending
        // for the end of the transaction.
        leaf.reject();
    }
    // A code that no rule words goes to the generic check.
    ParamLocker locker;
    scan.curvedFlag = false;
    FileBoundChoiceLeaf leaf(root(), QStringLiteral("focalisation"), &scan);
    leaf.setValue(SixWayChoiceB(0));
    QString message = QStringLiteral("");
    EXPECT_FALSE(leaf.isValid(&message));
    EXPECT_FALSE(message.isEmpty());
    leaf.reject();
}

TEST_F(FocalisationLeavesTest, aCodeNoLongerAllowedFallsBackToTheDefaultOfThatMoment)
{
    ParamLocker locker;
    // This leaf serves as a mere trigger: its value has no bearing on the codes, but a change of
    // it makes the focalisation check its own code again.
    hmi::param::BoolValueLeaf watched(root(), QStringLiteral("kind"));
    FileBoundChoiceLeaf leaf(root(), QStringLiteral("focalisation"), &scan);
    leaf.watch(&watched);
    leaf.setValue(SixWayChoiceB(3));
    // Changing the scan alone tells the leaf nothing. The code 3 is replaced by 2, the default of
    // kind 1, once the watched value changes.
    scan.kind = 1; // 3 is not a code of kind 1
    watched.setValue(true);
    EXPECT_EQ(int(leaf.value()), 2);
    leaf.setValue(SixWayChoiceB(5));
    scan.pair = true;
    watched.setValue(false);
    EXPECT_EQ(int(leaf.value()), 2) << "a probe pair refuses 5";
    // The stamp is taken while the leaf holds 2, which kind 1 accepts with or without a pair, so
    // the next trigger finds nothing to replace.
    const quint64 stamp = leaf.modificationStamp();
    scan.pair = false;
    watched.setValue(true);
    EXPECT_EQ(leaf.modificationStamp(), stamp) << "an allowed code stays and stores nothing";
    EXPECT_FALSE(leaf.setValue(SixWayChoiceB(2))) << "the same code twice stores once";
}

TEST_F(FocalisationLeavesTest, anImportedSequenceFixesTheFocalisation)
{
    ParamLocker locker;
    FileBoundChoiceLeaf leaf(root(), QStringLiteral("focalisation"), &scan);
    EXPECT_TRUE(leaf.isEditable());
    // No watched leaf is needed here, since editability is asked of the scan each time and not
    // stored.
    scan.imported = true;
    EXPECT_FALSE(leaf.isEditable());
}

TEST_F(FocalisationLeavesTest, wedgeDelayGateModeRefusesDepthOnACurvedPart)
{
    ParamLocker locker;
    hmi::param::BoolValueLeaf geometry(root(), QStringLiteral("partGeometry"));
    WedgeDelayGateModeLeaf mode(root(), QStringLiteral("wedgeDelayGateMode"), &scan);
    mode.watch(&geometry);
    EXPECT_EQ(int(mode.value()), 1);
    EXPECT_TRUE(mode.accept(ThreeWayChoiceR(0)));
    mode.setValue(ThreeWayChoiceR(0));
    // accept() follows the curved part at once, while the stored 0 stays until the watched
    // geometry changes and then gives way to 1.
    scan.partCurved = true;
    EXPECT_FALSE(mode.accept(ThreeWayChoiceR(0)));
    EXPECT_TRUE(mode.accept(ThreeWayChoiceR(2)));
    geometry.setValue(true);
    EXPECT_EQ(int(mode.value()), 1) << "the part became curved";
    mode.setValue(ThreeWayChoiceR(2));
    // The part is still curved; flipping the geometry only makes the mode check itself again, and
    // it finds 2 allowed.
    geometry.setValue(false);
    EXPECT_EQ(int(mode.value()), 2) << "the other depth code stays";
}

} // namespace
