// An encoder axis: the grid of positions for both cell modes (count, stop,
// first position, step indexes and snapping at the boundaries), the
// distance kept a whole number of steps, the bounds of a disabled axis, the
// refused resolutions, the rules of the reset position and the XML
// upgrades of older axes.
#include "param/catalogue/editflags.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/cellmode.h"
#include "param/enums/enumvaluename.h"

#include "encodersfixture.h"

#include <QDomDocument>

#include <cmath>
#include <limits>

namespace {

using hmi::param::ParamLocker;

class EncoderAxisTest : public EncodersFixture
{
protected:
    void SetUp() override
    {
        EncodersFixture::SetUp();
        setSetup(1);
    }
    EncoderAxisConfig &scan() { return *encoders->scanAxis(); }
    EncoderAxisConfig &index() { return *encoders->indexAxis(); }
};

TEST_F(EncoderAxisTest, gridMapsPositionsToStepsInBothCellModes)
{
    struct Grid
    {
        int cellMode;
        int count;
        double stop;
        double first;
    };
    const Grid grids[] = {{0, 11, 10.0, 0.0}, {1, 10, 10.0, 0.5}};
    struct Case
    {
        int cellMode;
        double position;
        int step;
        double snapped;
    };
    const Case cases[] = {
        {0, 0.0, 0, 0.0}, {0, 0.49, 0, 0.0},   {0, 0.5, 1, 1.0},    {0, -0.5, 0, 0.0},   {0, -0.51, -1, -1.0},
        {0, 3.4, 3, 3.0}, {0, 10.0, 10, 10.0}, {0, 11.0, 11, 11.0}, {1, 0.5, 0, 0.5},    {1, 0.99, 0, 0.5},
        {1, 1.0, 1, 1.5}, {1, 3.4, 3, 3.5},    {1, 9.5, 9, 9.5},    {1, 10.5, 10, 10.5},
    };
    for (const Grid &g : grids) {
        shapeAxis(scan(), 0.0, 1.0, 10.0, g.cellMode);
        EXPECT_EQ(scan().positionCountValue(), g.count) << g.cellMode;
        EXPECT_DOUBLE_EQ(scan().stopValue(), g.stop) << g.cellMode;
        EXPECT_DOUBLE_EQ(scan().firstPositionValue(), g.first) << g.cellMode;
        for (const Case &c : cases) {
            if (c.cellMode != g.cellMode)
                continue;
            EXPECT_EQ(scan().stepIndexAt(c.position), c.step) << c.cellMode << " at " << c.position;
            EXPECT_DOUBLE_EQ(scan().snapToStep(c.position), c.snapped) << c.cellMode << " at " << c.position;
        }
    }
}

TEST_F(EncoderAxisTest, boundsHoldTheFirstAndLastPositionAndNotOneStepBeyond)
{
    shapeAxis(scan(), 0.0, 1.0, 10.0, 0);
    // Half a count beyond either end still lies on the axis.
    const double margin = 0.5 / encoderaxis::kResolution;
    EXPECT_DOUBLE_EQ(scan().lowerBoundValue(), -margin);
    EXPECT_DOUBLE_EQ(scan().upperBoundValue(), 10.0 + margin);
    struct Case
    {
        double position;
        bool inside;
    };
    const Case cases[] = {{0.0, true},
                          {10.0, true},
                          {-margin, true},
                          {10.0 + margin, false},
                          {11.0, false},
                          {-1.0, false},
                          {std::numeric_limits<double>::quiet_NaN(), false}};
    for (const Case &c : cases)
        EXPECT_EQ(scan().contains(c.position), c.inside) << c.position;

    // Centred cells have no margin on the scan axis; the index axis's is a
    // tenth of its step, at most the cap.
    shapeAxis(scan(), 2.0, 1.0, 10.0, 1);
    EXPECT_DOUBLE_EQ(scan().lowerBoundValue(), 2.0);
    EXPECT_DOUBLE_EQ(scan().upperBoundValue(), 12.0);
    setSetup(2);
    shapeAxis(index(), 0.0, 5.0, 20.0);
    EXPECT_DOUBLE_EQ(index().edgeMarginValue(), 0.5);
    ASSERT_TRUE(commit(index().step(), 50.0));
    EXPECT_DOUBLE_EQ(index().edgeMarginValue(), encoderaxis::kIndexMarginCap);
}

TEST_F(EncoderAxisTest, stepIndexOfAZeroStepOrAnUnreachablePositionStaysAnInt)
{
    shapeAxis(scan(), 0.0, 1.0, 10.0);
    EXPECT_EQ(scan().stepIndexAt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(scan().stepIndexAt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(scan().stepIndexAt(std::numeric_limits<double>::quiet_NaN()), 0);
    {
        // A step of 0 is refused at the transaction's end; until then it maps to 0.
        ParamLocker locker;
        scan().step()->setValue(0.0);
        EXPECT_EQ(scan().stepIndexAt(7.0), 0);
        EXPECT_EQ(scan().positionCountValue(), 1);
        EXPECT_FALSE(scan().step()->isValid());
        scan().step()->reject();
    }
    EXPECT_DOUBLE_EQ(scan().stepValue(), 1.0);
}

TEST_F(EncoderAxisTest, distanceIsAWholeNumberOfStepsAndFollowsTheStep)
{
    shapeAxis(scan(), 0.0, 1.0, 10.4);
    EXPECT_DOUBLE_EQ(scan().distanceValue(), 10.0);
    ASSERT_TRUE(commit(scan().step(), 4.0));
    // 10 / 4 = 2.5 steps, taken away from zero.
    EXPECT_DOUBLE_EQ(scan().distanceValue(), 12.0);
    EXPECT_EQ(scan().positionCountValue(), 4);
    EXPECT_DOUBLE_EQ(scan().stopValue(), 12.0);
    // A distance within the tolerance of the stored one stores nothing.
    ParamLocker locker;
    EXPECT_FALSE(scan().distance()->setValue(12.0 + 1e-12));
    EXPECT_FALSE(scan().distance()->setValue(13.0));
    EXPECT_TRUE(scan().distance()->setValue(14.5));
    EXPECT_DOUBLE_EQ(scan().distanceValue(), 16.0);
}

TEST_F(EncoderAxisTest, disabledAxisHasOnePositionAndTheUnitBounds)
{
    ASSERT_FALSE(index().isEnabled());
    shapeAxis(index(), 5.0, 1.0, 10.0);
    EXPECT_EQ(index().positionCountValue(), 1);
    EXPECT_DOUBLE_EQ(index().lowerBoundValue(), 0.0);
    EXPECT_DOUBLE_EQ(index().upperBoundValue(), 1.0);
    EXPECT_TRUE(index().contains(0.0));
    EXPECT_TRUE(index().contains(0.999));
    EXPECT_FALSE(index().contains(1.0));
    EXPECT_FALSE(index().contains(5.0));
    // Enabled, the same axis has its own grid.
    setSetup(2);
    EXPECT_TRUE(index().isEnabled());
    EXPECT_EQ(index().positionCountValue(), 11);
    EXPECT_TRUE(index().contains(5.0));
    EXPECT_FALSE(index().contains(0.0));
}

TEST_F(EncoderAxisTest, resolutionMustBePositiveWhileTheAxisCountsSteps)
{
    QString message;
    EXPECT_FALSE(commit(scan().resolution(), 0.0, &message));
    EXPECT_TRUE(message.contains(scan().resolution()->labelText())) << message.toStdString();
    EXPECT_FALSE(commit(scan().resolution(), -4.0));
    EXPECT_DOUBLE_EQ(scan().resolutionValue(), encoderaxis::kResolution);
    EXPECT_TRUE(commit(scan().resolution(), 0.5));
    EXPECT_DOUBLE_EQ(scan().countLengthValue(), 2.0);
    EXPECT_DOUBLE_EQ(scan().edgeMarginValue(), 1.0);

    // Setting the count length sets the resolution to its reciprocal.
    {
        ParamLocker locker;
        EXPECT_TRUE(scan().countLength()->setValue(0.25));
        EXPECT_FALSE(scan().countLength()->setValue(0.25));
    }
    EXPECT_DOUBLE_EQ(scan().resolutionValue(), 4.0);

    // The type without resolution disables it (and then any value is valid)
    // and takes the count length's minimum.
    {
        ParamLocker locker;
        scan().type()->setValue(ThreeWayChoiceT(encoderaxis::kTypeWithoutResolution));
    }
    EXPECT_FALSE(scan().resolution()->isEnabled());
    EXPECT_FALSE(scan().invert()->isEnabled());
    EXPECT_TRUE(commit(scan().resolution(), 0.0));
    EXPECT_DOUBLE_EQ(scan().countLengthValue(), encoderaxis::kMinimumCountLength);
}

TEST_F(EncoderAxisTest, resetPositionFollowsTheStartAndTheLatchOfAnUncountedIndexAxis)
{
    ASSERT_TRUE(commit(scan().start(), 7.0));
    EXPECT_DOUBLE_EQ(scan().resetPosition()->value(), 7.0);
    ASSERT_TRUE(commit(scan().resetPosition(), 2.0));
    EXPECT_DOUBLE_EQ(scan().resetPosition()->value(), 2.0);
    ASSERT_TRUE(commit(scan().start(), 8.0));
    EXPECT_DOUBLE_EQ(scan().resetPosition()->value(), 8.0);

    // A latch request on the scan axis latches its position first.
    {
        ParamLocker locker;
        EXPECT_TRUE(scan().latchRequest()->setValue(true));
        EXPECT_TRUE(scan().positionLatched()->value());
        EXPECT_FALSE(index().positionLatched()->value());
    }

    setSetup(2);
    {
        ParamLocker locker;
        index().type()->setValue(ThreeWayChoiceT(encoderaxis::kTypeWithoutResolution));
        index().start()->setValue(3.0);
        index().resetPosition()->setValue(1.0);
        EXPECT_FALSE(index().resetPosition()->isEnabled());
        index().positionLatched()->setValue(true);
        EXPECT_DOUBLE_EQ(index().resetPosition()->value(), 3.0);
        // On the scan axis the same type leaves the reset position enabled.
        scan().type()->setValue(ThreeWayChoiceT(encoderaxis::kTypeWithoutResolution));
        EXPECT_TRUE(scan().resetPosition()->isEnabled());
    }
    // A disabled reset position is valid whatever it holds.
    EXPECT_TRUE(commit(index().resetPosition(), -1e9));
}

TEST_F(EncoderAxisTest, cellModeIsOfferedOnTheScanAxisOnly)
{
    setSetup(2);
    EXPECT_TRUE(scan().cellMode()->isEnabled());
    EXPECT_FALSE(index().cellMode()->isEnabled());
    ParamLocker locker;
    EXPECT_EQ(int(scan().axisId()->value()), 0);
    EXPECT_EQ(int(index().axisId()->value()), 1);
}

TEST_F(EncoderAxisTest, olderAxesAreReadWithTheirResetPositionAndTheDefaultCellMode)
{
    setSetup(2);
    const QString centred = hmi::param::enumValueName<TwoWayChoiceW>(CellCentreCellMode);
    struct Case
    {
        QString stored;
        double reset;
        int cellMode;
    };
    const Case cases[] = {
        {QStringLiteral("<scanAxis><start value=\"4\"/><step value=\"2\"/></scanAxis>"), 4.0, 0},
        {QStringLiteral("<scanAxis ver=\"2\"><start value=\"4\"/><resetPositionTo value=\"1.5\"/>"
                        "<step value=\"2\"/></scanAxis>"),
         1.5, 0},
        {QStringLiteral("<scanAxis ver=\"3\"><start value=\"4\"/><resetPositionTo value=\"1.5\"/>"
                        "<cellMode value=\"%1\"/><step value=\"2\"/></scanAxis>")
             .arg(centred),
         1.5, 1},
    };
    for (const Case &c : cases) {
        {
            ParamLocker locker;
            scan().resetPosition()->setValue(0.0);
            scan().cellMode()->setValue(CellCentreCellMode);
        }
        QDomDocument document;
        ASSERT_TRUE(document.setContent(c.stored));
        const QString before = document.toString();
        {
            ParamLocker locker;
            scan().readXml(document.documentElement());
        }
        const std::string name = c.stored.toStdString();
        EXPECT_EQ(document.toString(), before) << "the stored element stays as it was";
        EXPECT_DOUBLE_EQ(scan().startValue(), 4.0) << name;
        EXPECT_DOUBLE_EQ(scan().stepValue(), 2.0) << name;
        EXPECT_DOUBLE_EQ(scan().resetPosition()->value(), c.reset) << name;
        EXPECT_EQ(scan().cellModeValue(), c.cellMode) << name;
    }
}

TEST_F(EncoderAxisTest, invertIsEditableInEveryModeButNotOnceTheFileHoldsData)
{
    struct Case
    {
        int mode;
        bool holdsData;
        bool editable;
    };
    const Case cases[] = {{0, false, true}, {1, false, true}, {2, false, true}, {3, false, true},
                          {0, true, false}, {1, true, false}, {3, true, false}};
    const hmi::param::EditFlags flags(scan().invert()->extraFlags());
    for (const Case &c : cases)
        EXPECT_EQ(hmi::param::editAllowedByFlags(flags, c.mode, c.holdsData), c.editable)
            << c.mode << " " << c.holdsData;
}

} // namespace
