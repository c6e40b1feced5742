// The sub-curve base's measurement rules on small fixtures: the colours of
// the sub-curves by level, the sample indexes of a sampled polyline, the
// echo relative to the main curve with its run, and the amplitudes of a
// ratio through the gain; then the two points and the relative amplitudes
// of an A-scan against the curve of a real scan's DAC node.
#include "views/cursors/kinds/subcurvecursor.h"

#include "views/cursors/kinds/daccurvecursor.h"
#include "views/framework/renderstagekind.h"

#include "../testcursor.h"
#include "placementnoise.h"

#include "document/frames/sampleblock.h"

#include "config/layers/coordinatereadings.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/fittedcurve.h"
#include "config/processing/processingresult.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace subcurvecursortest {

using hmi::param::ParamLocker;

const QColor red = SubCurveCursor::firstLevelColour;
const QColor orange = SubCurveCursor::secondLevelColour;
const QColor yellow = SubCurveCursor::thirdLevelColour;

TEST(SubCurveCursorRules, theSubCurvesAreColouredByLevelHighestFirst)
{
    EXPECT_EQ(red, QColor(Qt::red));
    EXPECT_EQ(orange, QColor(255, 128, 0));
    EXPECT_EQ(yellow, QColor(Qt::yellow));
    const QColor kept(Qt::blue);
    const struct
    {
        const char *what;
        QVector<double> levels;
        QVector<QColor> before;
        QVector<QColor> after;
    } cases[] = {
        {"50, 80 and 20", {50, 80, 20}, {red, orange, yellow}, {orange, red, yellow}},
        {"ascending", {20, 50, 80}, {red, orange, yellow}, {yellow, orange, red}},
        {"one", {30}, {red, orange, yellow}, {red}},
        {"a fourth keeps its colour", {10, 40, 30, 20}, {kept, orange, yellow, red}, {kept, red, orange, yellow}},
        {"none", {}, {red, orange, yellow}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SubCurveCursor::coloursByLevel(c.levels, c.before), c.after) << c.what;
}

TEST(SubCurveCursorRules, theSampledPolylineTakesEveryNodeAndBothSidesOfEverySplit)
{
    const struct
    {
        const char *what;
        QList<int> nodes;
        QList<int> splits;
        int valueCount;
        int divisor;
        int first;
        int last;
        QVector<int> expected;
    } cases[] = {
        // A step of 100 / 25 + 1 = 5 from the first index.
        {"nodes, splits and steps", {3, 17}, {12}, 100, 25, 3, 20, {3, 8, 11, 12, 13, 17, 18}},
        {"a split at the first index keeps only its own side", {0, 9}, {0}, 10, 10, 0, 9, {0, 2, 4, 6, 8, 9}},
        {"nodes beyond the last are left out", {2, 30}, {}, 10, 5, 2, 6, {2, 5}},
        {"a divisor of 0 counts as 1", {0, 4}, {}, 3, 0, 0, 4, {0, 4}},
        {"no values steps one by one", {1, 3}, {}, 0, 4, 1, 3, {1, 2, 3}},
        {"an empty range", {5}, {}, 10, 2, 6, 5, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SubCurveCursor::polylineIndexes(c.nodes, c.splits, c.valueCount, c.divisor, c.first, c.last),
                  c.expected)
            << c.what;
}

// A block of the samples given, the rest 0.
SampleBlock blockOf(int count, const QList<QPair<int, qint16>> &samples)
{
    SampleBlock block = SampleBlock::owning(quint32(count), 0, 0, 0);
    for (const auto &sample : samples)
        block.mutableSamples()[sample.first] = sample.second;
    return block;
}

TEST(SubCurveCursorRules, theEchoIsTheBestRatioToTheMainCurveWithTheStartOfItsRun)
{
    // The main curve at 50 % and the threshold at 20 %, 6554 in samples.
    const QVector<double> main(16, 50.0);
    const QVector<double> threshold(16, 20.0);
    QVector<double> mainWithZero = main;
    mainWithZero[5] = 0.0;
    const struct
    {
        const char *what;
        SampleBlock samples;
        int offset;
        const QVector<double> *main;
        QList<int> splits;
        int first;
        int end;
        bool found;
        int best;
        int runStart;
    } cases[] = {
        {"the run starts before its best sample",
         blockOf(16, {{4, 7000}, {5, 9000}, {6, 12000}, {7, 8000}}),
         0,
         &main,
         {},
         0,
         16,
         true,
         6,
         4},
        {"a sample below the level ends the run",
         blockOf(16, {{3, 20000}, {4, 100}, {5, 25000}}),
         0,
         &main,
         {},
         0,
         16,
         true,
         5,
         5},
        {"nothing reaches the lowest curve", blockOf(16, {{4, 6000}}), 0, &main, {}, 0, 16, false, -1, -1},
        {"the end index is not searched", blockOf(16, {{9, 20000}}), 0, &main, {}, 0, 9, false, -1, -1},
        {"the offset moves the samples read", blockOf(16, {{9, 20000}}), 2, &main, {}, 0, 16, true, 7, 7},
        {"reads stop at the end of the block", blockOf(8, {{7, 20000}}), 4, &main, {}, 0, 16, true, 3, 3},
        {"a curve value of 0 gives no ratio",
         blockOf(16, {{5, 30000}, {6, 8000}}),
         0,
         &mainWithZero,
         {},
         0,
         16,
         true,
         6,
         6},
        // Beyond the split the threshold doubles: 7000 no longer reaches it.
        {"a split raises the level", blockOf(16, {{2, 7000}, {10, 7000}}), 0, &main, {8}, 0, 16, true, 2, 2},
    };
    for (const auto &c : cases) {
        const SubCurveCursor::Echo echo =
            SubCurveCursor::findEcho(c.samples, c.offset, *c.main, threshold, c.splits, 2.0, c.first, c.end);
        EXPECT_EQ(echo.found, c.found) << c.what;
        EXPECT_EQ(echo.best, c.best) << c.what;
        EXPECT_EQ(echo.runStart, c.runStart) << c.what;
    }
    // The ratio is the sample over the curve's value with its splits.
    const SubCurveCursor::Echo split =
        SubCurveCursor::findEcho(blockOf(16, {{10, 20000}}), 0, main, threshold, {8}, 2.0, 0, 16);
    EXPECT_DOUBLE_EQ(split.ratio, 20000.0 / (50.0 * 2.0));
}

TEST(SubCurveCursorRules, anEchoAtTheMainCurveIsAHundredPercentOfItThroughTheGain)
{
    // 50 % of full scale over a curve at 50 %.
    const double atCurve = (SubCurveCursor::fullScale / 2) / 50.0;
    EXPECT_NEAR(SubCurveCursor::relativeAmplitude(atCurve, 0.0), 100.0, 0.5);
    EXPECT_NEAR(SubCurveCursor::relativeAmplitude(atCurve, 20.0), 10.0, 0.05);
    EXPECT_NEAR(SubCurveCursor::relativeAmplitude(atCurve / 2, 0.0), 50.0, 0.5);
    // The ratio is truncated before it is scaled; a huge one stays within
    // 16 bits and is never undefined.
    EXPECT_EQ(SubCurveCursor::relativeAmplitude(0.9, 0.0), 0.0);
    EXPECT_TRUE(std::isfinite(SubCurveCursor::relativeAmplitude(1.0e300, 0.0)));
    const QList<int> splits{4, 8};
    const struct
    {
        int index;
        double factor;
    } factors[] = {{0, 1.0}, {3, 1.0}, {4, 2.0}, {7, 2.0}, {8, 4.0}, {20, 4.0}};
    for (const auto &f : factors)
        EXPECT_DOUBLE_EQ(SubCurveCursor::splitFactorAt(splits, 2.0, f.index), f.factor) << "at " << f.index;
}

class SubCurveCursorTest : public BeamScanCursorTest
{
protected:
    void SetUp() override
    {
        BeamScanCursorTest::SetUp();
        cursor = new DacCurveCursor(-1, view.get(), manager().cursorsAxes());
        ASSERT_FALSE(manager().registerCursor(cursor).isEmpty());
        ParamLocker locker;
        // A flat main curve at 50 % over the samples 100 to 400 of beam 0.
        cursor->processingNode()->editableResult(0)->replacePoints(
            {CurvePoint{100.0, 100, 50.0}, CurvePoint{400.0, 400, 50.0}});
        sampleCount = cursor->sampleCount();
    }

    void TearDown() override
    {
        for (const QString &error : takeLoggedErrorsBesidePlacement())
            ADD_FAILURE() << qPrintable(error);
        BeamScanCursorTest::TearDown();
    }

    DacCurveCursor *cursor = nullptr;
    int sampleCount = 0;
};

TEST_F(SubCurveCursorTest, theEchoesOfAnAScanAgainstTheScansCurveAreItsTwoPoints)
{
    ASSERT_GT(sampleCount, 400);
    SampleBlock block = blockOf(sampleCount, {{199, 16384}, {200, 20000}, {201, 17000}, {300, 19000}});
    cursor->onViewEvent({block}, DecoderStageKind, 0);
    ASSERT_TRUE(cursor->isFirstPending());
    EXPECT_TRUE(cursor->pendingFirst().valid);
    EXPECT_EQ(cursor->pendingFirst().index1, 200) << "the best ratio";
    EXPECT_DOUBLE_EQ(cursor->pendingFirst().amplitude, 20000 * 100.0 / 32768.0);
    // 400 over the curve's 50 %, through the scan's 20 dB.
    EXPECT_NEAR(cursor->pendingFirst().secondValue, SubCurveCursor::relativeAmplitude(400.0, 20.0), 1e-9);
    EXPECT_TRUE(cursor->pendingSecond().valid);
    EXPECT_EQ(cursor->pendingSecond().index1, 199) << "the start of its run";

    // Nothing reaches the curve: two invalid points, once the last ones
    // are committed.
    cursor->commitPendingPoints();
    cursor->onViewEvent({blockOf(sampleCount, {{250, 1000}})}, DecoderStageKind, 0);
    EXPECT_TRUE(cursor->isFirstPending());
    EXPECT_FALSE(cursor->pendingFirst().valid);
    EXPECT_FALSE(cursor->pendingSecond().valid);
    // Other kinds of data are not measured: the stage kind does not
    // count, the render mode does.
    cursor->commitPendingPoints();
    cursor->onViewEvent({block}, 3, DecoderStageKind);
    EXPECT_FALSE(cursor->isFirstPending());

    // The relative amplitude of single samples, inside and outside the
    // block and the curve.
    const struct
    {
        int index;
        int offset;
        double expected;
    } samples[] = {
        {200, 0, SubCurveCursor::relativeAmplitude(400.0, 20.0)},
        {198, 2, SubCurveCursor::relativeAmplitude(400.0, 20.0)},
        {50, 0, 0.0},
        {200, sampleCount, 0.0},
        {200, -1000, 0.0},
        {9000, 0, 0.0},
    };
    for (const auto &c : samples)
        EXPECT_NEAR(cursor->amplitudeRelativeToCurve(block, c.index, c.offset), c.expected, 1e-9)
            << "index " << c.index << " offset " << c.offset;
}

TEST_F(SubCurveCursorTest, aShownCurveOfAConfigurationIsEditable)
{
    EXPECT_FALSE(cursor->isEditable()) << "not shown";
    cursor->setShown(true);
    EXPECT_TRUE(cursor->isEditable()) << "a configuration without recorded data";
}

// An edit that moves the last node to 80 % without a fit: the edited curve
// is fitted to it only while it is editable, and the node's recomputation
// fits it, stamps the node and answers the result.
TEST_F(SubCurveCursorTest, anEditedCurveIsFittedAgainOnlyWhileItIsEditable)
{
    const auto edit = [this](double level) {
        ParamLocker locker;
        cursor->processingNode()->resultData(0)->setPointAt(1, CurvePoint{400.0, 400, level});
    };
    const auto fittedAt = [this](int index) {
        ParamLocker locker;
        return dynamic_cast<FittedCurve &>(*cursor->processingNode()->resultData(0)).fittedValues().value(index);
    };
    ASSERT_DOUBLE_EQ(fittedAt(250), 50.0);
    const struct
    {
        const char *what;
        bool shown;
        double level;
        double middle;
    } cases[] = {
        {"a hidden curve is not edited", false, 80.0, 50.0},
        {"a shown one is fitted", true, 80.0, 65.0},
        {"and again", true, 20.0, 35.0},
    };
    double fitted = 50.0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        cursor->setShown(c.shown);
        edit(c.level);
        EXPECT_DOUBLE_EQ(fittedAt(250), fitted) << "the edit alone fits nothing";
        cursor->onCurveEdited();
        EXPECT_DOUBLE_EQ(fittedAt(250), c.middle);
        fitted = c.middle;
    }

    edit(60.0);
    quint64 stamp = 0;
    {
        ParamLocker locker;
        stamp = cursor->processingNode()->modificationStamp();
    }
    const QSharedPointer<ProcessingResult> result = cursor->recomputeCurve(0);
    ASSERT_TRUE(result);
    ParamLocker locker;
    EXPECT_EQ(result, cursor->processingNode()->result(0));
    EXPECT_DOUBLE_EQ(fittedAt(250), 55.0);
    EXPECT_GT(cursor->processingNode()->modificationStamp(), stamp) << "the node is stamped";
    EXPECT_FALSE(cursor->recomputeCurve(3)) << "a beam without a curve";
}

// The echo's readings, named after the layer and labelled, each showing its
// member of the layer's first measurement point (the last the layer's
// name); made again, one set remains; the cursor's deletion takes them out
// of the list in one announced change.
TEST_F(SubCurveCursorTest, theEchosReadingsFollowTheirMembersAndGoWithTheCursor)
{
    TwoPointCursorProperties *own = nullptr;
    QString name;
    {
        ParamLocker locker;
        own = dynamic_cast<TwoPointCursorProperties *>(cursor->layer());
        ASSERT_TRUE(own);
        name = own->shortText()->valueText();
    }
    CursorMeasurements *point = own->firstPoint();
    const QString echo = name + QLatin1String(SubCurveCursor::echoText);
    const struct
    {
        const char *suffix;
        QString label;
        hmi::param::Param *source;
    } expected[] = {
        {SubCurveCursor::amplitudeSuffix, name + QLatin1String(SubCurveCursor::amplitudeText), point->amplitude()},
        {SubCurveCursor::downSuffix, echo + QChar(0x21D3), point->dataCoordinates()->third()},
        {SubCurveCursor::foldSuffix, echo + QChar(0x21D3) + QChar(0x22BB), point->depth()},
        {SubCurveCursor::pathSuffix, echo + QChar(0x21D8), point->ultrasoundPosition()},
        {SubCurveCursor::acrossSuffix, echo + QChar(0x21D2), point->dataCoordinates()->first()},
        {SubCurveCursor::nameSuffix, name + QLatin1String(SubCurveCursor::nameText), own->shortText()},
    };
    const auto namesInList = [this] {
        ParamLocker locker;
        QStringList names;
        for (hmi::param::Param *node : file->excludedList()->children())
            names.append(node->objectName());
        return names;
    };
    for (const char *when : {"attached", "made again"}) {
        SCOPED_TRACE(when);
        if (QLatin1String(when) == QLatin1String("made again"))
            cursor->createLinkedReadings();
        const QStringList names = namesInList();
        ParamLocker locker;
        ASSERT_EQ(cursor->curveReadings().size(), int(std::size(expected)));
        for (int i = 0; i < int(std::size(expected)); ++i) {
            const auto &e = expected[i];
            auto *reading = qobject_cast<hmi::param::Leaf *>(cursor->curveReadings()[i].data());
            ASSERT_TRUE(reading) << e.suffix;
            EXPECT_EQ(reading->objectName(), name + QLatin1String(e.suffix));
            EXPECT_EQ(names.count(reading->objectName()), 1) << e.suffix;
            EXPECT_EQ(reading->labelText(), e.label) << e.suffix;
            auto *source = qobject_cast<hmi::param::Leaf *>(e.source);
            ASSERT_TRUE(source) << e.suffix;
            if (source->variantValue().type() == QVariant::String) {
                EXPECT_EQ(reading->valueText(), source->valueText()) << e.suffix;
            } else {
                EXPECT_DOUBLE_EQ(reading->variantValue().toDouble(), source->variantValue().toDouble()) << e.suffix;
            }
        }
    }

    QStringList made;
    for (const auto &e : expected)
        made.append(name + QLatin1String(e.suffix));
    int announced = 0;
    QObject counter;
    QObject::connect(file->excludedList(), &hmi::param::Param::nodeChanged, &counter, [&announced] { ++announced; });
    {
        ParamLocker locker;
        manager().deleteCursor(cursor);
        cursor = nullptr;
        for (const QString &left : namesInList())
            EXPECT_FALSE(made.contains(left)) << qPrintable(left);
    }
    EXPECT_EQ(announced, 1);
}

} // namespace subcurvecursortest
