// The angular cursor on views of fans of laws: where a new one stands, the
// laws its arc takes, its beam and square on pixels, and the extracted look
// while a view takes it as its source, with the gates of that view drawn
// along the beam in their colours.
#include "views/cursors/kinds/angularcursor.h"

#include "../testcursor.h"
#include "spreadbeamssolver.h"

#include "views/cursors/cursorcolors.h"
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/kinds/freehandcursor.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/framework/axis.h"
#include "views/framework/viewappearance.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"

#include "common/loggederrors.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <climits>
#include <cmath>

namespace angularcursortest {

using hmi::param::ParamLocker;

class AngularCursorTest : public CursorTest
{
protected:
    static constexpr int laws = 24;
    static constexpr double fanDegrees = 48.0;
    static constexpr double unitsPerPixel = 0.05;
    static constexpr int pictureMargin = 20;
    static constexpr double beamLength = 20.0;

    void SetUp() override
    {
        CursorTest::SetUp();
        savedTargetSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = 4;
        AngularCursor::registerKind();
        GateCursor::registerKind();
        showLaws(laws);
    }
    void TearDown() override
    {
        second.reset();
        extracted.reset();
        for (int kind : {AngularCursor::kind, LayerProperties::gateKind})
            HViewCursorManager::registerKind(kind, nullptr);
        viewAppearance().targetPixelSize = savedTargetSize;
        CursorTest::TearDown();
    }

    // The view on a new scan of the count of laws: a fan of beams from the
    // origin, spread evenly over fanDegrees from the depth axis.
    void showLaws(int lawCount)
    {
        view.reset();
        QVector<SpreadBeamsSolver::Ends> beams;
        for (int law = 0; law < lawCount; ++law) {
            const double angle = qDegreesToRadians(fanDegrees * law / lawCount);
            beams.append({0.0, 0.0, beamLength * std::sin(angle), beamLength * std::cos(angle)});
        }
        scan = SpreadBeamsSolver::addScan(*file->configRoot(), QStringLiteral("laws%1").arg(lawCount), beams);
        view.reset(new TestView(fileKey, scan->objectName()));
        ParamLocker locker;
        DataMapping &mapping = view->dataMapping();
        mapping.beamCount = quint32(lawCount);
        mapping.sampleCount = quint32(SourceScan(*scan).sampleCount());
        view->geometry().unitsPerPixelX = unitsPerPixel;
        view->geometry().unitsPerPixelY = unitsPerPixel;
        view->geometry().horizontalOffset = -pictureMargin;
    }

    AngularCursor *addCursor()
    {
        const QString id = manager().addCursor(AngularCursor::kind, -1);
        EXPECT_FALSE(id.isEmpty());
        auto *cursor = static_cast<AngularCursor *>(manager().cursorAt(manager().indexOfCursor(id)));
        cursor->updateColor();
        cursor->prepare();
        return cursor;
    }

    QPoint pixelOf(int law, int sample) const
    {
        QPoint pixel;
        view->dataMapping().beamSampleToPixel(&pixel, view->geometry(), law, sample);
        return pixel;
    }

    static CursorPointRecord recordOf(const HViewCursor &cursor, int point = 0)
    {
        ParamLocker locker;
        return cursor.layer()->point(point)->record();
    }

    static void place(const HViewCursor &cursor, int point, int law, int sample)
    {
        ParamLocker locker;
        cursor.layer()->point(point)->setIndexes(sample, law);
    }

    // A picture that holds the whole fan.
    QSize fanSize() const
    {
        QRect covered;
        for (int law : {0, int(view->dataMapping().beamCount) - 1})
            covered |= QRect(pixelOf(law, int(view->dataMapping().sampleCount) - 1), QSize(1, 1));
        return QSize(covered.right() + pictureMargin, covered.bottom() + pictureMargin);
    }

    QImage drawn(AngularCursor *cursor, const QColor &background, const QSize &size = QSize()) const
    {
        QImage image(size.isValid() ? size : fanSize(), QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        cursor->draw(&painter);
        return image;
    }

    // The share of the beam's pixels, between its ends, that hold the colour.
    static double beamCoverage(const QImage &image, const QPoint &from, const QPoint &to, const QColor &colour)
    {
        constexpr int probes = 200;
        int hits = 0;
        int inside = 0;
        for (int i = 1; i < probes; ++i) {
            const QPoint p = from + (to - from) * i / probes;
            if (!image.rect().contains(p))
                continue;
            ++inside;
            hits += image.pixelColor(p) == colour ? 1 : 0;
        }
        return inside ? double(hits) / inside : 0.0;
    }

    // How far the pixel nearest to the pen blended over the picture at the
    // gates' opacity lies from it, around the point: the sum of the
    // channels' distances.
    static int distanceToBlend(const QImage &image, const QPoint &around, const QColor &pen, const QColor &picture)
    {
        const auto blended = [](double penChannel, double pictureChannel) {
            return penChannel * AngularCursor::gateOpacity + pictureChannel * (1.0 - AngularCursor::gateOpacity);
        };
        const QColor expected =
            QColor::fromRgbF(blended(pen.redF(), picture.redF()), blended(pen.greenF(), picture.greenF()),
                             blended(pen.blueF(), picture.blueF()));
        int nearest = INT_MAX;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor seen = image.pixelColor(around + QPoint(dx, dy));
                nearest = std::min(nearest,
                                   std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green())
                                       + std::abs(seen.blue() - expected.blue()));
            }
        }
        return nearest;
    }

    KindTaggedNode *scan = nullptr;
    std::unique_ptr<TestView> extracted;
    std::unique_ptr<TestView> second;
    qint32 savedTargetSize = 0;
};

TEST_F(AngularCursorTest, theArcTakesEveryLawBelowAHundredAndEveryFewLawsAboveEndingAtTheLast)
{
    const struct
    {
        int laws;
        int size;
        QVector<int> head;
        QVector<int> tail;
    } cases[] = {
        {0, 0, {}, {}},
        {1, 1, {0}, {0}},
        {50, 50, {0, 0, 1}, {47, 49}},
        {99, 99, {0, 0, 1}, {96, 98}},
        {100, 50, {0, 1, 3}, {95, 99}},
        {200, 50, {0, 3, 7}, {191, 199}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.laws);
        const QVector<int> taken = AngularCursor::arcLaws(c.laws);
        ASSERT_EQ(taken.size(), c.size);
        EXPECT_EQ(taken.mid(0, c.head.size()), c.head);
        EXPECT_EQ(taken.mid(taken.size() - c.tail.size()), c.tail);
    }
    // A cursor on a view of 50 and of 200 laws draws its arc through those
    // laws at its own sample.
    for (int lawCount : {50, 200}) {
        SCOPED_TRACE(lawCount);
        showLaws(lawCount);
        AngularCursor *cursor = addCursor();
        const int sample = recordOf(*cursor).sampleIndex;
        QVector<QPoint> expected;
        for (int law : AngularCursor::arcLaws(lawCount))
            expected.append(pixelOf(law, sample));
        const QMutexLocker guard = HViewCursor::lockCursor(cursor);
        EXPECT_EQ(cursor->arcPoints(), expected);
    }
}

TEST_F(AngularCursorTest, aNewCursorStandsOnTheMiddleLawAndIsPickedOnItsBeamAndItsSquare)
{
    AngularCursor *cursor = addCursor();
    const CursorPointRecord point = recordOf(*cursor);
    EXPECT_EQ(point.beamIndex, laws / 2);
    {
        ParamLocker locker;
        const SourceScan source(*scan);
        EXPECT_NEAR(point.path, source.startValue() + source.rangeValue() * CartesianCursor::centreFraction, 1e-6);
        const AxisPair &axes = cursor->layer()->axes();
        EXPECT_EQ(axes.first()->kind(), FocalLawAxisKind);
        EXPECT_EQ(axes.second()->kind(), MetalPathAxisKind);
    }
    const int last = int(view->dataMapping().sampleCount) - 1;
    const QMutexLocker guard = HViewCursor::lockCursor(cursor);
    EXPECT_EQ(cursor->pixelPos(0), pixelOf(laws / 2, point.sampleIndex));
    EXPECT_EQ(cursor->pixelPos(1), pixelOf(laws / 2, 0));
    EXPECT_EQ(cursor->pixelPos(2), pixelOf(laws / 2, last));
    ASSERT_EQ(cursor->hitAreas().size(), 2);
    EXPECT_EQ(cursor->hitAreas().at(0).polygon, FreehandCursor::bandPolygon(cursor->pixelPos(1), cursor->pixelPos(2)));
    const QPoint target = cursor->pixelPos(0);
    EXPECT_EQ(cursor->hitAreas().at(1).polygon.boundingRect(), QRect(target - QPoint(4, 4), target + QPoint(4, 4)));
    for (const CursorHitArea &area : cursor->hitAreas())
        EXPECT_EQ(area.priority, AngularCursor::pointPriority) << "both areas drag the point";
    // Along the beam, away from the square, the manager still finds it;
    // on another law's beam far out it does not.
    EXPECT_EQ(manager().cursorIdAt((cursor->pixelPos(1) + cursor->pixelPos(0)) / 2), cursor->id());
    EXPECT_TRUE(manager().cursorIdAt(pixelOf(0, last)).isEmpty());
}

TEST_F(AngularCursorTest, theBeamIsDrawnWithinThePictureAndTheSquareAlways)
{
    AngularCursor *cursor = addCursor();
    const QColor colour = QColor::fromRgb(cursor->color());
    const QColor background = colour == Qt::white ? Qt::black : Qt::white;
    QPoint start;
    QPoint end;
    QPoint target;
    QVector<QPoint> arc;
    {
        const QMutexLocker guard = HViewCursor::lockCursor(cursor);
        start = cursor->pixelPos(1);
        end = cursor->pixelPos(2);
        target = cursor->pixelPos(0);
        arc = cursor->arcPoints();
    }
    // The whole fan, then a picture that the beam leaves before its end.
    const QSize whole = fanSize();
    ASSERT_LT(target.y() + 40, end.y()) << "the cut picture ends before the beam";
    const struct
    {
        const char *what;
        QSize size;
    } cases[] = {{"the whole beam", whole}, {"the beam cut by the picture", QSize(whole.width(), target.y() + 40)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage image = drawn(cursor, background, c.size);
        EXPECT_GT(beamCoverage(image, start, end, colour), 0.95);
        for (const QPoint &p : arc) {
            if (image.rect().contains(p)) {
                EXPECT_EQ(image.pixelColor(p), colour) << "arc pixel " << p.x() << "," << p.y();
            }
        }
        for (const QPoint &corner :
             {target + QPoint(-4, -4), target + QPoint(3, -4), target + QPoint(-4, 3), target + QPoint(3, 3)})
            EXPECT_EQ(image.pixelColor(corner), colour);
    }
}

TEST_F(AngularCursorTest, aViewExtractedFromTheCursorDashesTheBeamDropsTheArcAndShowsItsGatesInTheirColours)
{
    AngularCursor *cursor = addCursor();
    const QColor colour = QColor::fromRgb(cursor->color());
    EXPECT_FALSE(cursor->isExtractedLook());
    QPoint start;
    QPoint end;
    QVector<QPoint> arc;
    const auto takeGeometry = [&] {
        const QMutexLocker guard = HViewCursor::lockCursor(cursor);
        start = cursor->pixelPos(1);
        end = cursor->pixelPos(2);
        arc = cursor->arcPoints();
    };
    takeGeometry();
    ASSERT_FALSE(arc.isEmpty());

    // A view extracted from the cursor, with a gate on another law than
    // the cursor's, so that the beam's dashes lie apart from it.
    extracted.reset(new TestView(fileKey, scan->objectName(), cursor->id()));
    const QString gateId = extracted->cursorManager().addCursor(LayerProperties::gateKind, -1);
    ASSERT_FALSE(gateId.isEmpty());
    const HViewCursor &gate = *extracted->cursorManager().cursorAt(extracted->cursorManager().indexOfCursor(gateId));
    const int samples = int(view->dataMapping().sampleCount);
    const int gateLaw = 2;
    place(gate, 0, gateLaw, samples * 3 / 10);
    place(gate, 1, gateLaw, samples * 6 / 10);
    const CursorPointRecord from = recordOf(gate, 0);
    const CursorPointRecord to = recordOf(gate, 1);
    ASSERT_EQ(from.beamIndex, gateLaw);
    ASSERT_NE(from.sampleIndex, to.sampleIndex);
    const QPoint gateMiddle = (pixelOf(from.beamIndex, from.sampleIndex) + pixelOf(to.beamIndex, to.sampleIndex)) / 2;

    // The colour index of the gate, its pen, and the picture it is drawn on:
    // the gate is blended over it at the set opacity.
    const struct
    {
        int index;
        QRgb pen;
        QColor background;
    } cases[] = {{10, 0xFF8400, Qt::black}, {8, 0x00FF00, Qt::black}, {4, 0x93919A, Qt::white}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        {
            ParamLocker locker;
            gate.layer()->color()->setValueText(QString::number(c.index));
            ASSERT_EQ(gate.layer()->color()->integerValue(), c.index);
        }
        EXPECT_EQ(cursorColorOfIndex(c.index), c.pen);
        cursor->prepare();
        EXPECT_TRUE(cursor->isExtractedLook());
        const QImage image = drawn(cursor, c.background);
        if (colour != c.background) {
            // Dashed: a good part of the beam, not all of it.
            const double coverage = beamCoverage(image, start, end, colour);
            EXPECT_GT(coverage, 0.3);
            EXPECT_LT(coverage, 0.9);
        }
        EXPECT_EQ(image.pixelColor(arc.first()), c.background) << "no arc";
        // The pixel nearest to the gate's pen around the middle of its
        // segment, against the pen blended over the picture.
        EXPECT_LT(distanceToBlend(image, gateMiddle, QColor::fromRgb(c.pen), c.background), 3 * 20)
            << "the gate at " << gateMiddle.x() << "," << gateMiddle.y();
    }

    // A second view extracted from the cursor adds its gate; the cursor
    // keeps the extracted look while one of them is left.
    second.reset(new TestView(fileKey, scan->objectName(), cursor->id()));
    const QString secondGateId = second->cursorManager().addCursor(LayerProperties::gateKind, -1);
    ASSERT_FALSE(secondGateId.isEmpty());
    const HViewCursor &secondGate =
        *second->cursorManager().cursorAt(second->cursorManager().indexOfCursor(secondGateId));
    const int secondLaw = 6;
    place(secondGate, 0, secondLaw, samples * 3 / 10);
    place(secondGate, 1, secondLaw, samples * 6 / 10);
    const QPoint secondMiddle = (pixelOf(recordOf(secondGate, 0).beamIndex, recordOf(secondGate, 0).sampleIndex)
                                 + pixelOf(recordOf(secondGate, 1).beamIndex, recordOf(secondGate, 1).sampleIndex))
        / 2;
    const QRgb secondPen = cursorColorOfIndex(8);
    {
        ParamLocker locker;
        secondGate.layer()->color()->setValueText(QStringLiteral("8"));
        gate.layer()->color()->setValueText(QStringLiteral("10"));
    }
    const struct
    {
        const char *what;
        bool firstLeft;
    } views[] = {{"both extracted views", true}, {"the second one alone", false}};
    for (const auto &v : views) {
        SCOPED_TRACE(v.what);
        if (!v.firstLeft)
            extracted.reset();
        cursor->prepare();
        EXPECT_TRUE(cursor->isExtractedLook());
        const QImage image = drawn(cursor, Qt::black);
        EXPECT_LT(distanceToBlend(image, secondMiddle, QColor::fromRgb(secondPen), Qt::black), 3 * 20);
        const int toFirst = distanceToBlend(image, gateMiddle, QColor::fromRgb(cursorColorOfIndex(10)), Qt::black);
        if (v.firstLeft) {
            EXPECT_LT(toFirst, 3 * 20);
        } else {
            EXPECT_GT(toFirst, 3 * 20) << "the gate of a view that went";
        }
    }

    // The last extracted view goes: the normal look comes back.
    second.reset();
    cursor->prepare();
    EXPECT_FALSE(cursor->isExtractedLook());
    const QColor background = colour == Qt::white ? Qt::black : Qt::white;
    const QImage image = drawn(cursor, background);
    EXPECT_GT(beamCoverage(image, start, end, colour), 0.95);
    EXPECT_EQ(image.pixelColor(arc.first()), colour);
}

} // namespace angularcursortest
