// The angular box on a view of a scan of many laws: its placement across
// the scan, the ties that keep its corners on two laws and two paths, the
// arcs and hit areas it builds from the view's pixels of the laws, and the
// edge cases of one law, an end law before the start law and a scan
// without laws.
#include "views/cursors/kinds/angularboxcursor.h"

#include "../testcursor.h"
#include "spreadbeamssolver.h"

#include "views/framework/axis.h"
#include "views/framework/datamapping.h"
#include "views/framework/viewappearance.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/wedge/wedgeparams.h"

#include "common/loggederrors.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <cmath>

namespace angularboxcursortest {

using hmi::param::ParamLocker;

// The box with the pixels and the readout that the base cursor gives every
// kind: no test here reaches them.
class AngularBox : public AngularBoxCursor
{
public:
    using AngularBoxCursor::AngularBoxCursor;
    void deselect() override {}
    void onViewEvent(const QList<SampleBlock> &, int, int) override {}
    void pointPixel(CursorMeasurements *, int &, int &) override {}
    void onAxesChanged() override { ++axesChanges; }

    int axesChanges = 0;
};

// A corner: its law and its metal path.
struct Corner
{
    int law;
    double path;
};

// The tests compare the box with pixels asked from the view's own mapping, for a fan of 24 beams:
// law 0 points straight along the depth axis and law 23 lies 46 degrees from it. SetUp adds the
// scan, then builds the view on it, then fills the mapping, which reads from both.
class AngularBoxCursorTest : public CursorTest
{
protected:
    static constexpr int laws = 24;
    static constexpr double unitsPerPixel = 0.05;
    static constexpr int pictureMargin = 20;
    static constexpr double beamLength = 20.0;

    void SetUp() override
    {
        CursorTest::SetUp();
        // The first scan has no beams: no view may show it while the probe
        // changes.
        view.reset();
        view.reset(new TestView(fileKey, addScan(QStringLiteral("laws"), laws)));
        mapPixels();
    }

    // A scan of the count of laws, a fan of beams from the origin, each
    // two degrees further from the depth axis than the last.
    QString addScan(const QString &name, int lawCount)
    {
        QVector<SpreadBeamsSolver::Ends> beams;
        for (int law = 0; law < lawCount; ++law) {
            const double angle = qDegreesToRadians(2.0 * law);
            // Law 15, at 30 degrees, ends at 10 across and about 17.32 down.
            beams.append({0.0, 0.0, beamLength * std::sin(angle), beamLength * std::cos(angle)});
        }
        scan = SpreadBeamsSolver::addScan(*file->configRoot(), name, beams);
        return scan->objectName();
    }

    // The view's mapping of the scan's laws and samples to pixels.
    void mapPixels()
    {
        ParamLocker locker;
        DataMapping &mapping = view->dataMapping();
        mapping.beamCount = quint32(laws);
        mapping.sampleCount = quint32(SourceScan(*scan).sampleCount());
        view->geometry().unitsPerPixelX = unitsPerPixel;
        view->geometry().unitsPerPixelY = unitsPerPixel;
        // The picture starts left of the beams, so that nothing drawn lies
        // outside it.
        view->geometry().horizontalOffset = -pictureMargin;
    }

    AngularBox *addBox()
    {
        // The box is built here and handed to registerCursor() instead of coming from addCursor(),
        // so that it is the subclass above. A helper that returns a value cannot use ASSERT, so a
        // failed registration is recorded and the box is still returned.
        auto *box = new AngularBox(-1, view.get());
        EXPECT_FALSE(manager().registerCursor(box).isEmpty());
        return box;
    }

    static Corner cornerOf(AngularBox *box, int index)
    {
        ParamLocker locker;
        CursorMeasurements &point = *box->layer()->point(index);
        return Corner{int(Axis(FocalLawAxisKind).value(point)), Axis(MetalPathAxisKind).value(point)};
    }

    static void setCorner(AngularBox *box, int index, int law)
    {
        ParamLocker locker;
        // The law alone is written; moving the corner tied to this one is left to the box.
        Axis(FocalLawAxisKind).setValue(*box->layer()->point(index), law);
    }

    // The picture's pixel before any mirroring; the test of the layouts adds that itself.
    QPoint pixelOf(int law, int sample) const
    {
        QPoint pixel;
        view->dataMapping().beamSampleToPixel(&pixel, view->geometry(), law, sample);
        return pixel;
    }

    static int sampleOf(AngularBox *box, int index)
    {
        ParamLocker locker;
        return box->layer()->point(index)->record().sampleIndex;
    }

    KindTaggedNode *scan = nullptr;
};

TEST_F(AngularBoxCursorTest, aNewBoxSpansEveryLawBetweenTheNearAndTheFarPathAndItsCornersStayTied)
{
    AngularBox *box = addBox();
    double near = 0.0;
    double far = 0.0;
    {
        ParamLocker locker;
        const SourceScan source(*scan);
        // The expected paths lie a fraction of the scan's range past its start: a start of 2, a
        // range of 10 and a fraction of 0.1 would give 3.
        near = source.startValue() + source.rangeValue() * AngularBoxCursor::nearPathFraction;
        far = source.startValue() + source.rangeValue() * AngularBoxCursor::farPathFraction;
        EXPECT_TRUE(box->layer()->snapToData()->value());
        EXPECT_TRUE(box->layer()->movedLeaf()->value());
    }
    // The placement, then moves of the two corners that moves set.
    const struct
    {
        // Corners 0 and 1 share the start law, 2 and 3 the end law; 0 and 2 share the near path, 1
        // and 3 the far one. The steps build on each other: the end law 20 set by the second row
        // still holds in the third. A corner of -1 checks the placement without a move.
        int corner;
        int law;
        Corner expected[4];
    } steps[] = {
        {-1, 0, {{0, near}, {0, far}, {laws - 1, near}, {laws - 1, far}}},
        {3, 20, {{0, near}, {0, far}, {20, near}, {20, far}}},
        {1, 10, {{10, near}, {10, far}, {20, near}, {20, far}}},
    };
    for (const auto &step : steps) {
        if (step.corner >= 0)
            setCorner(box, step.corner, step.law);
        for (int i = 0; i < 4; ++i) {
            const Corner found = cornerOf(box, i);
            EXPECT_EQ(found.law, step.expected[i].law) << "corner " << i << " after moving " << step.corner;
            EXPECT_NEAR(found.path, step.expected[i].path, 1e-9) << "corner " << i << " after moving " << step.corner;
        }
    }
}

TEST_F(AngularBoxCursorTest, theArcsHoldOnePixelPerLawAfterTheRepeatedCornerAndBoundTheSector)
{
    AngularBox *box = addBox();
    const struct
    {
        int startLaw;
        int endLaw;
        // An arc holds one element per law and one more for the repeated corner: 10 to 20 is 11
        // laws and 12 elements, and the single law 5 gives 2.
        int arcSize;
    } cases[] = {
        {10, 20, 12},
        {5, 5, 2},
        {0, laws - 1, laws + 1},
    };
    for (const auto &c : cases) {
        // Widest first, so that the corners never cross on the way.
        setCorner(box, 1, 0);
        setCorner(box, 3, laws - 1);
        setCorner(box, 1, c.startLaw);
        setCorner(box, 3, c.endLaw);
        // prepare() brings the arcs, corners and hit areas up to date with the moved points, so it
        // comes after the moves. The samples are read before the cursor is locked, so the
        // parameter lock that sampleOf() takes is released by then.
        box->prepare();
        const int nearSample = sampleOf(box, 0);
        const int farSample = sampleOf(box, 1);
        // With equal samples the two arcs would coincide, and a box that mixed them up would pass.
        ASSERT_NE(nearSample, farSample);
        const QMutexLocker guard = HViewCursor::lockCursor(box);
        ASSERT_EQ(box->firstArc().size(), c.arcSize) << c.startLaw << " to " << c.endLaw;
        ASSERT_EQ(box->secondArc().size(), c.arcSize) << c.startLaw << " to " << c.endLaw;
        EXPECT_EQ(box->firstArc().at(0), pixelOf(c.startLaw, nearSample));
        EXPECT_EQ(box->secondArc().at(0), pixelOf(c.startLaw, farSample));
        // Element 0 is the repeated start corner, so a law stands one place further than its
        // distance from the start law: law 15 of 10 to 20 is element 6.
        for (int law = c.startLaw; law <= c.endLaw; ++law) {
            EXPECT_EQ(box->firstArc().at(law - c.startLaw + 1), pixelOf(law, nearSample)) << "law " << law;
            EXPECT_EQ(box->secondArc().at(law - c.startLaw + 1), pixelOf(law, farSample)) << "law " << law;
        }
        // The corners in the order 0, 2, 1, 3.
        const std::array<QPoint, 4> corners{pixelOf(c.startLaw, nearSample), pixelOf(c.endLaw, nearSample),
                                            pixelOf(c.startLaw, farSample), pixelOf(c.endLaw, farSample)};
        EXPECT_EQ(box->cornerPixels(), corners);

        ASSERT_EQ(box->hitAreas().size(), 2);
        // The far arc is appended backwards, from the end law to the start law, so that the
        // outline runs round the sector instead of crossing itself.
        QPolygon sector(box->firstArc());
        for (int i = box->secondArc().size() - 1; i >= 0; --i)
            sector.append(box->secondArc().at(i));
        EXPECT_EQ(box->hitAreas().at(0).priority, int(AngularBoxCursor::sectorPriority));
        EXPECT_EQ(box->hitAreas().at(0).polygon, sector);
        const int t = box->targetPixelSize();
        const CursorHitArea &handle = box->hitAreas().at(1);
        EXPECT_EQ(handle.priority, int(AngularBoxCursor::handlePriority));
        // Both corners given to this rectangle belong to it, so the handle's area is 2t + 1 pixels
        // wide, centred on the corner at the end law and the far path.
        EXPECT_EQ(handle.polygon.boundingRect(), QRect(corners[3] - QPoint(t, t), corners[3] + QPoint(t, t)));
        // The manager finds the box inside its sector, between the arcs of
        // the middle law, and not at the origin of the fan.
        if (c.endLaw > c.startLaw) {
            // A box on one law has no width to hit and is left out. For laws 10 to 20 the middle
            // element is 12 / 2 = 6, which is law 15, and the point halfway between its two pixels
            // lies in the sector.
            const int middle = box->firstArc().size() / 2;
            const QPoint inside = (box->firstArc().at(middle) + box->secondArc().at(middle)) / 2;
            EXPECT_EQ(manager().cursorIdAt(inside), box->id()) << c.startLaw << " to " << c.endLaw;
            EXPECT_TRUE(manager().cursorIdAt(pixelOf(c.startLaw, 0)).isEmpty());
        }
    }
}

TEST_F(AngularBoxCursorTest, theCornersAndArcsFollowTheMirroredPictureOfEachLayout)
{
    AngularBox *box = addBox();
    setCorner(box, 1, 10);
    setCorner(box, 3, 20);
    // The size matters for the mirroring: a pixel at x = 100 shows at 700 - 100 = 600 in mode 1.
    constexpr int width = 700;
    constexpr int height = 500;
    view->geometry().width = width;
    view->geometry().height = height;
    // Mode 1 shows the picture mirrored left to right, mode 3 upside down:
    // an unmirrored box would stand off the data.
    const struct
    {
        int mode;
        bool acrossMirrored;
        bool downMirrored;
    } cases[] = {{0, false, false}, {1, true, false}, {2, false, false}, {3, false, true}};
    for (const auto &c : cases) {
        view->geometry().layoutMode = c.mode;
        box->prepare();
        const int nearSample = sampleOf(box, 0);
        const int farSample = sampleOf(box, 1);
        const auto shown = [&](int law, int sample) {
            const QPoint picture = pixelOf(law, sample);
            return QPoint(c.acrossMirrored ? width - picture.x() : picture.x(),
                          c.downMirrored ? height - picture.y() : picture.y());
        };
        const QMutexLocker guard = HViewCursor::lockCursor(box);
        const std::array<QPoint, 4> corners{shown(10, nearSample), shown(20, nearSample), shown(10, farSample),
                                            shown(20, farSample)};
        EXPECT_EQ(box->cornerPixels(), corners) << "mode " << c.mode;
        ASSERT_EQ(box->firstArc().size(), 12);
        EXPECT_EQ(box->firstArc().at(6), shown(15, nearSample)) << "mode " << c.mode;
        EXPECT_EQ(box->secondArc().at(6), shown(15, farSample)) << "mode " << c.mode;
    }
}

TEST_F(AngularBoxCursorTest, aScanWithoutLawsLeavesTheBoxUnplacedWithoutGeometry)
{
    view.reset();
    // mapPixels() is not called again, because it would set 24 beams for a scan that has none.
    view.reset(new TestView(fileKey, addScan(QStringLiteral("empty"), 0)));
    AngularBox *box = addBox();
    // The points say that they cannot lie on a scan without beams.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    {
        ParamLocker locker;
        // A placed box has this leaf set, as the first test checks; here it stays false because
        // there was no law to stand on.
        EXPECT_FALSE(box->layer()->movedLeaf()->value());
    }
    const QMutexLocker guard = HViewCursor::lockCursor(box);
    EXPECT_TRUE(box->hitAreas().isEmpty());
    EXPECT_TRUE(box->firstArc().isEmpty());
}

TEST_F(AngularBoxCursorTest, theBoxKeepsItsOwnAxesAndTakesOnlyTheLastTwoOptionsOfTheView)
{
    AngularBox *box = addBox();
    const Corner before = cornerOf(box, 3);
    // The view's options, and the box's options after it takes them.
    const struct
    {
        // The first option is given as false in both rows and is stored as true, while the other
        // two are taken over as given.
        bool given[3];
        bool stored[3];
    } cases[] = {{{false, true, false}, {true, true, false}}, {{false, false, true}, {true, false, true}}};
    for (const auto &c : cases) {
        box->axesChanges = 0;
        box->setCursorsAxes(AxisPair(Axis(XAxisKind), Axis(ZAxisKind), c.given[0], c.given[1], c.given[2]));
        EXPECT_EQ(box->axesChanges, 1);
        ParamLocker locker;
        const AxisPair &axes = box->layer()->axes();
        ASSERT_TRUE(axes.first() && axes.second());
        EXPECT_EQ(axes.first()->kind(), FocalLawAxisKind);
        EXPECT_EQ(axes.second()->kind(), MetalPathAxisKind);
        EXPECT_EQ(axes.option1(), c.stored[0]);
        EXPECT_EQ(axes.option2(), c.stored[1]);
        EXPECT_EQ(axes.option3(), c.stored[2]);
    }
    // The X and Z axes offered above must not move the box either: corner 3, read before the first
    // exchange, keeps its law and path.
    EXPECT_EQ(cornerOf(box, 3).law, before.law);
    EXPECT_DOUBLE_EQ(cornerOf(box, 3).path, before.path);
}

TEST_F(AngularBoxCursorTest, placingAtAPixelAndTheWheelOnlyLog)
{
    AngularBox *box = addBox();
    const Corner before = cornerOf(box, 0);
    box->placeAt(5, 5);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("is not placed at a pixel")));
    box->wheelStep(true, 120, Qt::Vertical);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("does not move by the wheel")));
    EXPECT_EQ(cornerOf(box, 0).law, before.law);
    EXPECT_EQ(cornerOf(box, 0).path, before.path);
}

TEST_F(AngularBoxCursorTest, theDrawnBoxFollowsItsArcsWithTheHandleOnlyWhileTheLastPointIsActive)
{
    const qint32 savedSize = viewAppearance().targetPixelSize;
    viewAppearance().targetPixelSize = 4;
    AngularBox *box = addBox();
    setCorner(box, 1, 10);
    setCorner(box, 3, 20);
    box->updateColor();
    const QColor boxColor = QColor::fromRgb(box->color());
    // The pixel counts need a background that differs from the pen, so a white pen is drawn on
    // black and any other on white.
    const QColor background = boxColor == Qt::white ? Qt::black : Qt::white;
    const struct
    {
        // The order matters: the first row fills unselectedPixels, against which the selected row
        // is measured. The last point is inactive in both, so the handle adds no pixels to either
        // count.
        bool selected;
        bool lastPointActive;
    } cases[] = {{false, false}, {false, true}, {true, false}};
    int unselectedPixels = 0;
    for (const auto &c : cases) {
        box->setSelected(c.selected);
        box->setLastPointActive(c.lastPointActive);
        box->prepare();
        QRect covered;
        for (const QPoint &pixel : box->firstArc() + box->secondArc())
            covered |= QRect(pixel, QSize(1, 1));
        QImage image(covered.adjusted(0, 0, 20, 20).bottomRight().x(), covered.adjusted(0, 0, 20, 20).bottomRight().y(),
                     QImage::Format_RGB32);
        image.fill(background);
        {
            QPainter painter(&image);
            box->draw(&painter);
        }
        const QString label = QStringLiteral("selected %1, last point %2").arg(c.selected).arg(c.lastPointActive);
        // Every law's pixel on both arcs lies on a drawn segment.
        for (const QVector<QPoint> *arc : {&box->firstArc(), &box->secondArc()}) {
            // Element 0 is skipped because it repeats the start corner, which element 1 checks.
            for (int i = 1; i < arc->size(); ++i)
                EXPECT_EQ(image.pixelColor(arc->at(i)), boxColor) << label.toStdString() << " element " << i;
        }
        const QPoint handle = box->cornerPixels()[3];
        const int t = 4;
        int handleCorners = 0;
        // The square reaches from 4 pixels before the handle's pixel to 3 after it, 8 pixels each
        // way, so its last row and column are at t - 1.
        for (const QPoint &corner : {handle + QPoint(-t, -t), handle + QPoint(t - 1, -t), handle + QPoint(-t, t - 1),
                                     handle + QPoint(t - 1, t - 1)})
            handleCorners += image.pixelColor(corner) == boxColor ? 1 : 0;
        if (c.lastPointActive) {
            EXPECT_EQ(handleCorners, 4) << label.toStdString();
        } else {
            // Fewer than four rather than none: the box's own lines meet at this corner and may
            // pass through one of the probed pixels.
            EXPECT_LT(handleCorners, 4) << label.toStdString();
        }
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixelColor(x, y) == boxColor ? 1 : 0;
        }
        if (!c.selected && !c.lastPointActive)
            unselectedPixels = drawn;
        if (c.selected) {
            // Twice the width gives about twice the pixels, less where lines overlap, so the bound
            // is set at one and a half times: with 1000 unselected pixels a selected box needs
            // more than 1500.
            EXPECT_GT(drawn, unselectedPixels * 3 / 2) << "a selected box draws with twice the width";
        }
    }
    viewAppearance().targetPixelSize = savedSize;
}

} // namespace angularboxcursortest
