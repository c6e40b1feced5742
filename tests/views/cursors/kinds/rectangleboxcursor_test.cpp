// The extraction box on a view of a scan whose beams spread over the part:
// the ties that keep its corners on a rectangle, for a locked box too, the
// rectangle kept when a corner crosses the opposite one, and the placement
// from the first and the last beam.
#include "views/cursors/kinds/rectangleboxcursor.h"

#include "../testcursor.h"
#include "spreadbeamssolver.h"

#include "views/framework/axis.h"

#include "document/live/livedatasource.h"

#include "config/layers/annotationcursorproperties.h"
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

// The box with the readout that no test here reaches.
class RectangleBox : public RectangleBoxCursor
{
public:
    using RectangleBoxCursor::RectangleBoxCursor;
    void deselect() override {}
    void onViewEvent(const QList<SampleBlock> &, int, int) override {}
    // Counts the calls instead of ignoring them, so a test can tell that new axes were taken
    // exactly once or, on a failure, not at all.
    void onAxesChanged() override { ++axesChanges; }

    int axesChanges = 0;
};

// Which corners share a coordinate: the x ties and the z ties of a box
// on the axes (x, z), and the other way round on (z, x).
using TieTable = bool[4][4];
// Row i and column j are corners. On the axes (x, z), corners 0 and 1 share x, as do 2 and 3,
// while 0 and 2 share z, as do 1 and 3. Corners 0 and 3 are opposite and share neither, and so are
// 1 and 2. The diagonal is filled in but not compared.
const TieTable firstSharers = {{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}};
const TieTable secondSharers = {{1, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 0}, {0, 1, 0, 1}};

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
        // The view from the base set-up is dropped before the scan is added, and the new one opens
        // on that scan through the key addScan returns.
        view.reset();
        sectorKey =
            addScan(QStringLiteral("sector"), {{10, 0, 14, 20}, {20, 0, 27, 20}, {30, 0, 39, 20}, {40, 0, 52, 20}});
        view.reset(new TestView(fileKey, sectorKey));
    }

    QString sectorKey;

    // The scan's object name is the key by which a TestView finds it. An empty list of beams gives
    // a scan without beams.
    QString addScan(const QString &name, const QVector<SpreadBeamsSolver::Ends> &beams)
    {
        return SpreadBeamsSolver::addScan(*file->configRoot(), name, beams)->objectName();
    }

    // A box on the view's cursor axes, locked before its registration when
    // asked.
    RectangleBox *addBox(bool locked = false, bool annotation = false)
    {
        // The caller gets a plain pointer and must not delete it: the box is registered with the
        // view's manager.
        auto *box = new RectangleBox(-1, view.get(), manager().cursorsAxes(), annotation);
        if (locked) {
            ParamLocker locker;
            box->layer()->locked()->setValue(true);
        }
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // nothing. An empty id means the box was not registered.
        EXPECT_FALSE(manager().registerCursor(box).isEmpty());
        return box;
    }

    static Corner cornerOf(RectangleBox *box, int index)
    {
        ParamLocker locker;
        CursorMeasurements &point = *box->layer()->point(index);
        // Read along fixed axes and not along the box's own, so the result stays (x, z) when the
        // box lies on (z, x). The values are copied out, and the caller compares them without
        // holding the lock.
        return Corner{Axis(XAxisKind).value(point), Axis(ZAxisKind).value(point)};
    }

    // The ties of x, z and the amplitude between every two corners.
    static void expectTies(RectangleBox *box, const TieTable &sharesX, const TieTable &sharesZ, const std::string &when)
    {
        ParamLocker locker;
        LayerProperties *layer = box->layer();
        // Readings 0 and 2 of a corner are its x and z. The cast is to a reference, so a reading
        // that is no LinkableLeaf throws and fails the test instead of going unnoticed.
        const auto x = [layer](int i) -> LinkableLeaf & {
            return dynamic_cast<LinkableLeaf &>(*layer->point(i)->dataCoordinates()->reading(0));
        };
        const auto z = [layer](int i) -> LinkableLeaf & {
            return dynamic_cast<LinkableLeaf &>(*layer->point(i)->dataCoordinates()->reading(2));
        };
        const auto amplitude = [layer](int i) -> LinkableLeaf & { return *layer->point(i)->amplitude(); };
        // Each pair is checked in both directions, and for missing ties as well as for unwanted
        // ones. With the tables of the axes (x, z), corners 0 and 1 must be tied in x and not in
        // z, and corners 0 and 3 in neither, but all pairs in amplitude.
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                if (i == j)
                    continue;
                EXPECT_EQ(x(i).isChainedTo(x(j)), sharesX[i][j]) << "x of " << i << " and " << j << ", " << when;
                EXPECT_EQ(z(i).isChainedTo(z(j)), sharesZ[i][j]) << "z of " << i << " and " << j << ", " << when;
                EXPECT_TRUE(amplitude(i).isChainedTo(amplitude(j))) << i << " and " << j << ", " << when;
            }
        }
    }

    // Checks only that the paired corners agree, with the pairs of a box on (x, z). It does not
    // ask which corner lies further left or higher, so a box turned over by a crossing still
    // passes.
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
    for (bool locked : {false, true}) {
        RectangleBox *box = addBox(locked);
        {
            ParamLocker locker;
            EXPECT_EQ(box->layer()->locked()->value(), locked) << "the lock is as it was";
        }
        expectTies(box, firstSharers, secondSharers, "locked " + std::to_string(locked));
    }
}

TEST_F(RectangleBoxCursorTest, newAxesAreStoredAndTheCornersAreTiedAfreshAlongThem)
{
    RectangleBox *box = addBox();
    // Adding the box may already have called the hook, so the count restarts here and the 1 below
    // belongs to setCursorsAxes alone.
    box->axesChanges = 0;
    // Only the middle flag is set, which is the one option2() reads back below.
    box->setCursorsAxes(AxisPair(Axis(ZAxisKind), Axis(XAxisKind), false, true, false));
    EXPECT_EQ(box->axesChanges, 1);
    {
        ParamLocker locker;
        const AxisPair &axes = box->layer()->axes();
        ASSERT_TRUE(axes.first() && axes.second());
        EXPECT_EQ(axes.first()->kind(), ZAxisKind);
        EXPECT_EQ(axes.second()->kind(), XAxisKind);
        EXPECT_TRUE(axes.option2());
    }
    // The x ties now join the corners that shared their z.
    expectTies(box, secondSharers, firstSharers, "on the axes (z, x)");
    // The two opposite corners keep their place, the others follow them.
    const Corner placed[4] = {{10, 0}, {52, 0}, {10, 20}, {52, 20}};
    // Corner 1 shows the change: it was at (10, 20) with the x of corner 0. On (z, x) it shares z
    // with corner 0, which gives 0, and x with corner 3, which gives 52. Corner 2 goes the other
    // way, from (52, 0) to (10, 20).
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(cornerOf(box, i).x, placed[i].x, 1e-6) << "corner " << i;
        EXPECT_NEAR(cornerOf(box, i).z, placed[i].z, 1e-6) << "corner " << i;
    }
}

TEST_F(RectangleBoxCursorTest, axesForABoxWhoseLayerIsGoneAreLoggedAndChangeNothing)
{
    RectangleBox *box = addBox();
    box->axesChanges = 0;
    {
        ParamLocker locker;
        hmi::param::ParamList *list = file->liveDataSource()->cursors();
        // The layer is listed under the cursor's id. Removing it there leaves the box registered
        // with the manager but without a layer to store axes in.
        list->remove(list->child(box->id()));
    }
    box->setAxes(AxisPair(Axis(ZAxisKind), Axis(XAxisKind), false, false, false));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("takes no axes")));
    EXPECT_EQ(box->axesChanges, 0);
}

TEST_F(RectangleBoxCursorTest, aNewBoxSpansTheFirstAndTheLastBeamAndStaysARectangleWhenACornerCrosses)
{
    RectangleBox *box = addBox();
    // The box runs from the first beam's start, x 10 at depth 0, to the last beam's end, x 52 at
    // depth 20. The first beam's end at 14, the last one's start at 40 and the beams between leave
    // no trace.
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
    // The moves add up. Corner 3 first goes from x 52 to 5, left of corner 0 at 10, and the tie
    // takes corner 2 along. Then it goes from z 20 to -4, above corner 0 at 0, and corner 1
    // follows. The second move thus starts from a box already turned over in x.
    for (const auto &move : moves) {
        {
            ParamLocker locker;
            // Only corner 3 is written. The other corners can change through their ties alone,
            // which is what the check after each move relies on.
            Axis(TenWayChoice(move.axisKind)).setValue(*box->layer()->point(3), move.value);
        }
        expectRectangle(box, "after moving along axis " + std::to_string(move.axisKind));
    }
}

TEST_F(RectangleBoxCursorTest, anAnnotationLivesInTheAnnotationListAndMeasuresAlongTheDomainsOfItsViewType)
{
    // The view type, and the annotation's two domains on it; the structure
    // starts with 0 and 1.
    const struct
    {
        int viewType;
        int firstDomain;
        int secondDomain;
    } cases[] = {{2, 0, 2}, {7, 0, 2}, {10, 0, 2}, {24, 0, 2}, {0, 1, 2}, {8, 1, 2}, {3, 0, 1}, {9, 0, 1}};
    for (const auto &c : cases) {
        // Each view type gets a fresh view on the same scan, with one box of either form, so that
        // the two are compared under equal conditions.
        view.reset();
        view.reset(new TestView(fileKey, sectorKey, QString(), c.viewType));
        RectangleBox *annotation = addBox(false, true);
        RectangleBox *extraction = addBox();
        ParamLocker locker;
        const LiveDataSource *live = file->liveDataSource();
        auto *annotationLayer = dynamic_cast<AnnotationCursorProperties *>(annotation->layer());
        ASSERT_NE(annotationLayer, nullptr) << "view type " << c.viewType;
        EXPECT_TRUE(live->moreCursors()->hasChild(annotation->id())) << "view type " << c.viewType;
        EXPECT_EQ(annotationLayer->firstDomain, c.firstDomain) << "view type " << c.viewType;
        EXPECT_EQ(annotationLayer->secondDomain, c.secondDomain) << "view type " << c.viewType;
        // A box fitted to the beams would have corner 3 at x 52, the end of the last beam.
        EXPECT_NE(Axis(XAxisKind).value(*annotationLayer->point(3)), 52.0)
            << "an annotation is not fitted to the beams";

        auto *extractionLayer = dynamic_cast<RegionCursorProperties *>(extraction->layer());
        ASSERT_NE(extractionLayer, nullptr);
        // Being a region layer does not settle the form, so the annotation's type is ruled out as
        // well.
        EXPECT_EQ(dynamic_cast<AnnotationCursorProperties *>(extractionLayer), nullptr);
        EXPECT_TRUE(live->cursors()->hasChild(extraction->id()));
        EXPECT_EQ(extractionLayer->firstDomain, 0) << "a cursor keeps its domains, view type " << c.viewType;
        EXPECT_EQ(extractionLayer->secondDomain, 1) << "a cursor keeps its domains, view type " << c.viewType;
        EXPECT_TRUE(extractionLayer->movedLeaf()->value());
    }
}

TEST_F(RectangleBoxCursorTest, aBoxOnAScanWithoutBeamsStaysUnplaced)
{
    view.reset();
    view.reset(new TestView(fileKey, addScan(QStringLiteral("empty"), {})));
    RectangleBox *box = addBox();
    ParamLocker locker;
    // The moved leaf tells whether a box has been given a place. Without a first and last beam
    // there is none to take, yet the box is still registered.
    EXPECT_FALSE(box->layer()->movedLeaf()->value());
}

TEST_F(RectangleBoxCursorTest, aBoxWithoutAxesIsLoggedAsCriticalAndTiedOnlyByAmplitude)
{
    // Built by hand, since addBox would pass the manager's axes. A default AxisPair holds no axis
    // at all.
    auto *box = new RectangleBox(-1, view.get(), AxisPair(), false);
    ASSERT_FALSE(manager().registerCursor(box).isEmpty());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no axis to tie its corners along")));
    ParamLocker locker;
    LayerProperties *layer = box->layer();
    const auto x = [layer](int i) -> LinkableLeaf & {
        return dynamic_cast<LinkableLeaf &>(*layer->point(i)->dataCoordinates()->reading(0));
    };
    EXPECT_FALSE(x(0).isChainedTo(x(1)));
    // Opposite corners share no coordinate, so amplitude is the only tie that can join 0 and 3.
    // Corners 0 and 1, checked above, would share x on a box with axes.
    EXPECT_TRUE(layer->point(0)->amplitude()->isChainedTo(*layer->point(3)->amplitude()));
    EXPECT_FALSE(layer->movedLeaf()->value());
}

TEST_F(RectangleBoxCursorTest, aBoxOnAxesThatAreNeitherXNorZStaysUnplacedAndTheWheelOnlyLogs)
{
    // The beams' ends are given in x and z, which offer nothing to a box along the focal law and
    // the metal path.
    auto *box = new RectangleBox(-1, view.get(),
                                 AxisPair(Axis(FocalLawAxisKind), Axis(MetalPathAxisKind), false, false, false), false);
    ASSERT_FALSE(manager().registerCursor(box).isEmpty());
    {
        ParamLocker locker;
        EXPECT_FALSE(box->layer()->movedLeaf()->value());
    }
    box->wheelStep(true, 120, Qt::Vertical);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("does not move by the wheel")));
}

} // namespace rectangleboxcursortest

namespace rectangleboxcursortest {

TEST_F(RectangleBoxCursorTest, theViewsAddOperationMakesTheExtractionBoxOrTheAnnotationRectangle)
{
    // The view's add operation makes its box through the registered kind, so this has to come
    // before it.
    RectangleBoxCursor::registerKind();
    for (bool annotation : {false, true}) {
        SCOPED_TRACE(annotation ? "annotation" : "extraction box");
        const QString id = view->addRectangleBoxCursor(-1, annotation);
        ASSERT_FALSE(id.isEmpty());
        // Cast to the class itself and not to this test's RectangleBox, because here the view
        // creates the cursor.
        auto *box = dynamic_cast<RectangleBoxCursor *>(manager().cursorAt(manager().indexOfCursor(id)));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isAnnotation(), annotation);
        ParamLocker locker;
        LiveDataSource *lists = file->liveDataSource();
        // The list's child under the id must be the very layer the box works on, not an equal one.
        // The annotation is looked up in the second list, the extraction box in the first.
        EXPECT_EQ((annotation ? lists->moreCursors() : lists->cursors())->child(id), box->layer());
    }
    // Registrations are static and would outlast this test. The kind is held once for each form,
    // so both entries are cleared.
    for (HViewCursorManager::Form form : {HViewCursorManager::Form::cursor, HViewCursorManager::Form::annotation})
        HViewCursorManager::registerKind(RectangleBoxCursor::kind, nullptr, form);
}

} // namespace rectangleboxcursortest
