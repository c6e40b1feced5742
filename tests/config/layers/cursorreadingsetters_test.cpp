// Writing a reading of a cursor point moves the point through one of its
// position operations: the value is bounded, equal writes and locked layers
// change nothing, a beam change slides the point along the new beam where
// the layer's depth runs along the third coordinate, and an ultrasound
// position becomes a sample index.

#include "layerfixture.h"

#include "../fmc/fmcscanfixture.h"

#include "config/extendedscan/focalisationleaves.h"
#include "config/layers/cursorreadingsetters.h"
#include "config/layers/layereditscope.h"
#include "config/layers/tripleparam.h"
#include "config/scan/scankindparam.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/beamscansetting.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/roilengthleaves.h"
#include "config/tfm/tfmconfig.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"

#include "param/core/paramsys.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include "common/loggederrors.h"

#include <QSignalSpy>

#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <thread>

namespace cursorreadingsetterstest {

using hmi::param::ParamLocker;

// A plain cursor: no span and no ordering rules between its points.
constexpr int kPlainKind = 1;
// Beams 0 to 3 end at the depths 20, 16, 12 and 8, so a depth that lies on beam 0 can lie below
// the end of a later beam. The slide tests rely on that difference.
constexpr int kSlantedBeams = 4;
constexpr double kDepth = 20.0;
// Beam i enters at x = 2i and runs down and to the right to x = 2i + 10 at
// the depth kDepth - 4i; the last beam of the flat scan lies at the depth
// kFlatDepth without depth extent.
constexpr double kRun = 10.0;
constexpr double kDepthLoss = 4.0;
constexpr double kFlatDepth = 5.0;
// The angle of beam i, in radians.
constexpr double kAngleStep = 0.1;

double beamStartX(int beam)
{
    return 2.0 * beam;
}

double beamEndZ(int beam)
{
    return kDepth - kDepthLoss * beam;
}

// Gives the same beams whatever scan and start points it is asked for, so the expected places can
// be worked out by hand: beam 1 runs from x = 2, z = 0 to x = 12, z = 16. No y is set, so the
// beams stay in the plane of x and z.
class SlantedSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int i = 0; i < kSlantedBeams; ++i) {
            BeamRecord beam;
            beam.receive.startPoint[0] = beamStartX(i);
            beam.receive.endPoint[0] = beamStartX(i) + kRun;
            beam.receive.endPoint[2] = beamEndZ(i);
            beam.receive.setPosition(kAngleStep * i);
            // Start and end get the same z while x still runs on by kRun. The beam then has a
            // length but no depth extent, the case in which a depth cannot be turned into a
            // fraction of the beam.
            if (flatLast && i == kSlantedBeams - 1) {
                beam.receive.startPoint[2] = kFlatDepth;
                beam.receive.endPoint[2] = kFlatDepth;
            }
            records.append(beam);
        }
        return RayPathStatus();
    }

    // Read while the beams are solved, so it must be set before a scan computes its records; a
    // later change reaches no records already made.
    bool flatLast = false;
};

// A counted scan that tells the kind given to it.
class KindScan : public CountedScan
{
    HMI_PARAM_TYPE(KindScan, CountedScan)

public:
    using CountedScan::CountedScan;

    // Overrides the kind of the counted scan, so that a test can choose how the layers treat a
    // scan without building a real one of that kind.
    int scanKind() const override { return m_kind; }
    // After the beams are computed: a scan of kind 3 would compute none.
    void setKind(int kind)
    {
        m_kind = kind;
        // The kind is a plain member that the parameter tree does not watch. Without this call a
        // kind parameter that was already computed could go on giving the old one.
        scanParameters()->scanKind()->invalidate();
    }

private:
    // Starts as the kind under which beams are computed; addSlantedScan relies on this when it
    // forces the records before it calls setKind.
    int m_kind = BeamScanKind;
};

// What a point's record holds of its place, for messages.
std::string placeOf(const CursorPointRecord &r)
{
    // The angle and the path of the record are left out, so two records that compare unequal can
    // still print alike in a message.
    return QStringLiteral("beam %1 sample %2 x %3 y %4 z %5 positions %6 %7 amplitude %8")
        .arg(r.beamIndex)
        .arg(r.sampleIndex)
        .arg(r.x)
        .arg(r.y)
        .arg(r.z)
        .arg(r.indexPosition)
        .arg(r.scanPosition)
        .arg(r.amplitude)
        .toStdString();
}

// Fixture for cursors on hand-made beams. Its helpers build a scan with its view first and then
// layers on that view. Those that read or place points take the lock themselves, which is why many
// tests call them before they open their own locker.
class CursorReadingSettersTest : public LayerTest
{
protected:
    // The scans compute their beams again when their kind changes.
    void SetUp() override
    {
        LayerTest::SetUp();
        // The installed solver serves every scan that computes beams from here on, not one scan of
        // the test. It is a member of the fixture, so it outlives the scans' use of it during the
        // test.
        RayPathSolver::install(&m_solver);
    }

    void TearDown() override
    {
        // Uninstalled before the base class tears down, so that no pointer to the member stays
        // behind when the fixture is destroyed.
        RayPathSolver::install(nullptr);
        LayerTest::TearDown();
    }

    // A scan of the slanted beams of the kind, shown by its own view.
    DataViewParams *addSlantedScan(const QString &name, int kind = BeamScanKind, bool flatLast = false)
    {
        ParamLocker locker;
        // Written on each call, so a scan added after a flat one gets slanted beams again, and
        // before the records are computed below, since the solver looks at it only then.
        m_solver.flatLast = flatLast;
        ScanList *scans = config->scans();
        // The snapshot and the commit after the constructor enclose the change of the list's
        // structure; the children of the new scan are only set once it is committed.
        scans->takeSnapshot();
        auto *made = new KindScan(scans, name);
        scans->commitStructure();
        // With this sample count the places along a beam are simple fractions: sample 50 lies at a
        // quarter of the beam, sample 100 at half and sample 150 at three quarters.
        made->child(QStringLiteral("amplitudesPerBeamPulser"))->setValueFromVariant(kSamples);
        made->scanParameters()->rangePath()->setValueFromVariant(kRange);
        // Forces the beams to be computed now, while the scan still tells the beam scan kind.
        // Moving this below setKind would leave a scan of kind 3 without records.
        static_cast<hmi::param::ComputedParam *>(made->scanParameters()->beamRecords())->updateIfNeeded();
        made->setKind(kind);
        // The view is named after the scan with "View" appended. Layers find their view by that
        // name, so two scans of one test need different names.
        DataViewParams *shown = appendDataView(name + QStringLiteral("View"));
        shown->setScan(made);
        return shown;
    }

    // A layer of the kind with the points on the scan that the view shows,
    // the first at the sample and beam.
    LayerProperties *addPlacedLayer(DataViewParams *shown, int kind, int points, bool snapsToData, int sample, int beam)
    {
        // The layer's name is its place in the list, which stays unique as long as a test only
        // adds layers. Some tests also build scan names from the same count, as it grows by one
        // with each layer.
        LayerProperties *layer =
            addLayer(QStringLiteral("layer%1").arg(layers->childCount()), kind, shown->objectName(), -1, snapsToData);
        // The points must exist before the loop below can place them.
        resizePoints(layer, points);
        ParamLocker locker;
        layer->followSource()->setValue(false);
        // Open until the function returns, so that all points are placed within one edit of the
        // layer.
        LayerEditScope raw(*layer, -1);
        // Later points follow 10 samples apart on the same beam: a layer of two points placed at
        // sample 50 has its second at sample 60.
        for (int i = 0; i < points; ++i)
            layer->point(i)->setIndexes(sample + 10 * i, beam);
        return layer;
    }

    static void measureAlongThirdCoordinate(DataViewParams *shown)
    {
        ParamLocker locker;
        // Both options are needed for the layer's depth to run along the third coordinate. They
        // are set by their paths in the options, and the slide test asserts usesThirdCoordinate
        // afterwards to show that they took effect.
        shown->options()
            ->child(QLatin1String(dataviewoptionkeys::depthPath))
            ->setValueFromVariant(QVariant::fromValue(TwoWayChoiceH(1)));
        shown->options()->child(QLatin1String(dataviewoptionkeys::partOverlay))->setValueFromVariant(true);
    }

    // Returns a copy taken under the lock, so a record kept from before a write is not changed by
    // that write.
    static CursorPointRecord recordOf(const CursorMeasurements *point)
    {
        ParamLocker locker;
        return point->record();
    }

    // A stamp that is equal before and after a write shows that the point was not touched at all,
    // which is more than equal values show: a value written over itself could still renew the
    // stamp.
    static quint64 stampOf(const CursorMeasurements *point)
    {
        ParamLocker locker;
        return point->modificationStamp(true);
    }

private:
    SlantedSolver m_solver;
};

// A writable reading: how it is written and read.
struct Setter
{
    // Serves both as the key for setter() and as the label in failure messages, so it has to be
    // unique in the table.
    const char *reading;
    // Gives back what setValue returns: true when the write moved something, false when it was
    // refused or changed nothing.
    std::function<bool(CursorMeasurements &, double)> write;
    // Whole-number readings are widened to double, so that one loop can read any entry, add to the
    // value and write it back.
    std::function<double(CursorMeasurements &)> read;
};

// The three data coordinates have no typed setter here and go through a variant; the beam, sample
// and step readings cut the number to an int before writing. The beam angle is not in the table
// and has tests of its own.
const Setter kSetters[] = {
    {"indexPosition", [](CursorMeasurements &p, double v) { return p.indexPosition()->setValue(v); },
     [](CursorMeasurements &p) { return p.indexPosition()->value(); }},
    {"scanPosition", [](CursorMeasurements &p, double v) { return p.scanPosition()->setValue(v); },
     [](CursorMeasurements &p) { return p.scanPosition()->value(); }},
    {"dataX", [](CursorMeasurements &p, double v) { return p.dataCoordinates()->reading(0)->setValueFromVariant(v); },
     [](CursorMeasurements &p) { return p.dataCoordinates()->reading(0)->variantValue().toDouble(); }},
    {"dataY", [](CursorMeasurements &p, double v) { return p.dataCoordinates()->reading(1)->setValueFromVariant(v); },
     [](CursorMeasurements &p) { return p.dataCoordinates()->reading(1)->variantValue().toDouble(); }},
    {"dataZ", [](CursorMeasurements &p, double v) { return p.dataCoordinates()->reading(2)->setValueFromVariant(v); },
     [](CursorMeasurements &p) { return p.dataCoordinates()->reading(2)->variantValue().toDouble(); }},
    {"beamIndex", [](CursorMeasurements &p, double v) { return p.beamIndex()->setValue(int(v)); },
     [](CursorMeasurements &p) { return double(p.beamIndex()->value()); }},
    {"sampleIndex", [](CursorMeasurements &p, double v) { return p.sampleIndex()->setValue(int(v)); },
     [](CursorMeasurements &p) { return double(p.sampleIndex()->value()); }},
    {"ultrasoundPosition", [](CursorMeasurements &p, double v) { return p.ultrasoundPosition()->setValue(v); },
     [](CursorMeasurements &p) { return p.ultrasoundPosition()->value(); }},
    {"amplitude", [](CursorMeasurements &p, double v) { return p.amplitude()->setValue(v); },
     [](CursorMeasurements &p) { return p.amplitude()->value(); }},
    {"indexStep", [](CursorMeasurements &p, double v) { return p.indexStep()->setValue(int(v)); },
     [](CursorMeasurements &p) { return double(p.indexStep()->value()); }},
    {"scanStep", [](CursorMeasurements &p, double v) { return p.scanStep()->setValue(int(v)); },
     [](CursorMeasurements &p) { return double(p.scanStep()->value()); }},
    {"probeIndexOffset", [](CursorMeasurements &p, double v) { return p.probeIndexOffset()->setValue(v); },
     [](CursorMeasurements &p) { return p.probeIndexOffset()->value(); }},
    {"probeScanOffset", [](CursorMeasurements &p, double v) { return p.probeScanOffset()->setValue(v); },
     [](CursorMeasurements &p) { return p.probeScanOffset()->value(); }},
};

// Looks an entry up by the text of its name, not by pointer. The result refers into the static
// table, so it can be kept or used at once.
const Setter &setter(const char *reading)
{
    for (const Setter &s : kSetters) {
        if (qstrcmp(s.reading, reading) == 0)
            return s;
    }
    // A misspelt name ends the test with that name as the message instead of running another
    // setter.
    throw std::logic_error(reading);
}

// Each case starts two equal layers at sample 50 of beam 1, which is x = 4.5, z = 4. One point is
// written through the setter, the other moved by the operation directly, and both must end with
// the same record. A value worked out by hand is checked as well, since the twins alone would
// agree even if the operation itself were wrong.
TEST_F(CursorReadingSettersTest, eachSetterMovesThePointThroughItsOperation)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Traced examples: beam 2 at sample 50 gives x = 4 + 2.5 = 6.5. Beam index 9 is bounded to 3
    // and -3 to 0. Sample 100 on beam 1 gives z = 8. Writing x = 6 leaves z at 4. An amplitude of
    // 1e6 is bounded to the maximum and leaves the sample at 50.
    const struct
    {
        const char *reading;
        double value;
        // The point operation the setter drives, applied to a twin point.
        std::function<void(CursorMeasurements &)> operation;
        // False is expected where the twin's operation is empty: sample index -1, and numbers that
        // are not finite.
        bool result;
        // The record field the written value lands in, and what it holds.
        std::function<double(const CursorPointRecord &)> field;
        double expected;
    } cases[] = {
        {"indexPosition", 7.5, [](CursorMeasurements &p) { p.setPosition(7.5, p.record().scanPosition); }, true,
         [](const CursorPointRecord &r) { return r.indexPosition; }, 7.5},
        {"scanPosition", -3.0, [](CursorMeasurements &p) { p.setPosition(p.record().indexPosition, -3.0); }, true,
         [](const CursorPointRecord &r) { return r.scanPosition; }, -3.0},
        {"dataX", 6.0, [](CursorMeasurements &p) { p.setCoordinates(6.0, p.record().y, p.record().z); }, true,
         [](const CursorPointRecord &r) { return r.z; }, 0.25 * beamEndZ(1)},
        {"dataY", 1.5, [](CursorMeasurements &p) { p.setCoordinates(p.record().x, 1.5, p.record().z); }, true,
         [](const CursorPointRecord &r) { return r.y; }, 1.5},
        {"dataZ", 10.0, [](CursorMeasurements &p) { p.setCoordinates(p.record().x, p.record().y, 10.0); }, true,
         [](const CursorPointRecord &r) { return r.z; }, 10.0},
        {"beamIndex", 2, [](CursorMeasurements &p) { p.setIndexes(p.record().sampleIndex, 2); }, true,
         [](const CursorPointRecord &r) { return r.x; }, beamStartX(2) + 0.25 * kRun},
        {"beamIndex", kSlantedBeams + 5, [](CursorMeasurements &p) { p.setIndexes(50, kSlantedBeams - 1); }, true,
         [](const CursorPointRecord &r) { return r.beamIndex; }, kSlantedBeams - 1},
        {"beamIndex", -3, [](CursorMeasurements &p) { p.setIndexes(50, 0); }, true,
         [](const CursorPointRecord &r) { return r.beamIndex; }, 0},
        {"sampleIndex", 100, [](CursorMeasurements &p) { p.setIndexes(100, p.record().beamIndex); }, true,
         [](const CursorPointRecord &r) { return r.z; }, 0.5 * beamEndZ(1)},
        {"sampleIndex", -1, [](CursorMeasurements &) {}, false,
         [](const CursorPointRecord &r) { return r.sampleIndex; }, 50},
        {"amplitude", 30.0, [](CursorMeasurements &p) { p.setRecordAmplitude(30.0); }, true,
         [](const CursorPointRecord &r) { return r.amplitude; }, 30.0},
        {"amplitude", 1e6, [](CursorMeasurements &p) { p.setRecordAmplitude(p.amplitude()->maximum()); }, true,
         [](const CursorPointRecord &r) { return r.sampleIndex; }, 50},
        // A number that is none moves nothing.
        {"dataX", nan, [](CursorMeasurements &) {}, false, [](const CursorPointRecord &r) { return r.x; },
         beamStartX(1) + 0.25 * kRun},
        {"indexPosition", std::numeric_limits<double>::infinity(), [](CursorMeasurements &) {}, false,
         [](const CursorPointRecord &r) { return r.indexPosition; }, 0.0},
    };
    // One scan and view serve all cases; new layers for each case keep the start the same whatever
    // the case before it moved.
    DataViewParams *shown = addSlantedScan(QStringLiteral("slanted"));
    for (const auto &c : cases) {
        LayerProperties *written = addPlacedLayer(shown, kPlainKind, 1, true, 50, 1);
        LayerProperties *twin = addPlacedLayer(shown, kPlainKind, 1, true, 50, 1);
        ParamLocker locker;
        CursorMeasurements &point = *written->point(0);
        EXPECT_EQ(setter(c.reading).write(point, c.value), c.result) << c.reading << " " << c.value;
        c.operation(*twin->point(0));
        // The whole record is compared, so a setter that puts the written value right but disturbs
        // another field fails here.
        EXPECT_EQ(point.record(), twin->point(0)->record())
            << c.reading << " " << c.value << ": " << placeOf(point.record()) << " against "
            << placeOf(twin->point(0)->record());
        EXPECT_NEAR(c.field(point.record()), c.expected, 1e-9) << c.reading << " " << c.value;
    }
}

// Runs every entry of the table through three writes: the current value, another value on a locked
// layer, and that same value on an unlocked twin.
TEST_F(CursorReadingSettersTest, theCurrentValueAndALockedLayerChangeNothing)
{
    DataViewParams *shown = addSlantedScan(QStringLiteral("slanted"));
    for (const Setter &s : kSetters) {
        LayerProperties *layer = addPlacedLayer(shown, kPlainKind, 1, true, 50, 1);
        LayerProperties *twin = addPlacedLayer(shown, kPlainKind, 1, true, 50, 1);
        CursorMeasurements *point = layer->point(0);
        // Kept for the whole case: the locked point must still equal it, and the moved twin must
        // differ from it.
        const CursorPointRecord before = recordOf(point);
        double current = 0.0;
        {
            ParamLocker locker;
            current = s.read(*point);
        }
        // A computed reading takes its stamp when it is first read.
        const quint64 stamp = stampOf(point);
        // Made only after the readings were computed and the stamp was taken, so that it counts
        // signals of the write and none of the preparation.
        QSignalSpy changes(point, &hmi::param::Param::nodeChanged);
        {
            ParamLocker locker;
            // The write has a block of its own, so the lock is released again before the stamp and
            // the signals are looked at.
            EXPECT_FALSE(s.write(*point, current)) << s.reading << " written with its value";
        }
        EXPECT_EQ(stampOf(point), stamp) << s.reading;
        EXPECT_EQ(changes.count(), 0) << s.reading;
        {
            ParamLocker locker;
            layer->locked()->setValue(true);
        }
        // Taken again after locking, so that whatever locking does to the stamp is not blamed on
        // the refused write.
        const quint64 lockedStamp = stampOf(point);
        ParamLocker locker;
        // Far enough from every current value to move any unlocked point.
        EXPECT_FALSE(s.write(*point, current + 3.0)) << s.reading << " on a locked layer";
        // The bounded readings still move on the twin: for the beam index, 1 + 3 = 4 is bounded to
        // beam 3, which differs from beam 1. From beam 3 the same step would change nothing, so
        // the start on beam 1 matters.
        EXPECT_EQ(point->record(), before) << s.reading;
        EXPECT_EQ(point->modificationStamp(true), lockedStamp) << s.reading;
        // The same write on an unlocked twin moves it: the lock, not the
        // value, held the point.
        EXPECT_TRUE(s.write(*twin->point(0), current + 3.0)) << s.reading << " on an unlocked layer";
        EXPECT_NE(twin->point(0)->record(), before) << s.reading;
    }
}

// The first point carries the others with it, while a later point is held at or behind the one
// before it.
TEST_F(CursorReadingSettersTest, theFirstPointMovesTheCursorAndALaterOneIsKeptInOrder)
{
    DataViewParams *shown = addSlantedScan(QStringLiteral("slanted"));
    const struct
    {
        const char *what;
        int edited;
        int sample;
        // All cases start from samples 50 and 100. Moving the start to 20 shifts both by -30,
        // giving 20 and 70. Moving the end to 20 would put it before the start, so it stops at 50.
        // Moving it to 150 leaves the start alone.
        int start, end;
    } cases[] = {
        {"the start moves the gate", 0, 20, 20, 70},
        {"the end is kept behind the start", 1, 20, 50, 50},
        {"the end moves alone", 1, 150, 50, 150},
    };
    for (const auto &c : cases) {
        LayerProperties *gate = addPlacedLayer(shown, LayerProperties::gateKind, 2, true, 50, 1);
        {
            ParamLocker locker;
            {
                // This scope ends with its block, before the setter runs. The write under test
                // must open its own edit, not run inside this one.
                LayerEditScope raw(*gate, -1);
                gate->point(1)->setIndexes(100, 1);
            }
            EXPECT_TRUE(gate->point(c.edited)->sampleIndex()->setValue(c.sample)) << c.what;
        }
        // Both points are read after the locker's block has closed, as recordOf takes the lock
        // itself.
        EXPECT_EQ(recordOf(gate->point(0)).sampleIndex, c.start) << c.what;
        EXPECT_EQ(recordOf(gate->point(1)).sampleIndex, c.end) << c.what;
    }
}

TEST_F(CursorReadingSettersTest, aBeamSlideStaysOnTheBeamOnlyWhereThePointSnapsOnAScanOfBeams)
{
    // The point sits on beam 0 at 3/4 of its depth, deeper than beam 2 ends;
    // it slides to beam 2 at that depth, or along beam 0 below its end. A
    // scan of kind 3 without its single-beam structure places no point by its
    // indexes.
    constexpr int kSample = 3 * kSamples / 4;
    // Three quarters of beam 0 is z = 15, while beam 2 ends at 12 and beam 0 itself at 20.
    const double depth = 0.75 * kDepth;
    const double deeper = kDepth + 5.0;
    // The fraction of the new beam at which the depth lies: 15 / 12 = 1.25, a quarter of its
    // length past the end. Without snapping the point goes to x = 4 + 12.5 = 16.5, z = 15; with
    // snapping it stops at x = 14, z = 12.
    const double beyondTwo = depth / beamEndZ(2);
    // Likewise 25 / 20 = 1.25 on beam 0, so on kind 3 the point goes to x = 12.5, z = 25. On a
    // beam scan it stops at the end, x = 10, z = 20.
    const double beyondZero = deeper / beamEndZ(0);
    const struct
    {
        const char *what;
        int kind;
        bool snaps;
        // Otherwise a new depth on a view that projects onto the beams.
        bool newBeam;
        double x, z;
    } cases[] = {
        {"a new beam, snapping: its end point", BeamScanKind, true, true, beamStartX(2) + kRun, beamEndZ(2)},
        {"a new beam, no snapping: beyond its end", BeamScanKind, false, true, beamStartX(2) + kRun * beyondTwo, depth},
        {"a new depth, snapping: the beam's end point", BeamScanKind, true, false, beamStartX(0) + kRun, beamEndZ(0)},
        {"a new depth on kind 3: beyond the end", TofdScanKind, true, false, beamStartX(0) + kRun * beyondZero, deeper},
    };
    for (const auto &c : cases) {
        // Each case needs its own scan and view, because the kind and the view's settings differ
        // and would carry over to the next case.
        DataViewParams *shown = addSlantedScan(QStringLiteral("scan%1").arg(layers->childCount()), c.kind);
        if (c.newBeam) {
            measureAlongThirdCoordinate(shown);
        } else {
            ParamLocker locker;
            // On this view type the layer needs direct projection onto the beams, which is the
            // second way into a slide. A change of depth then moves x too.
            static_cast<Parameter::EntryA029 *>(shown->viewTypeLeaf())->setValue(DepthScanViewType);
        }
        const bool single = c.kind == TofdScanKind;
        LayerProperties *layer = addPlacedLayer(shown, kPlainKind, 1, c.snaps, kSample, 0);
        ParamLocker locker;
        CursorMeasurements *point = layer->point(0);
        if (single) {
            // Placing by indexes failed when the layer was added and logged this line. It is taken
            // here, so that the next check sees the line of the next step and not this one.
            EXPECT_TRUE(tookLoggedError("single-beam geometry")) << c.what;
            // Puts the point by its coordinates where the indexes would have put it: x = 7.5, z =
            // 15 is three quarters of beam 0.
            point->setCoordinates(0.75 * kRun, 0.0, depth);
            EXPECT_TRUE(tookLoggedError("single-beam geometry")) << c.what;
        }
        // Makes sure the layer takes the route the case is about. Otherwise the write could end at
        // a plausible place by another path.
        ASSERT_EQ(c.newBeam ? LayerProperties::usesThirdCoordinate(layer)
                            : LayerProperties::needsDirectProjection(layer),
                  true)
            << c.what;
        // The expected places follow from this starting depth, so the case stops here if the point
        // does not lie at it.
        ASSERT_NEAR(point->record().z, depth, 1e-9) << c.what;
        EXPECT_TRUE(c.newBeam ? point->beamIndex()->setValue(2) : setter("dataZ").write(*point, deeper)) << c.what;
        if (single) {
            EXPECT_TRUE(tookLoggedError("single-beam geometry")) << c.what;
        }
        EXPECT_NEAR(point->record().x, c.x, 1e-9) << c.what << ": " << placeOf(point->record());
        EXPECT_NEAR(point->record().z, c.z, 1e-9) << c.what << ": " << placeOf(point->record());
        EXPECT_NEAR(point->record().y, 0.0, 1e-9) << c.what;
    }
}

// The last beam starts and ends at z = 5, so a depth divided by its extent would be infinite or
// not a number. The slide must end at the beam's start instead.
TEST_F(CursorReadingSettersTest, aBeamWithoutDepthExtentTakesThePointToItsStart)
{
    DataViewParams *shown = addSlantedScan(QStringLiteral("flat"), BeamScanKind, true);
    measureAlongThirdCoordinate(shown);
    for (bool snaps : {true, false}) {
        // Sample 150 on beam 0 puts the point at a depth of 15, well away from the flat beam's 5.
        LayerProperties *layer = addPlacedLayer(shown, kPlainKind, 1, snaps, 150, 0);
        ParamLocker locker;
        CursorMeasurements *point = layer->point(0);
        EXPECT_TRUE(point->beamIndex()->setValue(kSlantedBeams - 1)) << snaps;
        // Checked apart from the exact place, because for a snapping point only the finite result
        // is asserted.
        EXPECT_TRUE(std::isfinite(point->record().x)) << snaps << ": " << placeOf(point->record());
        EXPECT_TRUE(std::isfinite(point->record().z)) << snaps << ": " << placeOf(point->record());
        // A point that snaps is projected onto the data from there.
        if (!snaps) {
            // The point takes the start's x, 6, but keeps its own depth of 15 and not the beam's
            // 5.
            EXPECT_NEAR(point->record().x, beamStartX(kSlantedBeams - 1), 1e-9) << placeOf(point->record());
            EXPECT_NEAR(point->record().z, 0.75 * kDepth, 1e-9);
        }
    }
}

TEST_F(CursorReadingSettersTest, aSlideOnAScanWithoutBeamsThrowsAndClosesTheEdit)
{
    FixedBeamsSolver none;
    // With no beams there is neither a beam to slide from nor one to slide to, and bounding the
    // index has no valid result.
    none.setBeamCount(0);
    KindTaggedNode *empty = appendCountedScan(QStringLiteral("empty"), kSamples, kRange, &none);
    DataViewParams *shown = appendDataView(QStringLiteral("emptyView"));
    {
        ParamLocker locker;
        shown->setScan(empty);
    }
    // Needed to make the write a slide along a beam; it is the slide that is expected to throw
    // here.
    measureAlongThirdCoordinate(shown);
    LayerProperties *layer = addLayer(QStringLiteral("cursor"), kPlainKind, QStringLiteral("emptyView"));
    resizePoints(layer, 1);
    // The new point cannot be placed on the data either.
    EXPECT_TRUE(tookLoggedError("has no beams"));
    ParamLocker locker;
    // Written out instead of using a throw macro, because the code of the exception is checked
    // too.
    try {
        layer->point(0)->beamIndex()->setValue(0);
        // Reached only if the write returns normally, in which case the test must not pass
        // silently.
        ADD_FAILURE() << "the slide found beams";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::TreeAccess) << e.message().toStdString();
    }
    // The exception left the setter in the middle of an edit. A depth of zero shows that the edit
    // was closed on the way out; one left open would enclose every later edit of the layer.
    EXPECT_EQ(layer->editDepth(), 0u);
}

// A point left on a beam that the scan its view now shows does not have:
// neither a new beam nor a new depth slides it, a line is logged and the
// point stays where it was.
TEST_F(CursorReadingSettersTest, aSlideFromABeamBeyondTheScansBeamsIsLoggedAndRefused)
{
    struct Case
    {
        const char *what;
        bool newBeam; // otherwise a new depth on a view that projects onto the beams
        // Filled in by the first loop and used by the second: the layers must be placed while
        // their views still show four beams.
        LayerProperties *layer;
    };
    Case cases[] = {{"a new beam", true, nullptr}, {"a new depth", false, nullptr}};
    for (Case &c : cases) {
        DataViewParams *shown = addSlantedScan(QStringLiteral("scan%1").arg(layers->childCount()));
        if (c.newBeam) {
            measureAlongThirdCoordinate(shown);
        } else {
            ParamLocker locker;
            static_cast<Parameter::EntryA029 *>(shown->viewTypeLeaf())->setValue(DepthScanViewType);
        }
        // Beam 3 exists in the slanted scan but not in the scan of two beams that replaces it.
        c.layer = addPlacedLayer(shown, kPlainKind, 1, true, 50, kSlantedBeams - 1);
    }
    // The views then show a scan of two beams.
    FixedBeamsSolver two;
    // Leaves only the indexes 0 and 1, so a point on beam 3 lies two past the last one.
    two.setBeamCount(2);
    KindTaggedNode *fewer = appendCountedScan(QStringLiteral("fewer"), kSamples, kRange, &two);
    for (const Case &c : cases) {
        ParamLocker locker;
        CursorMeasurements *point = c.layer->point(0);
        // If the point were not on beam 3 to begin with, the refusal below would prove nothing.
        ASSERT_EQ(point->record().beamIndex, kSlantedBeams - 1) << c.what;
        c.layer->sourceView()->setScan(fewer);
        // Taken after the view has changed its scan, so that only the effect of the write is
        // compared and not that of the change.
        const CursorPointRecord before = point->record();
        // Both written values are ordinary ones: beam 0 exists in the new scan and 1.0 is a small
        // depth. The refusal must therefore come from the beam the point is on, not from the
        // value.
        EXPECT_FALSE(c.newBeam ? point->beamIndex()->setValue(0) : setter("dataZ").write(*point, 1.0)) << c.what;
        // The line must hold the path of this very point, so a line logged for the other case's
        // point does not count.
        EXPECT_TRUE(tookLoggedError(QStringLiteral("Cannot slide ") + point->path())) << c.what;
        EXPECT_EQ(point->record(), before) << c.what << ": " << placeOf(point->record());
        EXPECT_EQ(c.layer->editDepth(), 0u) << c.what;
    }
}

// From z = 4 to z = 8 on beam 1 is from a quarter to half of the beam, so x must go from 4.5 to 7
// although only the depth is written.
TEST_F(CursorReadingSettersTest, aDepthOnABeamViewSlidesThePointAlongItsBeam)
{
    DataViewParams *shown = addSlantedScan(QStringLiteral("slanted"));
    {
        ParamLocker locker;
        static_cast<Parameter::EntryA029 *>(shown->viewTypeLeaf())->setValue(DepthScanViewType);
    }
    LayerProperties *layer = addPlacedLayer(shown, kPlainKind, 1, true, 50, 1);
    ParamLocker locker;
    CursorMeasurements *point = layer->point(0);
    ASSERT_TRUE(LayerProperties::needsDirectProjection(layer));
    EXPECT_TRUE(setter("dataZ").write(*point, 0.5 * beamEndZ(1)));
    // The beam is kept: the slide changes the place along it and does not look for another beam
    // near the new depth.
    EXPECT_EQ(point->record().beamIndex, 1);
    EXPECT_NEAR(point->record().x, beamStartX(1) + 0.5 * kRun, 1e-9) << placeOf(point->record());
    EXPECT_NEAR(point->record().z, 0.5 * beamEndZ(1), 1e-9);
}

TEST_F(CursorReadingSettersTest, anUltrasoundPositionBecomesTheNearestSample)
{
    // The distance between two samples on the ultrasound axis; a value becomes a sample by its
    // distance from the start divided by this step.
    const double step = kRange / kSamples;
    // Read from the class under test, so the two cases beside the limit keep to it: 10 + h - 0.01
    // steps give sample 10 and 10 + h + 0.01 steps give 11.
    const double h = UltrasoundPositionReading::roundingOffset;
    DataViewParams *shown = addSlantedScan(QStringLiteral("slanted"));
    const double start = SourceScan(*shown->scan()).startValue();
    // A value below the start is bounded to sample 0, so it reports a change from sample 40 but
    // none from sample 0. At the end of the range the division gives the sample count, one past
    // the last sample. A snapping point is held at the last sample, a free one may stay at the
    // count.
    const struct
    {
        const char *what;
        int from;
        bool snaps;
        double value;
        bool result;
        int sample;
    } cases[] = {
        {"below the start while at it", 0, true, start - 1.0, false, 0},
        {"below the start from further", 40, true, start - 1.0, true, 0},
        {"short of the rounding offset rounds down", 40, true, start + (10 + h - 0.01) * step, true, 10},
        {"past the rounding offset rounds up", 40, true, start + (10 + h + 0.01) * step, true, 11},
        {"at the end on the data: the last sample", 40, true, start + kRange, true, kSamples - 1},
        {"beyond the end off the data: the sample count", 40, false, start + kRange + 5.0, true, kSamples},
    };
    for (const auto &c : cases) {
        LayerProperties *layer = addPlacedLayer(shown, kPlainKind, 1, c.snaps, c.from, 1);
        ParamLocker locker;
        CursorMeasurements *point = layer->point(0);
        EXPECT_EQ(point->ultrasoundPosition()->setValue(c.value), c.result) << c.what;
        EXPECT_EQ(point->record().sampleIndex, c.sample) << c.what;
        // Only the sample may change; an ultrasound position never chooses a beam here.
        EXPECT_EQ(point->record().beamIndex, 1) << c.what;
    }
}

// One thread holds the lock while another writes -1. If the setter asked for the lock before it
// looked at the value, the write could not finish until the lock is released.
TEST_F(CursorReadingSettersTest, theSampleIndexMinusOneTakesNoLock)
{
    DataViewParams *shown = addSlantedScan(QStringLiteral("slanted"));
    CursorMeasurements *point = addPlacedLayer(shown, kPlainKind, 1, true, 50, 1)->point(0);
    std::promise<void> held;
    std::promise<void> release;
    // The lock is taken and released in this thread, which waits in between for the test to let it
    // go. Both promises are captured by reference and outlive the thread, as it is joined below.
    std::thread holder([&held, &release] {
        ParamLocker locker;
        held.set_value();
        release.get_future().wait();
    });
    // Without this wait the write could run before the lock is held, and the test would pass for
    // the wrong reason.
    held.get_future().wait();
    // The async policy is needed: a deferred call would not start by itself, and the wait below
    // would never report it ready.
    auto written = std::async(std::launch::async, [point] { return point->sampleIndex()->setValue(-1); });
    // The outcome is noted before the lock is released. Five seconds only bound a failing run; a
    // passing one goes on as soon as the write returns.
    const bool finished = written.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Comes before the join and before written.get(), since otherwise a write that did wait for
    // the lock would hang the test instead of failing it.
    release.set_value();
    holder.join();
    EXPECT_TRUE(finished) << "the write waited for the lock";
    EXPECT_FALSE(written.get());
    EXPECT_EQ(recordOf(point).sampleIndex, 50);
}

// The point starts on beam 2, so that the fall back to beam 0 is a visible move and the write
// returns true even though it logs an error.
TEST_F(CursorReadingSettersTest, aScanWithoutAngleLimitsPutsTheAngleAndTheBeamBackToZero)
{
    DataViewParams *shown = addSlantedScan(QStringLiteral("slanted"));
    CursorMeasurements *point = addPlacedLayer(shown, kPlainKind, 1, true, 50, 2)->point(0);
    ParamLocker locker;
    EXPECT_TRUE(point->beamAngle()->setValue(10.0));
    EXPECT_TRUE(tookLoggedError("Cannot choose the beam"));
    EXPECT_EQ(point->record().beamIndex, 0);
    // Only the beam is put back; the place along the beam stays.
    EXPECT_EQ(point->record().sampleIndex, 50);
    EXPECT_DOUBLE_EQ(point->beamAngle()->value(), 0.0);
}

// Cursors on the scans of a configuration with probes: an FMC scan, whose
// ultrasound axis is the depth of its TFM region, and beam scans.
class ConfiguredScanCursorTest : public FmcScanFixture
{
protected:
    // Builds a small tree of layers and views beside the scans that the base fixture makes. The
    // view "view1" shows the FMC scan and is the one addPoint uses when no other is named.
    void SetUp() override
    {
        FmcScanFixture::SetUp();
        ParamLocker locker;
        auto *collection = new hmi::param::Param(file, QStringLiteral("views"));
        layers = new hmi::param::ParamList(collection, QStringLiteral("layers"), 0, hmi::param::ParamList::NoLimit);
        layers->setSecondEditState(hmi::param::Param::DoNotValidate);
        views = new ViewList(collection, QStringLiteral("views"));
        // createElement takes the type by name and returns the general type, so the result is cast
        // to the type just asked for.
        auto *shown =
            static_cast<DataViewParams *>(views->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
        shown->setScan(fmc->element());
    }

    // A point of a layer that does not snap unless asked, on the beam at the
    // sample, of the scan that the view shows.
    CursorMeasurements *addPoint(int sample, int beam, const QString &viewKey = QStringLiteral("view1"),
                                 bool snaps = false)
    {
        ParamLocker locker;
        // As in the other fixture, the snapshot and the commit enclose the adding of the layer.
        // The point is made and placed only afterwards.
        layers->takeSnapshot();
        auto *layer = new LayerProperties(layers, QStringLiteral("layer%1").arg(layers->childCount()), -1, kPlainKind,
                                          AxisPair(snaps), viewKey);
        layers->commitStructure();
        layer->followSource()->setValue(false);
        // A point must exist before it can be placed, so this comes before the call of setIndexes.
        layer->pointCount()->resize(1);
        layer->point(0)->setIndexes(sample, beam);
        // Only the point is handed back; a test that needs its layer gets it through
        // LayerProperties::enclosing.
        return layer->point(0);
    }

    // A beam scan whose beams the solver gives, from 0 to kSweepStop degrees,
    // shown by the view "sweepView".
    BeamScanParams *addSweep()
    {
        // A test must install its solver before this call, so that the beams come from it, and
        // must call this before it adds a point on "sweepView", since the view is made here.
        BeamScanParams *sweep = appendScan<BeamScan>()->scanParameters();
        ParamLocker locker;
        sweep->startAngle()->setValue(0.0);
        // Wider than the beams the tests give, which reach 40 degrees, so that the user's stop
        // cuts off none of them.
        sweep->stopAngleUser()->setValue(kSweepStop);
        auto *shown = static_cast<DataViewParams *>(
            views->createElement(QStringLiteral("sweepView"), DataViewParams::typeName()));
        shown->setScan(sweep->element());
        return sweep;
    }

    static constexpr double kSweepStop = 60.0;
    hmi::param::ParamList *layers = nullptr;
    ViewList *views = nullptr;
};

TEST_F(ConfiguredScanCursorTest, aPointOfAnFmcScanIsAtTheStepsOfTheRegionsDepth)
{
    // Read once under the lock and kept outside the block, because addPoint takes the lock itself
    // for each sample.
    double start = 0.0;
    double step = 0.0;
    {
        ParamLocker locker;
        TfmConfig *tfm = fmc->tfm();
        start = tfm->roiMinDepth()->value();
        step = tfm->roiDepthResolution()->value();
        // On another kind of scan the axis would not be the depth of the region, and the
        // comparison would not test what it is meant to.
        ASSERT_EQ(SourceScan(*fmc->element()).scanKind(), FmcScanKind);
    }
    // With a step of zero all samples would lie at the start and the loop would pass without
    // showing anything.
    ASSERT_GT(step, 0.0);
    for (int sample : {0, 1, 7, 30}) {
        CursorMeasurements *point = addPoint(sample, 1);
        ParamLocker locker;
        ASSERT_EQ(point->record().sampleIndex, sample);
        // Sample 7, for example, lies at start + 7 * step. The path in the record and the reading
        // must both give it, as they are asked for separately.
        EXPECT_DOUBLE_EQ(point->record().path, start + sample * step) << sample;
        EXPECT_DOUBLE_EQ(point->ultrasoundPosition()->value(), start + sample * step) << sample;
    }
}

// The receiving side's angles of the beam records are degrees, as the ray
// paths and the imported sequences write them: the point's angle, the angle
// setter, the re-placing of a point after a scan change and the sweep's
// limits all read them so.
TEST_F(ConfiguredScanCursorTest, everyReaderTakesTheBeamAnglesInDegrees)
{
    // Receiving angles 10, 20, 30 and 40 degrees.
    FixedBeamsSolver solver;
    // The solver is given half of each receiving angle: 5 here is read as 10 degrees, which is why
    // the checks below multiply by 2.
    solver.positions = {5.0, 10.0, 15.0, 20.0};
    const ScopedRayPathSolver installed(&solver);
    BeamScanParams *sweep = addSweep();
    const int last = solver.positions.size() - 1;
    for (int beam = 0; beam <= last; ++beam) {
        CursorMeasurements *point = addPoint(10, beam, QStringLiteral("sweepView"));
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(point->record().angle, 2.0 * solver.positions.at(beam)) << beam;
        EXPECT_DOUBLE_EQ(point->beamAngle()->value(), 2.0 * solver.positions.at(beam)) << beam;
        // The first and last beams also give the limits of the sweep, 10 and 40 degrees, although
        // the user's limits are 0 and 60.
        if (beam == 0) {
            EXPECT_DOUBLE_EQ(point->record().angle, sweep->effectiveStart()->value());
        }
        if (beam == last) {
            EXPECT_DOUBLE_EQ(point->record().angle, sweep->effectiveStop()->value());
        }
    }
    // None of these is the exact angle of a beam: 31 is nearest to 30, 12 to 10, 38 to 40 and 24
    // to 20.
    const struct
    {
        double angle;
        int beam;
    } nearest[] = {{31.0, 2}, {12.0, 0}, {38.0, 3}, {24.0, 1}};
    for (const auto &c : nearest) {
        // Starts on a beam other than the expected one, so that each write has to move the point
        // and return true.
        CursorMeasurements *point = addPoint(10, c.beam == 1 ? 2 : 1, QStringLiteral("sweepView"));
        ParamLocker locker;
        // Turns stepping off, so that the nearest beam is chosen and not the next one in the
        // direction of the change.
        sweep->kindVariantFlag()->setValue(false);
        EXPECT_TRUE(point->beamAngle()->setValue(c.angle)) << c.angle;
        EXPECT_EQ(point->record().beamIndex, c.beam) << c.angle;
    }
    // New beams at 15, 20, 25 and 30 degrees: a point bound to the beams
    // keeps its angle of 30 degrees and so moves to the last beam.
    CursorMeasurements *bound = addPoint(10, 2, QStringLiteral("sweepView"), true);
    // Changes only what the solver will give next. The scan keeps its old beams until a parameter
    // makes it compute them again, so the point still reads 30 degrees below.
    solver.positions = {7.5, 10.0, 12.5, 15.0};
    ParamLocker locker;
    ASSERT_DOUBLE_EQ(bound->record().angle, 30.0);
    // This change makes the scan compute its beams again and place the bound point anew. Had the
    // point kept its index 2, it would now be at 25 degrees.
    ASSERT_TRUE(sweep->focalisation()->setValue(SixWayChoiceB(2)));
    EXPECT_EQ(bound->record().beamIndex, 3);
    EXPECT_DOUBLE_EQ(bound->record().angle, 30.0);
    EXPECT_EQ(bound->record().sampleIndex, 10);
}

// The beam angle, the one writable reading that needs a scan with angle
// limits, under the rules of the other setters: its current value and a
// locked layer move nothing.
TEST_F(ConfiguredScanCursorTest, theBeamAngleAtItsValueOrOnALockedLayerChangesNothing)
{
    FixedBeamsSolver solver;
    solver.positions = {5.0, 10.0, 15.0, 20.0};
    const ScopedRayPathSolver installed(&solver);
    addSweep();
    // The point starts on beam 1 at 20 degrees. The second and third cases write the same 40
    // degrees, so only the lock can account for the different outcome.
    const struct
    {
        const char *what;
        bool locked;
        double angle;
        bool result;
        int beam;
    } cases[] = {
        {"its current value", false, 20.0, false, 1},
        {"another beam's angle", false, 40.0, true, 3},
        {"another beam's angle on a locked layer", true, 40.0, false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CursorMeasurements *point = addPoint(10, 1, QStringLiteral("sweepView"));
        ParamLocker locker;
        LayerProperties::enclosing(point)->locked()->setValue(c.locked);
        // Taken after the layer's lock is set, so that the comparison covers the write alone.
        const CursorPointRecord before = point->record();
        EXPECT_EQ(point->beamAngle()->setValue(c.angle), c.result);
        EXPECT_EQ(point->record().beamIndex, c.beam);
        if (!c.result) {
            // Only for refused writes: an accepted one is meant to change the record.
            EXPECT_EQ(point->record(), before);
        }
    }
}

// After a change of a beam scan a point bound to the beams keeps its angle
// as far as the scan's new sweep reaches: an angle beyond it takes the beam
// nearest the sweep's end, not the beam nearest the old angle.
TEST_F(ConfiguredScanCursorTest, aBoundPointKeepsItsAngleWithinTheSweepOfTheChangedScan)
{
    // Receiving angles 10, 20, 30 and 40 degrees.
    FixedBeamsSolver solver;
    solver.positions = {5.0, 10.0, 15.0, 20.0};
    const ScopedRayPathSolver installed(&solver);
    BeamScanParams *sweep = addSweep();
    // The sweep then stops at 24 degrees, nearest to the beam at 20.
    constexpr double kNewStop = 24.0;
    // The solver's beams stay the same, only the sweep changes. The angle of 20 lies within the
    // new stop and is kept. The angle of 40 is first bounded to 24, which is nearer to 20 than to
    // 30, so the point moves from beam 3 to beam 1; the beam nearest to 40 would still be beam 3.
    const struct
    {
        const char *what;
        int beam;
        int after;
        double angle;
    } cases[] = {
        {"an angle within the new sweep", 1, 1, 20.0},
        {"an angle beyond it", 3, 1, 20.0},
    };
    for (const auto &c : cases) {
        {
            ParamLocker locker;
            // The case before left the stop at 24 degrees. It is opened again before the point is
            // added, so that setting the new stop is a real change in every case.
            sweep->stopAngleUser()->setValue(kSweepStop);
        }
        CursorMeasurements *bound = addPoint(10, c.beam, QStringLiteral("sweepView"), true);
        ParamLocker locker;
        ASSERT_DOUBLE_EQ(bound->record().angle, 2.0 * solver.positions.at(c.beam)) << c.what;
        ASSERT_TRUE(sweep->stopAngleUser()->setValue(kNewStop)) << c.what;
        // Shows that the stop took effect as written; the expected beam of the second case follows
        // from this value.
        ASSERT_DOUBLE_EQ(sweep->effectiveStop()->value(), kNewStop) << c.what;
        EXPECT_EQ(bound->record().beamIndex, c.after) << c.what;
        EXPECT_DOUBLE_EQ(bound->record().angle, c.angle) << c.what;
        EXPECT_EQ(bound->record().sampleIndex, 10) << c.what;
    }
}

TEST_F(ConfiguredScanCursorTest, anUltrasoundPositionCountsTheStepsOfTheRegionsDepth)
{
    double start = 0.0;
    double end = 0.0;
    double step = 0.0;
    int count = 0;
    {
        ParamLocker locker;
        TfmConfig *tfm = fmc->tfm();
        start = tfm->roiMinDepth()->value();
        end = tfm->roiMaxDepth()->value();
        step = tfm->roiDepthResolution()->value();
        // The number of samples of the region, which is also the highest index a point that does
        // not snap can be given.
        count = SourceScan(*fmc->element()).sampleCount();
        ASSERT_EQ(SourceScan(*fmc->element()).scanKind(), FmcScanKind);
    }
    ASSERT_GT(step, 0.0);
    const double h = UltrasoundPositionReading::roundingOffset;
    // The same rounding as on a beam scan, but counted in steps of the region's depth: 4 + h -
    // 0.01 steps give sample 4, 4 + h + 0.01 steps give 5. The points do not snap, so the end of
    // the region gives the count itself and not the last sample.
    const struct
    {
        const char *what;
        double value;
        int sample;
    } cases[] = {
        {"short of the rounding offset", start + (4 + h - 0.01) * step, 4},
        {"past the rounding offset", start + (4 + h + 0.01) * step, 5},
        {"at the end: the sample count", end, count},
    };
    for (const auto &c : cases) {
        CursorMeasurements *point = addPoint(10, 1);
        ParamLocker locker;
        EXPECT_TRUE(point->ultrasoundPosition()->setValue(c.value)) << c.what;
        EXPECT_EQ(point->record().sampleIndex, c.sample) << c.what;
        EXPECT_EQ(point->record().beamIndex, 1) << c.what;
    }
    // A step read from a file that is none: no division by it.
    {
        ParamLocker locker;
        fmc->tfm()->roiDepthResolution()->setValue(0.0);
        // Makes sure the zero was stored and not bounded to some smallest step; otherwise the case
        // below would not meet a zero at all.
        ASSERT_EQ(fmc->tfm()->roiDepthResolution()->value(), 0.0);
    }
    CursorMeasurements *point = addPoint(10, 1);
    ParamLocker locker;
    ASSERT_EQ(point->record().sampleIndex, 10);
    // The value is built with the step read earlier, so it lies clearly past the start. With a
    // zero step it still gives sample 0, and the write returns true because the point was at
    // sample 10.
    EXPECT_TRUE(point->ultrasoundPosition()->setValue(start + 4 * step));
    EXPECT_EQ(point->record().sampleIndex, 0);
}

TEST_F(ConfiguredScanCursorTest, anAngleChoosesTheBeamOfABeamScan)
{
    // Receiving angles 10, 20, 30 and 40 degrees.
    FixedBeamsSolver solver;
    solver.positions = {5.0, 10.0, 15.0, 20.0};
    const ScopedRayPathSolver installed(&solver);
    BeamScanParams *sweep = addSweep();
    const double resolution = BeamScanParams::initialAngularResolution;
    // From beam 1 at 20 degrees: +7 gives 27, and the first beam above is the one at 30. -9 gives
    // 11, and the last beam below is the one at 10. -10 gives exactly 10, with no beam below it,
    // so beam 0 is taken. A step smaller than the resolution is ignored and the write returns
    // false.
    const struct
    {
        const char *what;
        bool stepping;
        // Degrees from the angle of beam 1.
        double step;
        bool result;
        int beam;
    } cases[] = {
        {"a step below the resolution changes nothing", true, 0.4 * resolution, false, 1},
        {"a step up takes the first beam above", true, 7.0, true, 2},
        {"a step down takes the last beam below", true, -9.0, true, 0},
        {"a step down below every beam takes beam 0", true, -10.0, true, 0},
        {"without stepping the nearest beam", false, 7.0, true, 2},
    };
    for (const auto &c : cases) {
        {
            ParamLocker locker;
            // Set before the point is added, in a block of its own, so that each case starts with
            // its own mode and not that of the case before.
            sweep->kindVariantFlag()->setValue(c.stepping);
        }
        CursorMeasurements *point = addPoint(10, 1, QStringLiteral("sweepView"));
        ParamLocker locker;
        // The first case is a fraction of this resolution, so it only means something if the scan
        // really uses the initial value.
        ASSERT_DOUBLE_EQ(sweep->angularResolution()->value(), resolution);
        const CursorPointRecord before = point->record();
        const double angle = before.angle + c.step;
        // Keeps the written angle within the sweep, so that the outcome comes from the choice of
        // the beam and not from bounding the angle first. The step of -10 lies right on the lower
        // limit.
        ASSERT_GE(angle, sweep->effectiveStart()->value()) << c.what;
        ASSERT_LE(angle, sweep->effectiveStop()->value()) << c.what;
        EXPECT_EQ(point->beamAngle()->setValue(angle), c.result) << c.what;
        EXPECT_EQ(point->record().beamIndex, c.beam) << c.what;
        if (!c.result) {
            EXPECT_EQ(point->record(), before) << c.what;
        }
    }
}

} // namespace cursorreadingsetterstest
