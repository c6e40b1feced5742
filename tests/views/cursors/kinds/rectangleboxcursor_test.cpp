// The extraction box on a view of a scan whose beams spread over the part:
// the ties that keep its corners on a rectangle, for a locked box too, the
// rectangle kept when a corner crosses the opposite one, and the placement
// from the first and the last beam.
#include "views/cursors/kinds/rectangleboxcursor.h"

#include "../testcursor.h"
#include "spreadbeamssolver.h"

#include "views/framework/axis.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"
#include "config/layers/tripleparam.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/wedge/wedgeparams.h"

#include "common/loggederrors.h"

namespace rectangleboxcursortest {

using hmi::param::ParamLocker;

// The box with the drawing and the moves that no test here reaches.
class RectangleBox : public RectangleBoxCursor
{
public:
    using RectangleBoxCursor::RectangleBoxCursor;
    void draw(QPainter *) override {}
    void prepare() override {}
    void deselect() override {}
    void onViewEvent(const QList<SampleBlock> &, int, int) override {}
    void setCursorsAxes(const AxisPair &) override {}
    void step(int, int) override {}
    void beginDrag(int, int, int) override {}
    void dragTo(int &, int, int, int) override {}
    void onAxesChanged() override {}
};

// A corner: its x and z.
struct Corner
{
    double x;
    double z;
};

class RectangleBoxCursorTest : public CursorTest
{
protected:
    // The view shows the sectorial example: the first beam from x 10 to 14,
    // the last from 40 to 52, all from depth 0 to 20.
    void SetUp() override
    {
        CursorTest::SetUp();
        view.reset();
        view.reset(new TestView(
            fileKey,
            addScan(QStringLiteral("sector"), {{10, 0, 14, 20}, {20, 0, 27, 20}, {30, 0, 39, 20}, {40, 0, 52, 20}})));
    }

    QString addScan(const QString &name, const QVector<SpreadBeamsSolver::Ends> &beams)
    {
        ParamLocker locker;
        ConfigRoot *config = file->configRoot();
        if (config->probes()->childCount() == 0)
            config->probes()->createElement(QStringLiteral("probe"), ProbeConfig::typeName());
        auto *probe = static_cast<ProbeConfig *>(config->probes()->childAt(0));
        if (probe->wedgeList()->childCount() == 0)
            probe->wedgeList()->append(WedgeParams::typeName());
        SpreadBeamsSolver solver;
        solver.beams = beams;
        const ScopedRayPathSolver installed(&solver);
        auto *scan = static_cast<KindTaggedNode *>(config->scans()->createElement(name, BeamScan::typeName()));
        static_cast<hmi::param::ComputedParam *>(scan->scanParameters()->beamRecords())->updateIfNeeded();
        return scan->objectName();
    }

    // A box on the view's cursor axes, locked before its registration when
    // asked.
    RectangleBox *addBox(bool locked = false)
    {
        auto *box = new RectangleBox(-1, view.get(), manager().cursorsAxes());
        if (locked) {
            ParamLocker locker;
            box->layer()->locked()->setValue(true);
        }
        EXPECT_FALSE(manager().registerCursor(box).isEmpty());
        return box;
    }

    static Corner cornerOf(RectangleBox *box, int index)
    {
        ParamLocker locker;
        CursorMeasurements &point = *box->layer()->point(index);
        return Corner{Axis(XAxisKind).value(point), Axis(ZAxisKind).value(point)};
    }

    static void expectRectangle(RectangleBox *box, const std::string &when)
    {
        const Corner c[4] = {cornerOf(box, 0), cornerOf(box, 1), cornerOf(box, 2), cornerOf(box, 3)};
        EXPECT_DOUBLE_EQ(c[1].x, c[0].x) << when;
        EXPECT_DOUBLE_EQ(c[2].x, c[3].x) << when;
        EXPECT_DOUBLE_EQ(c[2].z, c[0].z) << when;
        EXPECT_DOUBLE_EQ(c[1].z, c[3].z) << when;
    }
};

TEST_F(RectangleBoxCursorTest, theCornersAreTiedAlongBothAxesAndByAmplitudeAlsoWhenTheBoxIsLocked)
{
    // Which corners share their x, their z and their amplitude.
    const bool sharesX[4][4] = {{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}};
    const bool sharesZ[4][4] = {{1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}};
    for (bool locked : {false, true}) {
        RectangleBox *box = addBox(locked);
        ParamLocker locker;
        LayerProperties *layer = box->layer();
        EXPECT_EQ(layer->locked()->value(), locked) << "the lock is as it was";
        const auto x = [layer](int i) -> LinkableLeaf & {
            return dynamic_cast<LinkableLeaf &>(*layer->point(i)->dataCoordinates()->reading(0));
        };
        const auto z = [layer](int i) -> LinkableLeaf & {
            return dynamic_cast<LinkableLeaf &>(*layer->point(i)->dataCoordinates()->reading(2));
        };
        const auto amplitude = [layer](int i) -> LinkableLeaf & { return *layer->point(i)->amplitude(); };
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                if (i == j)
                    continue;
                EXPECT_EQ(x(i).isChainedTo(x(j)), sharesX[i][j])
                    << "x of " << i << " and " << j << " locked " << locked;
                EXPECT_EQ(z(i).isChainedTo(z(j)), sharesZ[i][j])
                    << "z of " << i << " and " << j << " locked " << locked;
                EXPECT_TRUE(amplitude(i).isChainedTo(amplitude(j))) << i << " and " << j << " locked " << locked;
            }
        }
    }
}

TEST_F(RectangleBoxCursorTest, aNewBoxSpansTheFirstAndTheLastBeamAndStaysARectangleWhenACornerCrosses)
{
    RectangleBox *box = addBox();
    const Corner placed[4] = {{10, 0}, {10, 20}, {52, 0}, {52, 20}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(cornerOf(box, i).x, placed[i].x, 1e-6) << "corner " << i;
        EXPECT_NEAR(cornerOf(box, i).z, placed[i].z, 1e-6) << "corner " << i;
    }
    // Corner 3 across corner 0, along x, then along z.
    const struct
    {
        int axisKind;
        double value;
    } moves[] = {{XAxisKind, 5.0}, {ZAxisKind, -4.0}};
    for (const auto &move : moves) {
        {
            ParamLocker locker;
            Axis(move.axisKind).setValue(*box->layer()->point(3), move.value);
        }
        expectRectangle(box, "after moving along axis " + std::to_string(move.axisKind));
    }
}

TEST_F(RectangleBoxCursorTest, aBoxOnAScanWithoutBeamsStaysUnplaced)
{
    view.reset();
    view.reset(new TestView(fileKey, addScan(QStringLiteral("empty"), {})));
    RectangleBox *box = addBox();
    ParamLocker locker;
    EXPECT_FALSE(box->layer()->movedLeaf()->value());
}

TEST_F(RectangleBoxCursorTest, aBoxWithoutAxesIsLoggedAsCriticalAndTiedOnlyByAmplitude)
{
    auto *box = new RectangleBox(-1, view.get(), AxisPair());
    ASSERT_FALSE(manager().registerCursor(box).isEmpty());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no axis to tie its corners along")));
    ParamLocker locker;
    LayerProperties *layer = box->layer();
    const auto x = [layer](int i) -> LinkableLeaf & {
        return dynamic_cast<LinkableLeaf &>(*layer->point(i)->dataCoordinates()->reading(0));
    };
    EXPECT_FALSE(x(0).isChainedTo(x(1)));
    EXPECT_TRUE(layer->point(0)->amplitude()->isChainedTo(*layer->point(3)->amplitude()));
    EXPECT_FALSE(layer->movedLeaf()->value());
}

TEST_F(RectangleBoxCursorTest, aBoxOnAxesThatAreNeitherXNorZStaysUnplacedAndTheWheelOnlyLogs)
{
    auto *box = new RectangleBox(-1, view.get(),
                                 AxisPair(Axis(FocalLawAxisKind), Axis(MetalPathAxisKind), false, false, false));
    ASSERT_FALSE(manager().registerCursor(box).isEmpty());
    {
        ParamLocker locker;
        EXPECT_FALSE(box->layer()->movedLeaf()->value());
    }
    box->wheelStep(true, 120, Qt::Vertical);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("does not move by the wheel")));
}

} // namespace rectangleboxcursortest
