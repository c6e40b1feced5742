// The readings of a cursor point that come from the encoders and the scan:
// the step numbers on both encoder axes, the data index, the limits and
// single steps of the positions, step numbers and beam angle, what the
// limits fall back to when the configuration cannot be read, the labels,
// whether a reading is offered for editing, and the offsets of the point
// seen through the probe frame.

#include "layerfixture.h"

#include "config/inspection/encoderboundleaves.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/secondarytfmscanparams.h"
#include "config/scantypes/secondarytfmvalueleaf.h"

#include "param/core/coordinateframe.h"
#include "param/enums/gatesyncmode.h"

#include "common/loggederrors.h"

#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

// The lower limit, upper limit and single step that editors take.
struct Limits
{
    // Held as doubles even for integer readings, so one comparison serves positions, step numbers,
    // beam numbers and angles alike.
    double lower, upper, step;
};

// Goes through the traits of the reading instead of its minimum() and maximum(), so the tests see
// the limits in the form handed to an editor.
Limits limitsOf(const Leaf &reading)
{
    const Leaf::Traits traits = reading.traits(false).value<Leaf::Traits>();
    // Entries 0, 1 and 3 of the traits are the lower limit, the upper limit and the single step.
    // Entry 2 is skipped, so the indexes here must move along if the order of the traits changes.
    return {traits[0].toDouble(), traits[1].toDouble(), traits[3].toDouble()};
}

// GoogleTest builds a new object of this class for each test, so changes a test makes to the
// layer, the point or the encoder setup through these members do not have to be undone at its end.
// Within one test they do carry over, and several tables below depend on the order of their rows.
class CursorReadingsTest : public LayerTest
{
protected:
    // Where the encoder axes of the step tests start, and their step.
    static constexpr double kStart = -10.0;
    // A step other than 1 keeps distances and step numbers apart: a point 6.0 beyond kStart is at
    // step 3, so a reading that forgot to divide would be noticed.
    static constexpr double kStep = 2.0;

    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the fixture's own has to be called
        // here, before layers are added to what it prepares.
        LayerTest::SetUp();
        layer = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
        // Two points are needed because tests read both point(0), the start of the gate, and
        // point(1), its end.
        resizePoints(layer, 2);
        point = layer->point(0);
    }

    EncodersConfig &encoders() const { return *config->encoders(); }
    // Reads the count anew at each call. Callers that change the encoder setup have to call it
    // after the change to get the count belonging to that setup.
    int frameCount() const { return config->inspection()->encodedFrameCount()->integerValue(); }

    // A scan of the type with a view that shows it and a gate on that view.
    CursorMeasurements *pointOnScanOfType(const QString &typeName)
    {
        ParamLocker locker;
        // The solver is declared before the object that installs it, so it is destroyed after it,
        // and the installed pointer stays valid to the end of the function. Whatever is solved
        // after the return no longer uses this solver.
        FixedBeamsSolver solver;
        solver.setBeamCount(kBeams);
        const ScopedRayPathSolver installed(&solver);
        // The number comes from the current count of scans, so repeated calls give different names
        // as long as no scan is removed in between. The view and the gate derive their names from
        // it.
        const QString name = QStringLiteral("scan%1").arg(config->scans()->childCount() + 1);
        auto *made = static_cast<KindTaggedNode *>(config->scans()->createElement(name, typeName));
        DataViewParams *shown = appendDataView(QStringLiteral("view_") + name);
        // The view gets its scan before the gate is added to it, so the gate's point is created on
        // a view that already shows the scan of the requested type.
        shown->setScan(made);
        LayerProperties *gate =
            addLayer(QStringLiteral("gate_") + name, LayerProperties::gateKind, shown->objectName());
        resizePoints(gate, 1);
        return gate->point(0);
    }

    LayerProperties *layer = nullptr;
    CursorMeasurements *point = nullptr;
};

TEST_F(CursorReadingsTest, theStepNumbersCountStepsOnEncodedAxesAndTruncateOtherwise)
{
    // The axes start at kStart, which is also their origin: the positions
    // are kStart plus a distance of a few steps of kStep. The point is
    // placed on wider axes first, so that it may lie before kStart.
    const struct
    {
        int setup;
        // The distance from kStart, not the position. On an encoded axis the quotient is rounded
        // to the nearest step with halves going away from zero: 3.0 / 2.0 = 1.5 gives 2, -1.0 /
        // 2.0 = -0.5 gives -1, and 0.9 / 2.0 = 0.45 gives 0. Without an encoder the position
        // itself is cut towards zero: -10.0 + 3.7 = -6.3 gives -6, and -13.7 gives -13.
        double distance;
        int scanStep, indexStep;
    } cases[] = {
        {TwoAxisEncoderSetup, 3.0, 2, 2},
        {TwoAxisEncoderSetup, -3.0, -2, -2},
        {TwoAxisEncoderSetup, 1.0, 1, 1},
        {TwoAxisEncoderSetup, -1.0, -1, -1},
        {TwoAxisEncoderSetup, 0.9, 0, 0},
        {TwoAxisEncoderSetup, 8.6, 4, 4},
        // One axis: the index positions count indexes.
        {OneAxisEncoderSetup, 3.0, 2, int(kStart + 3.0)},
        {NoEncoderSetup, 3.7, int(kStart + 3.7), int(kStart + 3.7)},
        {NoEncoderSetup, -3.7, int(kStart - 3.7), int(kStart - 3.7)},
    };
    for (const auto &c : cases) {
        // These wider axes start half an axis length before kStart. On axes starting at kStart, a
        // placement at -13.0 would be bounded to -10.0, and the rows with negative distances would
        // test nothing.
        shapeEncoders(TwoAxisEncoderSetup, kStart - kAxisLength / 2, kStep);
        const double position = kStart + c.distance;
        {
            // The lock is limited to this block, so the second shapeEncoders call runs without it.
            // The other tests likewise shape the encoders before they take their lock.
            ParamLocker locker;
            point->setPosition(position, position);
            // Stops the test if the placement was bounded after all, since the expected steps are
            // computed from the unbounded position.
            ASSERT_DOUBLE_EQ(point->record().scanPosition, position);
        }
        shapeEncoders(c.setup, kStart, kStep);
        ParamLocker locker;
        // The step numbers count from the first position of the axis. If the reshaped axis began
        // elsewhere, the expected numbers in the table would be meaningless.
        ASSERT_DOUBLE_EQ(encoders().scanAxis()->firstPositionValue(), kStart);
        EXPECT_EQ(point->scanStep()->integerValue(), c.scanStep) << c.setup << " at " << position;
        EXPECT_EQ(point->indexStep()->integerValue(), c.indexStep) << c.setup << " at " << position;
    }
}

TEST_F(CursorReadingsTest, eachReadingFollowsTheRecordFieldsItIsComputedFrom)
{
    // Each reading is read once before its input changes, so that a reading
    // that kept its first value instead of watching its input fails here.
    shapeEncoders(TwoAxisEncoderSetup, kStart, kStep);
    ParamLocker locker;
    // The arguments are the index position and then the scan position, while setIndexes takes the
    // sample and then the beam. Swapping them compiles without a warning, so the rows below change
    // one argument at a time where they can.
    point->setPosition(kStart, kStart);
    point->setIndexes(0, 0);
    // Read before the table is built, as two things depend on it: the record amplitude written in
    // the last row, 5.0 below this limit, and the value the reading is then expected to show.
    const double lowestAmplitude = limitsOf(*point->amplitude()).lower;
    const struct
    {
        const char *change;
        const Leaf *reading;
        // The changes are stored as functions so that they run inside the loop, after the first
        // read of their reading. Calls made directly while the table is built would all have
        // happened before any reading was read.
        std::function<void()> apply;
        double expected;
    } cases[] = {
        {"index position", point->indexPosition(), [&] { point->setPosition(kStart + 6.0, kStart); }, kStart + 6.0},
        {"scan position", point->scanPosition(), [&] { point->setPosition(kStart, kStart + 4.0); }, kStart + 4.0},
        {"index step", point->indexStep(), [&] { point->setPosition(kStart + 3 * kStep, kStart); }, 3},
        {"scan step", point->scanStep(), [&] { point->setPosition(kStart, kStart + 5 * kStep); }, 5},
        {"beam", point->beamIndex(), [&] { point->setIndexes(7, 2); }, 2},
        {"sample", point->sampleIndex(), [&] { point->setIndexes(9, 1); }, 9},
        {"data index", point->dataIndex(), [&] { point->setIndexes(11, 3); }, 3 * kSamples + 11},
        {"amplitude", point->amplitude(), [&] { point->setRecordAmplitude(40.0); }, 40.0},
        {"amplitude below the minimum", point->amplitude(), [&] { point->setRecordAmplitude(lowestAmplitude - 5.0); },
         lowestAmplitude},
    };
    // All rows work on the same point, so a row starts from what the earlier ones left. For
    // example, the beam row leaves sample 7, and the sample row then expects 9. A new row must
    // change its reading to a value it does not already have, or a stale reading would pass.
    for (const auto &c : cases) {
        c.reading->valueText();
        c.apply();
        EXPECT_DOUBLE_EQ(c.reading->valueText().toDouble(), c.expected) << c.change;
    }
}

TEST_F(CursorReadingsTest, aStepLengthThatGivesNoStepReadsStepZeroWithOneErrorLine)
{
    shapeEncoders(TwoAxisEncoderSetup, 0.0, 1.0);
    ParamLocker locker;
    // With the axes starting at 0.0 and a step of 1.0 the step number equals the position, so 900
    // also confirms that the point was not bounded.
    point->setPosition(900.0, 900.0);
    EXPECT_EQ(point->scanStep()->integerValue(), 900);
    encoders().scanAxis()->step()->setValue(0.0);
    // This step is tiny but still usable: 900 / 1e-8 is 9e10, far above the largest int of
    // 2147483647, so the step number is held at that maximum instead of overflowing.
    encoders().indexAxis()->step()->setValue(1e-8);
    EXPECT_EQ(point->scanStep()->integerValue(), 0);
    // Taking the errors here separates the scan axis from the index axis. The later count of one
    // line covers both index reads, so it also shows that the read held at the int maximum logs
    // nothing.
    const QStringList scanErrors = takeLoggedErrors();
    ASSERT_EQ(scanErrors.size(), 1) << qPrintable(scanErrors.join(QLatin1Char('\n')));
    EXPECT_TRUE(scanErrors.first().contains(QStringLiteral("has no step"))) << qPrintable(scanErrors.first());
    EXPECT_EQ(point->indexStep()->integerValue(), std::numeric_limits<int>::max()) << "far steps end at the int range";
    // Not zero as a double, but it becomes zero when converted to single precision, so it is
    // treated like a step of 0.0: step number 0 and one error line.
    encoders().indexAxis()->step()->setValue(1e-300);
    EXPECT_EQ(point->indexStep()->integerValue(), 0) << "beyond the single precision";
    const QStringList indexErrors = takeLoggedErrors();
    ASSERT_EQ(indexErrors.size(), 1) << qPrintable(indexErrors.join(QLatin1Char('\n')));
    EXPECT_TRUE(indexErrors.first().contains(QStringLiteral("has no step"))) << qPrintable(indexErrors.first());
}

TEST_F(CursorReadingsTest, theDataIndexCountsTheSamplesOfAllBeamsBefore)
{
    const struct
    {
        // The index is beam * samples + sample: 2 * 512 + 10 = 1034. With 1 << 30 samples, beam 2
        // gives 2147483658, which is above the int maximum of 2147483647, so -1 is expected. With
        // 1 << 29 samples, beam 3 gives 1610612746, which still fits although it is large.
        int samples, sample, beam, index;
    } cases[] = {
        {512, 10, 2, 1034},
        {512, 0, 0, 0},
        // Beyond the int range: no index.
        {1 << 30, 10, 2, -1},
        {1 << 29, 10, 3, 3 * (1 << 29) + 10},
    };
    // Remembers the sample count in force, because an error line is expected only when a row
    // really changes it. The second row repeats 512 and must log nothing.
    int samples = kSamples;
    for (const auto &c : cases) {
        ParamLocker locker;
        scan->child(QStringLiteral("amplitudesPerBeamPulser"))->setValueFromVariant(c.samples);
        // The counted scan's structure has no sweep of angles that would keep
        // the bound points on their angle: after a change they wait to be
        // placed anew.
        const bool changed = c.samples != samples;
        samples = c.samples;
        EXPECT_EQ(tookLoggedError(QStringLiteral("holds no sweep of beam angles")), changed) << c.samples;
        // The check above takes one matching line. A change may log more of them, and a line left
        // over would make the next row without a change fail.
        while (tookLoggedError(QStringLiteral("holds no sweep of beam angles"))) {}
        // Must follow the change of the sample count, since that change leaves the point waiting
        // to be placed. Setting the indexes first would not give the placement the data index is
        // read from.
        point->setIndexes(c.sample, c.beam);
        EXPECT_EQ(point->dataIndex()->integerValue(), c.index) << c.samples << " " << c.beam;
    }
}

TEST_F(CursorReadingsTest, thePositionsAndStepNumbersAreLimitedByTheEncoderAxes)
{
    shapeEncoders(TwoAxisEncoderSetup, kStart, kStep);
    ParamLocker locker;
    EncoderAxisConfig &scanAxis = *encoders().scanAxis();
    EncoderAxisConfig &indexAxis = *encoders().indexAxis();
    // Unencoded, the scan axis counts the frames.
    const double lastFrame = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        int setup;
        const Leaf *reading;
        Limits limits;
    } cases[] = {
        {TwoAxisEncoderSetup, point->indexPosition(), {kStart, indexAxis.upperBoundValue(), kStep}},
        {TwoAxisEncoderSetup, point->scanPosition(), {kStart, scanAxis.upperBoundValue(), kStep}},
        {TwoAxisEncoderSetup, point->indexStep(), {0, indexAxis.positionCountValue() - 1.0, 1}},
        {TwoAxisEncoderSetup, point->scanStep(), {0, scanAxis.positionCountValue() - 1.0, 1}},
        {OneAxisEncoderSetup, point->indexPosition(), {0, 0, 1}},
        {OneAxisEncoderSetup, point->scanPosition(), {kStart, scanAxis.upperBoundValue(), kStep}},
        {NoEncoderSetup, point->indexPosition(), {0, 0, 1}},
        {NoEncoderSetup, point->scanPosition(), {0, lastFrame, 1}},
        {NoEncoderSetup, point->scanStep(), {0, lastFrame, 1}},
    };
    for (const auto &c : cases) {
        // Only the setup changes from row to row. The starts, bounds and steps of the axes stay as
        // shaped above, which lets the one-axis row compare with the upper bound of the scan axis
        // read earlier.
        encoders().setup()->setValue(FourWayChoiceK(c.setup));
        const Limits limits = limitsOf(*c.reading);
        // The test for NaN must use std::isnan, as NaN compares unequal even to itself. Frames
        // count from 0, so the last one is the count less 1.
        const double upper = std::isnan(c.limits.upper) ? frameCount() - 1.0 : c.limits.upper;
        EXPECT_DOUBLE_EQ(limits.lower, c.limits.lower) << c.setup << " " << qPrintable(c.reading->objectName());
        EXPECT_DOUBLE_EQ(limits.upper, upper) << c.setup << " " << qPrintable(c.reading->objectName());
        EXPECT_DOUBLE_EQ(limits.step, c.limits.step) << c.setup << " " << qPrintable(c.reading->objectName());
    }
    // The index axis counts its steps whether or not it is encoded.
    EXPECT_DOUBLE_EQ(limitsOf(*point->indexStep()).upper, indexAxis.positionCountValue() - 1.0);
}

TEST_F(CursorReadingsTest, aPlacementBoundsThePositionsByTheLimitsTheirReadingsShow)
{
    shapeEncoders(TwoAxisEncoderSetup, kStart, kStep);
    ParamLocker locker;
    const double far = 10.0 * kAxisLength;
    // Up to the minimum first, then down to the maximum.
    const auto bounded = [](double position, const auto &reading) {
        if (position < reading.minimum())
            position = reading.minimum();
        if (position > reading.maximum())
            position = reading.maximum();
        return position;
    };
    const struct
    {
        int setup;
        double position;
        // Tells whether the scan position must differ from the one asked for. Without it a row
        // could pass with a position that never reached a limit. The index position has no such
        // column; it is compared only with its bounded value.
        bool scanLimited;
    } cases[] = {
        {TwoAxisEncoderSetup, kStart - far, true},
        {TwoAxisEncoderSetup, kStart + far, true},
        {TwoAxisEncoderSetup, kStart + 3.0, false},
        {OneAxisEncoderSetup, kStart - far, true},
        {OneAxisEncoderSetup, kStart + far, true},
        {NoEncoderSetup, -far, true},
        {NoEncoderSetup, far, true},
    };
    for (const auto &c : cases) {
        encoders().setup()->setValue(FourWayChoiceK(c.setup));
        point->setPosition(c.position, c.position);
        const CursorPointRecord &record = point->record();
        EXPECT_DOUBLE_EQ(record.indexPosition, bounded(c.position, *point->indexPosition()))
            << c.setup << " at " << c.position;
        EXPECT_DOUBLE_EQ(record.scanPosition, bounded(c.position, *point->scanPosition()))
            << c.setup << " at " << c.position;
        EXPECT_EQ(record.scanPosition != c.position, c.scanLimited) << c.setup << " at " << c.position;
    }
}

TEST_F(CursorReadingsTest, theBeamAngleIsLimitedByTheTypeOfTheScan)
{
    // The points are made before the lock below is taken, as the helper takes and releases its
    // own. Each one sits on a separate scan, so changing the parameters of one scan leaves the
    // others' expected limits alone.
    CursorMeasurements *onSweep = pointOnScanOfType(BeamScan::typeName());
    CursorMeasurements *onPlain = pointOnScanOfType(SettingsGroupBeta::typeName());
    CursorMeasurements *onTofd = pointOnScanOfType(SettingsGroupAlpha::typeName());
    CursorMeasurements *onSecondary = pointOnScanOfType(SecondaryTfmScan::typeName());
    CursorMeasurements *onTfm = pointOnScanOfType(TfmScan::typeName());
    CursorMeasurements *onOmega = pointOnScanOfType(ScanTypeOmega::typeName());
    ParamLocker locker;
    // The cast is unchecked, so it holds only because the scan of this point was created with the
    // type name of BeamScan. The same goes for the secondary scan below.
    auto &sweep = static_cast<BeamScanParams &>(*LayerProperties::fileNodeOf(onSweep)->scanParameters());
    // A secondary TFM scan stores one angle, which bounds its beam angle both ways.
    constexpr double kSecondaryAngle = 12.5;
    auto &secondary =
        static_cast<SecondaryTfmScanParams &>(*LayerProperties::fileNodeOf(onSecondary)->scanParameters());
    // Asserted before the table is read, since a refused write would leave another angle stored
    // and make the expected limits wrong.
    ASSERT_TRUE(secondary.secondaryValue()->setValue(kSecondaryAngle));
    const struct
    {
        const char *what;
        CursorMeasurements *point;
        Limits limits;
    } cases[] = {
        {"sweep",
         onSweep,
         {sweep.effectiveStart()->value() - BeamAngleReading::startAngleMargin, sweep.effectiveStop()->value(),
          std::max(1.0, sweep.angularResolution()->value())}},
        {"secondary", onSecondary, {kSecondaryAngle, kSecondaryAngle, 1.0}},
        {"plain", onPlain, {0.0, BeamAngleReading::plainMaximum, 1.0}},
        {"tofd", onTofd, {0.0, BeamAngleReading::plainMaximum, 1.0}},
        {"tfm", onTfm, {0.0, BeamAngleReading::plainMaximum, 1.0}},
        {"omega", onOmega, {0.0, BeamAngleReading::plainMaximum, 1.0}},
        // A scan of type 0 whose structure holds no sweep.
        {"counted", point, {BeamAngleReading::fallbackMinimum, BeamAngleReading::fallbackMaximum, 1.0}},
    };
    for (const auto &c : cases) {
        const Limits limits = limitsOf(*c.point->beamAngle());
        EXPECT_DOUBLE_EQ(limits.lower, c.limits.lower) << c.what;
        EXPECT_DOUBLE_EQ(limits.upper, c.limits.upper) << c.what;
        EXPECT_DOUBLE_EQ(limits.step, c.limits.step) << c.what;
    }
    // The fixed beams are no focal laws of a TFM scan: its points could not be placed.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    while (tookLoggedError(QStringLiteral("has no beams"))) {}
}

TEST_F(CursorReadingsTest, theLimitsFallBackWhenTheSourceCannotBeRead)
{
    ParamLocker locker;
    // Read while the layer still has its source, so that there is a last good value for the
    // failing reads to keep.
    const int step = point->scanStep()->integerValue();
    layer->source()->setValueText(QStringLiteral("nowhere"));
    // A step that cannot be computed keeps its value, one error line a read.
    encoders().scanAxis()->step()->setValue(kStep);
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(point->scanStep()->integerValue(), step);
        EXPECT_TRUE(tookLoggedError(QStringLiteral("Cannot compute the step of ") + point->path()));
    }
    const struct
    {
        const Leaf *reading;
        Limits limits;
        // The positions and step numbers need the encoder configuration and log when they cannot
        // reach it. The beam number and beam angle fall back silently.
        bool logged;
    } cases[] = {
        {point->indexPosition(), {0, 0, 1}, true},
        {point->scanPosition(), {0, 0, 1}, true},
        {point->scanStep(), {0, 0, 1}, true},
        {point->indexStep(), {0, 0, 1}, true},
        {point->beamIndex(), {0, 1, 1}, false},
        {point->beamAngle(), {BeamAngleReading::fallbackMinimum, BeamAngleReading::fallbackMaximum, 1}, false},
    };
    for (const auto &c : cases) {
        const Limits limits = limitsOf(*c.reading);
        EXPECT_DOUBLE_EQ(limits.lower, c.limits.lower) << qPrintable(c.reading->objectName());
        EXPECT_DOUBLE_EQ(limits.upper, c.limits.upper) << qPrintable(c.reading->objectName());
        EXPECT_DOUBLE_EQ(limits.step, c.limits.step) << qPrintable(c.reading->objectName());
        int lines = 0;
        // Taking the lines one by one also empties the log of this reading. Only whether a line
        // was logged is compared, not how many.
        while (tookLoggedError(QStringLiteral("Cannot compute the limits of ") + c.reading->path()))
            ++lines;
        EXPECT_EQ(lines > 0, c.logged) << qPrintable(c.reading->objectName());
    }
}

TEST_F(CursorReadingsTest, theReadingsOfTheFirstTwoPointsOfAFreehandLayerSayWhichPoint)
{
    LayerProperties *freehand = addLayer(QStringLiteral("freehand"), LayerProperties::freehandKind);
    resizePoints(freehand, 3);
    ParamLocker locker;
    // The texts alone are those of a point of a gate.
    const CursorMeasurements *plain = layer->point(1);
    const struct
    {
        const CursorMeasurements *point;
        // Only points 0 and 1 of the freehand layer are numbered in the label. The third point and
        // the held peak keep the plain text, so an empty suffix is an expectation too.
        const char *suffix;
    } cases[] = {
        {freehand->point(0), " (first point)"},
        {freehand->point(1), " (second point)"},
        {freehand->point(2), ""},
        {freehand->heldPeak(), ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.point->scanStep()->labelText(), plain->scanStep()->labelText() + QLatin1String(c.suffix));
        EXPECT_EQ(c.point->probeIndexOffset()->labelText(),
                  plain->probeIndexOffset()->labelText() + QLatin1String(c.suffix));
    }
    // If the plain label were empty, the rows without a suffix would compare empty texts and prove
    // nothing.
    EXPECT_FALSE(plain->scanStep()->labelText().isEmpty());
    // A gate's two points are its start and its end; other points have the
    // reading's own text.
    EXPECT_EQ(layer->point(0)->ultrasoundPosition()->labelText(), QStringLiteral("Gate start"));
    EXPECT_EQ(layer->point(1)->ultrasoundPosition()->labelText(), QStringLiteral("Gate end"));
    EXPECT_EQ(freehand->point(0)->ultrasoundPosition()->labelText(),
              layer->heldPeak()->ultrasoundPosition()->labelText());
    EXPECT_NE(layer->heldPeak()->ultrasoundPosition()->labelText(), QStringLiteral("Gate start"));
}

TEST_F(CursorReadingsTest, aReadingIsOfferedForEditingOnlyWhereThePointMayMoveFreely)
{
    LayerProperties *interfaceGate = addLayer(QStringLiteral("interface"), LayerProperties::interfaceGateKind);
    resizePoints(interfaceGate, 2);
    LayerProperties *freehand = addLayer(QStringLiteral("freehand"), LayerProperties::freehandKind);
    resizePoints(freehand, 2);
    LayerProperties *unplaced =
        addLayer(QStringLiteral("unplaced"), LayerProperties::freehandKind, QStringLiteral("view1"), -1, false);
    resizePoints(unplaced, 1);
    ParamLocker locker;
    const struct
    {
        const char *what;
        CursorMeasurements *point;
        // The end of a gate is not offered although its start is, whereas the second point of a
        // freehand layer is.
        bool offered;
    } cases[] = {
        {"gate start", layer->point(0), true},
        {"gate end", layer->point(1), false},
        {"interface gate start", interfaceGate->point(0), true},
        {"interface gate end", interfaceGate->point(1), false},
        {"second freehand point", freehand->point(1), true},
        {"point off the data", unplaced->point(0), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isOfferedForEditing(*c.point), c.offered) << c.what;
        EXPECT_EQ(c.point->scanStep()->isEditable(), c.offered) << c.what;
        EXPECT_EQ(c.point->probeScanOffset()->isEditable(), c.offered) << c.what;
    }
    layer->levelFollowsPeak()->setValue(true);
    EXPECT_FALSE(isOfferedForEditing(*layer->point(0))) << "the level follows the peak";
    // Undone before the synchronisation is tried, so that the next refusal can come only from the
    // sync mode.
    layer->levelFollowsPeak()->setValue(false);
    layer->syncMode()->setValue(TrackingGateSync);
    EXPECT_FALSE(isOfferedForEditing(*layer->point(0))) << "a synchronised gate";
}

TEST_F(CursorReadingsTest, theReadingsOfAnUnplacedPointAreInvalidWithThePointsMessage)
{
    ParamLocker locker;
    // Read as valid first, so the loop below also shows that the readings notice the cleared flag
    // and do not keep an earlier answer.
    EXPECT_TRUE(point->scanStep()->isValid());
    EXPECT_TRUE(point->probeIndexOffset()->isValid());
    point->clearInitFlag();
    for (Leaf *reading :
         {static_cast<Leaf *>(point->scanStep()), static_cast<Leaf *>(point->indexStep()),
          static_cast<Leaf *>(point->probeIndexOffset()), static_cast<Leaf *>(point->probeScanOffset())}) {
        QString message = QStringLiteral("");
        EXPECT_FALSE(reading->isValid(&message)) << qPrintable(reading->objectName());
        EXPECT_TRUE(message.contains(point->objectName())) << qPrintable(message);
        EXPECT_TRUE(message.contains(layer->pathText())) << qPrintable(message);
    }
}

TEST_F(CursorReadingsTest, theProbeOffsetsFollowThePositionThroughTheProbeFrame)
{
    ParamLocker locker;
    hmi::param::CoordinateFrame *probe = scan->coordinateFrame(nullptr).first;
    ASSERT_NE(probe, nullptr);
    // The expected offsets: x of the mapped point belongs to the index offset and y to the scan
    // offset. The frame is updated first, as its matrix could otherwise be that of an earlier
    // placement.
    const auto seen = [probe](double index, double scanPosition) {
        probe->updateIfNeeded();
        return probe->matrix().map(QVector3D(float(index), float(scanPosition), 0.0f));
    };
    // These positions must lie within the fixture's axes. A bounded position would no longer match
    // the one mapped by the lambda.
    const double positions[][2] = {{3.0, 4.0}, {-20.0, 7.5}, {0.0, 0.0}};
    for (const auto &p : positions) {
        point->setPosition(p[0], p[1]);
        EXPECT_NEAR(point->probeIndexOffset()->value(), seen(p[0], p[1]).x(), 1e-4) << p[0];
        EXPECT_NEAR(point->probeScanOffset()->value(), seen(p[0], p[1]).y(), 1e-4) << p[1];
    }
    const Limits index = limitsOf(*point->indexPosition());
    const Limits scanLimits = limitsOf(*point->scanPosition());
    // The other coordinate is set to 0.0, which is right only while the probe frame does not turn
    // the axes into each other. The mapping is in single precision, hence the tolerances.
    EXPECT_NEAR(limitsOf(*point->probeIndexOffset()).lower, seen(index.lower, 0.0).x(), 1e-3);
    EXPECT_NEAR(limitsOf(*point->probeIndexOffset()).upper, seen(index.upper, 0.0).x(), 1e-3);
    EXPECT_NEAR(limitsOf(*point->probeScanOffset()).lower, seen(0.0, scanLimits.lower).y(), 1e-3);
    EXPECT_NEAR(limitsOf(*point->probeScanOffset()).upper, seen(0.0, scanLimits.upper).y(), 1e-3);

    // The frame of a wedge is drawn back by its offset and half its width:
    // the offsets follow a new placement of the wedge. Its width moves the
    // beams, solved again as the fixture's.
    FixedBeamsSolver solver;
    solver.setBeamCount(kBeams);
    solver.prototype.receive.endPoint[0] = kBeamEnd[0];
    solver.prototype.receive.endPoint[2] = kBeamEnd[1];
    const ScopedRayPathSolver installed(&solver);
    WedgeParams *wedge = static_cast<ProbeConfig *>(config->probes()->childAt(0))->wedge();
    wedge->xOffset()->setValue(5.0);
    wedge->width()->setValue(8.0);
    point->setPosition(3.0, 4.0);
    EXPECT_NEAR(point->probeIndexOffset()->value(), 3.0 - 5.0, 1e-4);
    EXPECT_NEAR(point->probeScanOffset()->value(), 4.0 - WedgeParams::halving * 8.0, 1e-4);
    // The point is not placed again here: its index position stays 3.0 and the reading must go
    // from -2.0 to -4.0 through the change of the frame alone.
    wedge->xOffset()->setValue(7.0);
    EXPECT_NEAR(point->probeIndexOffset()->value(), 3.0 - 7.0, 1e-4);
    // The fixture's scan of kind 0 has no sweep to keep the moved beams'
    // points in.
    for (const QString &error : takeLoggedErrors())
        EXPECT_TRUE(error.contains(QLatin1String("holds no sweep of beam angles"))) << error.toStdString();

    // Writing an offset moves the point to the position seen there.
    EXPECT_TRUE(point->probeScanOffset()->setValue(12.0));
    EXPECT_NEAR(point->probeScanOffset()->value(), 12.0, 1e-4);
    // With the wedge offset at 7.0, an offset of -6.0 means an index position of 1.0. The scan
    // offset is checked again afterwards, as writing one offset must leave the other where it was.
    EXPECT_TRUE(point->probeIndexOffset()->setValue(-6.0));
    EXPECT_NEAR(point->probeIndexOffset()->value(), -6.0, 1e-4);
    EXPECT_NEAR(point->probeScanOffset()->value(), 12.0, 1e-4);
}

TEST_F(CursorReadingsTest, writingAStepNumberMovesThePointToThatStep)
{
    shapeEncoders(TwoAxisEncoderSetup, kStart, kStep);
    ParamLocker locker;
    point->setPosition(kStart, kStart);
    // Step 3 lies at -10.0 + 3 * 2.0 = -4.0. The return value tells whether the point moved, so
    // writing the same step again gives false.
    EXPECT_TRUE(point->scanStep()->setValue(3));
    EXPECT_DOUBLE_EQ(point->record().scanPosition, kStart + 3 * kStep);
    EXPECT_DOUBLE_EQ(point->record().indexPosition, kStart);
    EXPECT_FALSE(point->scanStep()->setValue(3)) << "the point is at that step";
    EXPECT_TRUE(point->indexStep()->setValue(2));
    EXPECT_DOUBLE_EQ(point->record().indexPosition, kStart + 2 * kStep);
    EXPECT_EQ(point->indexStep()->integerValue(), 2);
    EXPECT_DOUBLE_EQ(point->record().scanPosition, kStart + 3 * kStep);

    layer->locked()->setValue(true);
    // A locked layer refuses the write without moving the point. The lock is removed afterwards,
    // since the next writes would be refused for that reason otherwise.
    EXPECT_FALSE(point->scanStep()->setValue(5));
    EXPECT_FALSE(point->indexStep()->setValue(5));
    EXPECT_DOUBLE_EQ(point->record().scanPosition, kStart + 3 * kStep);
    layer->locked()->setValue(false);

    // Without encoders the steps count frames and indexes.
    encoders().setup()->setValue(FourWayChoiceK(NoEncoderSetup));
    // Step 0 now means index position 0.0, whereas on the encoded axis it would mean kStart,
    // -10.0.
    EXPECT_TRUE(point->indexStep()->setValue(0));
    EXPECT_DOUBLE_EQ(point->record().indexPosition, 0.0);

    // A point whose layer reaches no configuration with encoders stays put.
    layer->source()->setValueText(QStringLiteral("nowhere"));
    // A copy, not a reference: a reference to the point's own record would be compared with itself
    // below and hide a movement.
    const CursorPointRecord before = point->record();
    EXPECT_FALSE(point->scanStep()->setValue(7));
    EXPECT_FALSE(point->indexStep()->setValue(6));
    // The filter keeps only the lines about moving this point, so other errors caused by the
    // missing source do not count.
    const QStringList lines = takeLoggedErrors().filter(QStringLiteral("Cannot move ") + point->path());
    EXPECT_EQ(lines.size(), 2);
    // value() gives an empty text for an index outside the list, so a missing line fails the
    // expectation instead of stopping the program. The lines come in the order of the two writes.
    EXPECT_TRUE(lines.value(0).contains(QStringLiteral("to the step 7: The layer"))) << qPrintable(lines.value(0));
    EXPECT_TRUE(lines.value(1).contains(QStringLiteral("to the step 6: The layer"))) << qPrintable(lines.value(1));
    EXPECT_DOUBLE_EQ(point->record().scanPosition, before.scanPosition);
    EXPECT_DOUBLE_EQ(point->record().indexPosition, before.indexPosition);
}

} // namespace
