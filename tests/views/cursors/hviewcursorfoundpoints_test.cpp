// A cursor's found points on a real layer of a file whose scan has beams:
// every report reaches the live point at once; the committed point takes the
// strongest report of a commit period, or each report at once on a file
// with recorded data.
#include "testcursor.h"

#include "views/cursors/foundpointreport.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorpointrecord.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"

#include "common/loggederrors.h"
#include "common/waituntil.h"

#include <QCoreApplication>

#include <vector>

namespace {

using hmi::param::ParamLocker;

// One report as a case writes it. The other arguments of a report are the same for every reading
// and are filled in by report().
struct Reading
{
    bool found;
    double x;
    double amplitude;
};

class HViewCursorFoundPointsTest : public BeamScanCursorTest
{
protected:
    // New cursors go to the end of the manager's array, so the last index is the new one even when
    // a test keeps its earlier cursors.
    HViewCursor *addCursor()
    {
        addCursors({selectableKind});
        return manager().cursorAt(manager().count() - 1);
    }
    // The amplitude and the x coordinate of a point's record.
    static std::pair<double, double> readingOf(CursorMeasurements *point)
    {
        ParamLocker locker;
        return {point->record().amplitude, point->record().x};
    }
    // The lock covers only the lookup and is free again on return, so a caller takes it anew to
    // read the point, as readingOf does. Some tests call this while they hold a ParamLocker
    // themselves, which needs the parameter lock to be recursive within a thread.
    static CursorMeasurements *live(HViewCursor *cursor)
    {
        ParamLocker locker;
        return cursor->layer()->currentPeak();
    }
    static CursorMeasurements *committed(HViewCursor *cursor)
    {
        ParamLocker locker;
        return cursor->layer()->heldPeak();
    }
    static bool committedFound(HViewCursor *cursor)
    {
        ParamLocker locker;
        return cursor->layer()->detectionHeld()->value();
    }
    // Reports the first point (the leading false) to the cursor's own live point (the null), at y
    // 0, z 5 and encoder steps 0. Without an explicit second value the marker is passed, which
    // stands for no value.
    static void report(HViewCursor *cursor, bool found, double x, double amplitude,
                       double secondValue = FoundPointReport::noSecondValue)
    {
        FoundPointReport reported;
        cursor->reportFoundPoint(false, nullptr,
                                 reported.fromCoordinates(found, x, 0.0, 5.0, 0, 0, amplitude, secondValue));
    }
};

TEST_F(HViewCursorFoundPointsTest, aCommitPeriodKeepsTheStrongestFirstPointAndTheLivePointEveryReport)
{
    struct Case
    {
        const char *what;
        std::vector<Reading> reports;
        bool committedFound;
        double committedAmplitude;
        double committedX;
    };
    // Magnitudes decide, but the signed amplitude is kept together with its x: of 40, -70 and 60
    // the period keeps -70 at x 2, since 70 exceeds 40 and 60 does not exceed 70. A report that
    // found nothing never displaces a found one, even with the larger amplitude of 90.
    const Case cases[] = {
        {"the largest magnitude", {{true, 1.0, 40.0}, {true, 2.0, -70.0}, {true, 3.0, 60.0}}, true, -70.0, 2.0},
        {"a tie goes to the newer", {{true, 1.0, 50.0}, {true, 2.0, -50.0}}, true, -50.0, 2.0},
        {"not found after found", {{true, 1.0, 40.0}, {false, 2.0, 90.0}}, true, 40.0, 1.0},
        {"nothing found", {{false, 2.0, 90.0}}, false, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        manager().deleteAllCursors();
        HViewCursor *cursor = addCursor();
        for (const Reading &r : c.reports) {
            report(cursor, r.found, r.x, r.amplitude);
            const auto shown = readingOf(live(cursor));
            // A report that found nothing clears the live point whatever numbers it carries:
            // {false, 2.0, 90.0} shows 0 and 0.
            EXPECT_DOUBLE_EQ(shown.first, r.found ? r.amplitude : 0.0) << "the live point at once";
            EXPECT_DOUBLE_EQ(shown.second, r.found ? r.x : 0.0);
        }
        // A period in which nothing was found has a commit pending as well; firstPointValid tells
        // it apart from one with a found point.
        EXPECT_TRUE(cursor->isFirstPending());
        EXPECT_EQ(cursor->firstPointValid(), c.committedFound);
        EXPECT_EQ(readingOf(committed(cursor)).first, 0.0) << "nothing committed before the period ends";
        // Ends the period by hand. The flush timer would fire from the event loop, which this loop
        // does not run itself.
        cursor->commitPendingPoints();
        EXPECT_FALSE(cursor->isFirstPending());
        EXPECT_EQ(committedFound(cursor), c.committedFound);
        EXPECT_EQ(cursor->firstPointValid(), c.committedFound);
        const auto held = readingOf(committed(cursor));
        EXPECT_DOUBLE_EQ(held.first, c.committedAmplitude);
        EXPECT_DOUBLE_EQ(held.second, c.committedX);
    }
}

TEST_F(HViewCursorFoundPointsTest, theFlushTimerCommitsAndAFileWithRecordedDataCommitsAtOnce)
{
    HViewCursor *cursor = addCursor();
    report(cursor, true, 2.0, 30.0);
    // The timer's period on a machine of any speed, a sanitizer's among them.
    EXPECT_TRUE(waitUntil([cursor] { return !cursor->isFirstPending(); }));
    EXPECT_DOUBLE_EQ(readingOf(committed(cursor)).first, 30.0);

    {
        ParamLocker locker;
        // From here on the test neither waits nor calls commitPendingPoints: the report alone has
        // to bring the held peak up to date.
        file->configRoot()->acquisitionDataFlag()->setValue(true);
    }
    // The last report finds nothing right after an amplitude of -80, yet the held peak must take
    // it over. On such a file a stronger earlier report does not hold back a later one, unlike
    // within a commit period.
    for (const Reading &r : {Reading{true, 3.0, 20.0}, Reading{true, 1.0, -80.0}, Reading{false, 2.0, 10.0}}) {
        report(cursor, r.found, r.x, r.amplitude);
        EXPECT_FALSE(cursor->isFirstPending());
        EXPECT_EQ(readingOf(committed(cursor)), readingOf(live(cursor))) << r.x;
        EXPECT_EQ(committedFound(cursor), r.found);
    }
}

// On a file with recorded data the commit follows each report at once, and
// the committed point must come out as a commit of the pending record gives
// it on a file without: the same place, positions and derived values,
// whatever form the report took, and the pending record, not the live
// point, when a report went to a given point.
TEST_F(HViewCursorFoundPointsTest, anImmediateCommitPlacesTheCommittedPointAsADeferredOneDoes)
{
    // A report and its destination: either the cursor's own live point or a point that the caller
    // passes in.
    struct Report
    {
        bool givenPoint;
        FoundPointReport report;
    };
    // Each row starts from a new FoundPointReport, because a report keeps the values of earlier
    // calls where a later one passes only the marker.
    const auto coordinates = [](bool found, double x, double z, int stepX, int stepY, double amplitude) {
        FoundPointReport report;
        return Report{false, report.fromCoordinates(found, x, 0.0, z, stepX, stepY, amplitude, 0.0)};
    };
    const auto indexes = [](int sample, int beam, int stepX, int stepY, double amplitude) {
        FoundPointReport report;
        return Report{false, report.fromIndexes(true, sample, beam, stepX, stepY, amplitude, 0.0)};
    };
    // Place, steps and amplitude all differ from the report before it in its case. A commit taken
    // from the live point would show the earlier amplitude of 30 instead of 70.
    Report toPoint = coordinates(true, 0.0, 15.0, 1, 2, 70.0);
    toPoint.givenPoint = true;
    struct Case
    {
        const char *what;
        std::vector<Report> reports;
    };
    const Case cases[] = {
        {"coordinates on the beams", {coordinates(true, 0.0, 5.0, 0, 0, 30.0)}},
        {"coordinates off the beams", {coordinates(true, 3.3, 7.1, 0, 0, -20.0)}},
        {"indexes", {indexes(10, 2, 0, 0, 45.0), indexes(3, 1, 0, 0, 45.0)}},
        {"steps along both axes", {coordinates(true, 0.0, 5.0, 3, 2, 30.0), indexes(7, 3, 1, 4, 10.0)}},
        {"nothing found after found",
         {coordinates(true, 0.0, 5.0, 2, 1, 30.0), coordinates(false, 0.0, 0.0, 0, 0, 0.0)}},
        {"a report to a given point", {coordinates(true, 0.0, 5.0, 0, 0, 30.0), toPoint}},
    };
    {
        ParamLocker locker;
        EncodersConfig *encoders = file->configRoot()->encoders();
        encoders->setup()->setValue(FourWayChoiceK(TwoAxisEncoderSetup));
        // Different step sizes keep the two axes apart: steps 3 and 2 move the index position by 3
        // * 2 = 6 and the scan position by 2 * 0.5 = 1, so exchanged axes would show in the
        // record.
        encoders->indexAxis()->step()->setValue(2.0);
        encoders->scanAxis()->step()->setValue(0.5);
        for (EncoderAxisConfig *axis : {encoders->scanAxis(), encoders->indexAxis()})
            axis->distance()->setValue(100.0);
    }
    struct Held
    {
        // A copy, not a pointer: the next report changes the cursor's held peak, and the
        // comparison needs its state after each single report.
        CursorPointRecord record;
        bool placed;
        bool found;
    };
    // Each report, then the commit: deferred on a file without recorded
    // data, at once on a file with.
    const auto heldAfterEach = [this](const std::vector<Report> &reports, bool recorded) {
        {
            ParamLocker locker;
            file->configRoot()->acquisitionDataFlag()->setValue(recorded);
        }
        // The cursors of earlier runs stay. Six cases with two runs each make twelve cursors, well
        // below the manager's bound of 61.
        HViewCursor *cursor = addCursor();
        std::vector<Held> held;
        for (const Report &r : reports) {
            CursorMeasurements *given = nullptr;
            // The lock is held for the lookup of the point alone and released before the report is
            // made.
            if (r.givenPoint) {
                ParamLocker locker;
                given = cursor->layer()->point(0);
            }
            cursor->reportFoundPoint(false, given, r.report);
            // Committing after every report makes each period hold exactly one report. Otherwise
            // the strongest of several would win and the result could differ from the immediate
            // commits.
            if (!recorded)
                cursor->commitPendingPoints();
            ParamLocker locker;
            const CursorMeasurements *point = committed(cursor);
            held.push_back({point->record(), point->positionsComputed(), committedFound(cursor)});
        }
        return held;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Held> deferred = heldAfterEach(c.reports, false);
        const std::vector<Held> atOnce = heldAfterEach(c.reports, true);
        // Both runs push one entry per report, so the same index names the same report in both.
        for (std::size_t i = 0; i < c.reports.size(); ++i) {
            SCOPED_TRACE(i);
            const CursorPointRecord &want = deferred[i].record;
            // The records are compared exactly, without a tolerance: both ways of committing have
            // to arrive at the very same numbers.
            const CursorPointRecord &got = atOnce[i].record;
            EXPECT_TRUE(got == want) << "x " << got.x << " / " << want.x << ", z " << got.z << " / " << want.z
                                     << ", sample " << got.sampleIndex << " / " << want.sampleIndex << ", beam "
                                     << got.beamIndex << " / " << want.beamIndex << ", positions " << got.indexPosition
                                     << " " << got.scanPosition << " / " << want.indexPosition << " "
                                     << want.scanPosition << ", path " << got.path << " / " << want.path;
            EXPECT_EQ(atOnce[i].placed, deferred[i].placed);
            EXPECT_EQ(atOnce[i].found, deferred[i].found);
        }
    }
}

TEST_F(HViewCursorFoundPointsTest, theSecondValueMarkerKeepsThePendingSecondValue)
{
    HViewCursor *cursor = addCursor();
    report(cursor, true, 1.0, 40.0, 7.5);
    EXPECT_EQ(cursor->pendingFirst().secondValue, 7.5);
    // Amplitude 50 beats the pending 40, so the pending point is replaced, and only the second
    // value of 7.5 survives from the earlier report.
    cursor->reportFoundCoordinates(false, true, nullptr, 2.0, 0.0, 5.0, 0, 0, 50.0, FoundPointReport::noSecondValue);
    EXPECT_EQ(cursor->pendingFirst().amplitude, 50.0);
    EXPECT_EQ(cursor->pendingFirst().secondValue, 7.5) << "the marker is no value";
    FoundPointReport reported;
    reported.fromIndexes(true, 1, 2, 0, 0, 1.0, 3.0);
    // The second call overwrites the indexes, steps and amplitude of the first; the marker leaves
    // just the second value, 3.0, in place.
    reported.fromIndexes(false, 4, 5, 6, 7, 2.0, FoundPointReport::noSecondValue);
    EXPECT_EQ(reported.secondValue, 3.0);
    EXPECT_EQ(reported.index1, 4);
    EXPECT_EQ(reported.stepY, 7);
}

TEST_F(HViewCursorFoundPointsTest, theSecondValueReachesTheLivePointAtOnceAndTheHeldPeakAtCommit)
{
    struct Case
    {
        const char *what;
        bool found;
        double secondValue;
        double live;
        double committed;
    };
    // Each case follows a found report whose second value is 7.5.
    const Case cases[] = {
        {"a new value", true, 42.0, 42.0, 42.0},
        {"the marker keeps the earlier", true, FoundPointReport::noSecondValue, 7.5, 7.5},
        {"nothing found", false, 42.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        manager().deleteAllCursors();
        HViewCursor *cursor = addCursor();
        report(cursor, true, 1.0, 40.0, 7.5);
        // This commit puts 7.5 into the held peak, the value that must still stand there after the
        // next report has changed the live point.
        cursor->commitPendingPoints();
        // Straight to the cursor: a report builder fills the marker in.
        cursor->reportFoundCoordinates(false, c.found, nullptr, 2.0, 0.0, 5.0, 0, 0, 50.0, c.secondValue);
        // The locker stays in place across live(), committed() and the commit, so the same thread
        // takes the parameter lock again inside it.
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(live(cursor)->secondValue()->value(), c.live);
        EXPECT_DOUBLE_EQ(committed(cursor)->secondValue()->value(), 7.5) << "the held peak waits for the commit";
        cursor->commitPendingPoints();
        EXPECT_DOUBLE_EQ(committed(cursor)->secondValue()->value(), c.committed);
    }
}

TEST_F(HViewCursorFoundPointsTest, aSecondPointOnAPlainLayerLogsAndWritesNothing)
{
    HViewCursor *cursor = addCursor();
    const auto before = readingOf(live(cursor));
    // The leading true addresses the second point, which a plain layer lacks. The report must not
    // spill into the first point, yet it is marked pending, and the commit has to clear that mark
    // without writing to the held peak.
    cursor->reportFoundCoordinates(true, true, nullptr, 4.0, 0.0, 5.0, 0, 0, 60.0, 0.0);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no second point")));
    EXPECT_EQ(readingOf(live(cursor)), before);
    EXPECT_TRUE(cursor->isSecondPending());
    cursor->commitPendingPoints();
    EXPECT_FALSE(cursor->isSecondPending());
    EXPECT_EQ(readingOf(committed(cursor)).first, 0.0);
}

TEST_F(HViewCursorFoundPointsTest, thePositionComesFromTheEncoderStepsAndStarts)
{
    {
        ParamLocker locker;
        EncodersConfig *encoders = file->configRoot()->encoders();
        encoders->setup()->setValue(FourWayChoiceK(TwoAxisEncoderSetup));
        encoders->indexAxis()->start()->setValue(-3.0);
        encoders->indexAxis()->step()->setValue(2.0);
        encoders->scanAxis()->start()->setValue(12.5);
        encoders->scanAxis()->step()->setValue(0.5);
        for (EncoderAxisConfig *axis : {encoders->scanAxis(), encoders->indexAxis()})
            axis->distance()->setValue(100.0);
    }
    HViewCursor *cursor = addCursor();
    FoundPointReport reported;
    // Steps 3 and 4 give an index position of 3 * 2 - 3 = 3 and a scan position of 4 * 0.5 + 12.5
    // = 14.5. Starts and steps differ between the axes, so a mix-up cannot give the same numbers.
    cursor->reportFoundPoint(false, nullptr, reported.fromCoordinates(true, 1.0, 0.0, 5.0, 3, 4, 10.0, 0.0));
    cursor->commitPendingPoints();
    ParamLocker locker;
    for (const CursorMeasurements *point : {live(cursor), committed(cursor)}) {
        EXPECT_DOUBLE_EQ(point->record().indexPosition, 3 * 2.0 - 3.0);
        EXPECT_DOUBLE_EQ(point->record().scanPosition, 4 * 0.5 + 12.5);
    }
}

} // namespace
