/*
 * Checks how a layer's width and its points determine each other: moving the points of a gate or
 * segment sets the width, and setting the width of a gate moves its end point. The tests build on
 * a fixture that places points by their distance from the start of the scan's sound path, so the
 * expected numbers do not depend on where that path begins. A second fixture puts a gate on a scan
 * whose kind can change while it is watched, to check the limit set by the scan's path end. The
 * helpers take their own lock, so they can be called with or without one held.
 */
#include "layerfixture.h"

#include "config/extendedscan/extendedscanconfig.h"
#include "config/layers/tripleparam.h"
#include "config/scan/scankindparam.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/realvalueleaves.h"

#include "common/testleaves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using hmi::param::ParamLocker;

namespace {

// The paths are measured from the start of the scan's ultrasound path.
class LayerWidthTest : public LayerTest
{
protected:
    // The start value is read from the scan once, after the base fixture has made it. A fixture
    // that works on another scan has to replace it.
    void SetUp() override
    {
        LayerTest::SetUp();
        ParamLocker locker;
        start = SourceScan(*scan).startValue();
    }

    // Reads the position as stored in the point, less the start, so it also shows a change that
    // the layer itself made to the point.
    double path(LayerProperties *layer, int index) const
    {
        ParamLocker locker;
        return layer->point(index)->ultrasoundPosition()->value() - start;
    }

    void setPath(LayerProperties *layer, int index, double value) const
    {
        ParamLocker locker;
        layer->point(index)->ultrasoundPosition()->setValue(start + value);
    }

    // The straight distance, computed from the coordinates the points hold now and not from those
    // a test has set. If (1, 0, 2) and (4, 4, 6) are held as given, it is the root of 9 + 16 + 16,
    // about 6.40.
    static double partDistance(LayerProperties *layer)
    {
        ParamLocker locker;
        TripleParam *a = layer->point(0)->partCoordinates();
        TripleParam *b = layer->point(1)->partCoordinates();
        return std::hypot(b->firstValue() - a->firstValue(), b->secondValue() - a->secondValue(),
                          b->thirdValue() - a->thirdValue());
    }

    // The two positions are set one after the other, and the end may lie before the start. A test
    // that makes several gates has to pass different names.
    LayerProperties *gate(int kind, double startPath, double endPath, const QString &name = QStringLiteral("gate"))
    {
        LayerProperties *layer = addLayer(name, kind);
        resizePoints(layer, 2);
        setPath(layer, 0, startPath);
        setPath(layer, 1, endPath);
        return layer;
    }

    // The ultrasound value that counts as path 0 for path() and setPath().
    double start = 0.0;
};

// What the width holds once the layer's points are placed and then moved.
enum class Follows {
    // Path of the end point less path of the start point.
    GatePath,
    PartDistance,
    // The width keeps the value it was given, wherever the points go.
    Nothing
};

struct FollowCase
{
    const char *what;
    int kind;
    int points;
    Follows follows;
};

// The kind and the number of points decide together: a gate or segment of three points no longer
// drives its width. Each case places the points, checks the width and, where it follows, moves the
// end and checks again.
TEST_F(LayerWidthTest, theWidthFollowsThePointsOfTwoPointGatesAndSegmentsOnly)
{
    const FollowCase cases[] = {
        {"gate", LayerProperties::gateKind, 2, Follows::GatePath},
        {"interface gate", LayerProperties::interfaceGateKind, 2, Follows::GatePath},
        {"gate of three points", LayerProperties::gateKind, 3, Follows::Nothing},
        {"segment", LayerProperties::freehandKind, 2, Follows::PartDistance},
        {"segment of three points", LayerProperties::freehandKind, 3, Follows::Nothing},
        {"cursor of another kind", 1, 2, Follows::Nothing},
    };
    // Differs from the gate's 25 - 10 = 15, so a width that wrongly follows the points cannot pass
    // as kept.
    constexpr double kept = 7.0;
    int index = 0;
    for (const FollowCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Segments are placed in part coordinates, off the samples.
        LayerProperties *layer = addLayer(QStringLiteral("layer%1").arg(index++), c.kind, QStringLiteral("view1"), -1,
                                          c.kind != LayerProperties::freehandKind);
        resizePoints(layer, c.points);
        {
            // Passing through two points has set the width: what it holds now
            // is kept.
            ParamLocker locker;
            layer->width()->setValue(kept);
        }
        if (c.kind == LayerProperties::freehandKind) {
            ParamLocker locker;
            layer->point(0)->setCoordinates(1.0, 0.0, 2.0);
            layer->point(1)->setCoordinates(4.0, 4.0, 6.0);
        } else {
            setPath(layer, 0, 10.0);
            setPath(layer, 1, 25.0);
        }
        ParamLocker locker;
        switch (c.follows) {
        case Follows::GatePath:
            EXPECT_NEAR(layer->width()->value(), path(layer, 1) - path(layer, 0), 1e-9);
            // The check before compares with the stored positions; this one compares with the
            // requested distance, so the test would also notice points that were not placed where
            // they were put.
            EXPECT_NEAR(layer->width()->value(), 15.0, 0.5);
            setPath(layer, 1, 30.0);
            EXPECT_NEAR(layer->width()->value(), path(layer, 1) - path(layer, 0), 1e-9) << "the end moved";
            break;
        case Follows::PartDistance:
            ASSERT_GT(partDistance(layer), 1.0);
            EXPECT_NEAR(layer->width()->value(), partDistance(layer), 1e-4);
            // For a segment, width and length are the same quantity and have to agree far more
            // closely than either does with the distance recomputed here.
            EXPECT_NEAR(layer->width()->value(), layer->length()->value(), 1e-12);
            layer->point(1)->setCoordinates(8.0, 1.0, 12.0);
            EXPECT_NEAR(layer->width()->value(), partDistance(layer), 1e-4) << "the end moved";
            break;
        case Follows::Nothing:
            EXPECT_DOUBLE_EQ(layer->width()->value(), kept);
            break;
        }
    }
}

// The labels depend on the kind alone: no points are added to these layers. For a kind without a
// text of its own the description is empty, not absent.
TEST_F(LayerWidthTest, theWidthIsLabelledAsTheLayerMeasuresIt)
{
    const struct
    {
        const char *what;
        int kind;
        const char *label;
        const char *description;
    } cases[] = {
        {"gate", LayerProperties::gateKind, "Gate width", "Width of the gate along the sound path"},
        {"interface gate", LayerProperties::interfaceGateKind, "Gate width", "Width of the gate along the sound path"},
        {"segment", LayerProperties::freehandKind, "Width", "Length of the segment"},
        {"cursor of another kind", 1, "Width", ""},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LayerProperties *layer = addLayer(QStringLiteral("labelled%1").arg(index++), c.kind);
        ParamLocker locker;
        EXPECT_EQ(layer->width()->displayName(), QLatin1String(c.label));
        EXPECT_EQ(layer->width()->descriptionText(), QLatin1String(c.description));
    }
}

// Width and length part ways at the third point: the width stays at the last value measured
// between two points, while the length falls to 0.
TEST_F(LayerWidthTest, aSegmentKeepsItsLastWidthWhenItGetsAThirdPoint)
{
    LayerProperties *layer =
        addLayer(QStringLiteral("segment"), LayerProperties::freehandKind, QStringLiteral("view1"), -1, false);
    resizePoints(layer, 2);
    ParamLocker locker;
    layer->point(0)->setCoordinates(1.0, 0.0, 2.0);
    layer->point(1)->setCoordinates(4.0, 4.0, 6.0);
    const double last = layer->width()->value();
    ASSERT_GT(last, 1.0);
    resizePoints(layer, 3);
    // Moves a point only after the third one exists, so a width that still followed the first two
    // points would change here.
    layer->point(1)->setCoordinates(8.0, 1.0, 12.0);
    EXPECT_DOUBLE_EQ(layer->width()->value(), last);
    EXPECT_DOUBLE_EQ(layer->length()->value(), 0.0);
}

// The difference is 10 - 25 = -15, which is not stored as it is: the width stops at its minimum.
TEST_F(LayerWidthTest, aGateWhoseEndLiesBeforeItsStartHasTheLeastWidth)
{
    LayerProperties *layer = gate(LayerProperties::gateKind, 25.0, 10.0);
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(layer->width()->value(), layer->width()->minimum());
}

TEST_F(LayerWidthTest, aWidthAtOrBeyondItsMaximumTakesTheEndToThePathsLastSample)
{
    // The samples are kRange / kSamples apart and start at 0, so the last one lies one step before
    // the end of the range. With a range of 100 and 50 samples, for example, that is 98.
    const double last = kRange - kRange / kSamples;
    for (double extra : {0.0, 5.0}) {
        SCOPED_TRACE(extra);
        LayerProperties *layer = gate(LayerProperties::gateKind, 10.0, 25.0, QStringLiteral("gate%1").arg(int(extra)));
        ParamLocker locker;
        // The extra of 0 tests the maximum itself and 5 a value beyond it. Both must leave the end
        // on the last sample, so the width read back is the distance between the points and not
        // the number written.
        layer->width()->setValue(layer->width()->maximum() + extra);
        EXPECT_NEAR(path(layer, 1), last, 1e-9);
        EXPECT_NEAR(layer->width()->value(), last - 10.0, 1e-9);
        EXPECT_LE(layer->width()->value(), layer->width()->maximum());
    }
}

// The start stays at 10 and the end moves to 10 + 5 = 15. The return value tells whether anything
// changed: writing 5 a second time gives false.
TEST_F(LayerWidthTest, aGatesNewWidthIsReportedAsAChange)
{
    LayerProperties *layer = gate(LayerProperties::gateKind, 10.0, 25.0);
    ParamLocker locker;
    EXPECT_TRUE(layer->width()->setValue(5.0));
    EXPECT_NEAR(path(layer, 1), 15.0, 1e-9);
    EXPECT_NEAR(layer->width()->value(), 5.0, 1e-9);
    EXPECT_FALSE(layer->width()->setValue(5.0));
}

// The width change moves a point as a side effect, so both must come back when the transaction
// fails.
TEST_F(LayerWidthTest, aRejectedTransactionRestoresTheWidthAndThePoints)
{
    LayerProperties *layer = gate(LayerProperties::gateKind, 10.0, 25.0);
    {
        ParamLocker locker;
        layer->width()->setValue(5.0);
        // A length below 0 fails the transaction.
        auto *stray = new hmi::param::ValueLeaf<hmi::param::RealKindO>(root(), QStringLiteral("stray"));
        // Written in the same transaction as the width. The failure takes effect when the block
        // ends, which is why the results are read under a new lock.
        stray->setValue(-1.0);
    }
    ParamLocker locker;
    EXPECT_NEAR(path(layer, 0), 10.0, 1e-9);
    EXPECT_NEAR(path(layer, 1), 25.0, 1e-9);
    EXPECT_NEAR(layer->width()->value(), 15.0, 1e-9);
}

TEST_F(LayerWidthTest, aLockedGateKeepsItsPointsAndTheirDistance)
{
    LayerProperties *layer = gate(LayerProperties::gateKind, 10.0, 25.0);
    ParamLocker locker;
    // Locked only after the points are placed. The width written next would otherwise move the end
    // to 15; instead it goes back to what the points give.
    layer->locked()->setValue(true);
    layer->width()->setValue(5.0);
    EXPECT_NEAR(path(layer, 1), 25.0, 1e-9);
    EXPECT_NEAR(layer->width()->value(), 15.0, 1e-9);
}

// A scan whose kind the test chooses, with the extended structure over the
// members of a counted scan: the sample count a plain leaf that the test
// sets, the beams those that the solver gives.
class ExtendedCountedScan : public ScanKindNode
{
    HMI_PARAM_TYPE(ExtendedCountedScan, ScanKindNode)

public:
    ExtendedCountedScan(hmi::param::Param *parent, const QString &name, int kind)
        : ScanKindNode(parent, name)
        , m_kind(kind)
        , m_parameters(this, std::make_unique<countedscan::Range>(), std::make_unique<countedscan::Laws>(),
                       std::make_unique<countedscan::Beams>(), std::make_unique<countedscan::Samples>())
    {
    }

    int scanKind() const override { return m_kind; }
    ScanConfig *scanParameters() override { return &m_parameters; }
    // The same object as scanParameters(), under its full type, for tests that need the path end.
    ExtendedScanConfig &extended() { return m_parameters; }

    // The scan's computed kind takes the new kind and tells its observers.
    void changeKind(int kind)
    {
        hmi::param::ParamLocker locker;
        // The member has to be changed before the computed kind is invalidated, because whoever is
        // told then asks for the kind and must get the new one.
        m_kind = kind;
        m_parameters.scanKind()->invalidate();
    }

private:
    // Declared before m_parameters and so initialised before it: the parameters are built with a
    // pointer to this scan, whose scanKind() reads this value.
    int m_kind;
    ExtendedScanConfig m_parameters;
};

// A gate on a view of a scan with the extended structure, which gives the
// path end that limits the gate.
class ExtendedScanWidthTest : public LayerWidthTest
{
protected:
    void SetUp() override
    {
        LayerWidthTest::SetUp();
        ParamLocker locker;
        // Installed throughout: a new kind solves the beams again.
        solver.setBeamCount(kBeams);
        installed = std::make_unique<ScopedRayPathSolver>(&solver);
        ScanList *scans = config->scans();
        // The snapshot and the commit enclose the insertion, so the new scan joins the list as one
        // structural change. The values are set only after that.
        scans->takeSnapshot();
        extendedScan = new ExtendedCountedScan(scans, QStringLiteral("extended"), 0);
        scans->commitStructure();
        extendedScan->child(QStringLiteral("amplitudesPerBeamPulser"))->setValueFromVariant(kSamples);
        extendedScan->scanParameters()->rangePath()->setValueFromVariant(kRange);
        // Brings the beam records up to date now, after the sample count and range are set and
        // before a view shows the scan.
        static_cast<hmi::param::ComputedParam *>(extendedScan->scanParameters()->beamRecords())->updateIfNeeded();
        appendDataView(QStringLiteral("extendedView"))->setScan(extendedScan);
        // Replaces the start taken from the base fixture's scan, so that path() and setPath()
        // measure along the extended scan.
        start = SourceScan(*extendedScan).startValue();
    }

    // The base goes first, while the solver is still installed, because nodes may still ask for
    // beams as they are taken down. Only then is the solver removed.
    void TearDown() override
    {
        LayerWidthTest::TearDown();
        installed.reset();
    }

    // The scan's path end, from the start of its path.
    double stopPath() const
    {
        ParamLocker locker;
        return extendedScan->extended().stopPathLeaf()->variantValue().toDouble() - start;
    }

    // The lock ends with the call, so a test that calls this without a lock finds the change and
    // its notifications completed.
    void setRange(double range) const
    {
        ParamLocker locker;
        extendedScan->scanParameters()->rangePath()->setValueFromVariant(range);
    }

    // Declared before the object that installs it, which holds its address; members are destroyed
    // in reverse order, so the solver outlives it.
    FixedBeamsSolver solver;
    std::unique_ptr<ScopedRayPathSolver> installed;
    ExtendedCountedScan *extendedScan = nullptr;
};

// The limit only appears once the scan turns into kind 5, and the width has to start watching the
// path end at that moment. Watching it twice would double the notifications, which the observer's
// count reveals.
TEST_F(ExtendedScanWidthTest, aGateOfAScanThatBecomesKindFiveIsLimitedByThePathEndItWatchesOnce)
{
    LayerProperties *layer =
        addLayer(QStringLiteral("extendedGate"), LayerProperties::gateKind, QStringLiteral("extendedView"));
    resizePoints(layer, 2);
    setPath(layer, 0, 10.0);
    setPath(layer, 1, 25.0);
    testing_leaves::CountingObserver *observer = nullptr;
    {
        ParamLocker locker;
        // Every notification of the kind runs the rule: the path end is
        // watched once all the same.
        extendedScan->changeKind(5);
        ASSERT_TRUE(extendedScan->extended().isFmcScan());
        // Runs the rule a second time with the kind unchanged, the case in which a second watch
        // could be added.
        extendedScan->scanParameters()->scanKind()->notifyChanged();
        EXPECT_TRUE(layer->width()->watchedParams().contains(extendedScan->extended().stopPathLeaf()));
        EXPECT_NEAR(layer->width()->value(), 15.0, 1e-9);
        EXPECT_NEAR(layer->width()->maximum(), stopPath() - path(layer, 0), 1e-9);
        // Made after the change of kind, so its count starts with the range changes that follow.
        observer = new testing_leaves::CountingObserver(file, QStringLiteral("observer"));
        observer->watch(layer->width());
    }
    setRange(kRange + 10.0);
    {
        ParamLocker locker;
        EXPECT_EQ(observer->calls, 1) << "one change of the path end, one notification";
        EXPECT_NEAR(layer->width()->value(), 15.0, 1e-9) << "a farther end leaves the gate as it is";
        EXPECT_NEAR(layer->width()->maximum(), stopPath() - path(layer, 0), 1e-9);
    }
    // The end now lies at 20, before the gate's end at 25, so the width drops from 15 to 20 - 10 =
    // 10 and equals its maximum.
    setRange(20.0);
    ParamLocker locker;
    EXPECT_NEAR(stopPath(), 20.0, 1e-9);
    EXPECT_NEAR(layer->width()->value(), 10.0, 1e-9) << "the end before the gate's end limits the width";
    EXPECT_NEAR(layer->width()->value(), layer->width()->maximum(), 1e-9);
}

} // namespace

namespace {

// Settings read into a gate take its points out one at a time; while they
// go, its count still tells of two points. The gate ends as the settings
// say.
TEST_F(LayerWidthTest, aGateTakesSettingsThatReadItsPointsAway)
{
    for (int kind : {LayerProperties::gateKind, LayerProperties::interfaceGateKind}) {
        SCOPED_TRACE(kind);
        LayerProperties *layer = addLayer(QStringLiteral("gate%1").arg(kind), kind);
        QDomDocument pointless;
        double savedWidth = 0.0;
        {
            ParamLocker locker;
            // Taken before the gate gets its points, so these settings hold none, together with
            // the width of an empty gate.
            pointless = hmi::param::XmlSnapshot(layer).cloneNode(true).toDocument();
            savedWidth = layer->width()->value();
        }
        resizePoints(layer, 2);
        setPath(layer, 0, 10.0);
        setPath(layer, 1, 25.0);
        ParamLocker locker;
        // If the two widths were equal, the last check could not tell a restored width from one
        // that was never changed.
        ASSERT_NE(layer->width()->value(), savedWidth);
        hmi::param::XmlSnapshot(pointless, 0).restoreInto(layer);
        EXPECT_EQ(layer->points()->childCount(), 0);
        EXPECT_DOUBLE_EQ(layer->width()->value(), savedWidth);
    }
}

} // namespace
