// The beam fan on a plain scene rendered into an image: each beam's quad
// carries its image row along its centre line, later beams lie over earlier
// ones, an image that does not match the beams paints nothing, and the
// clipped variant cuts beams and leaves parallel (linear) beams unshifted.
#include "views/scene/beamfanitem.h"
#include "views/scene/beamfanpainter.h"
#include "views/scene/clippedbeamfanpainter.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <limits>
#include <memory>

namespace beamfanitemtest {

constexpr int kSize = 200;
constexpr int kSamples = 8;
const QRgb kBackground = qRgb(0, 0, 0);
const QPointF kApex(100.0, 10.0);
constexpr double kNear = 20.0;
constexpr double kFar = 180.0;
constexpr double kHalfWidthDegrees = 4.0;

QPointF polar(double radius, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return kApex + QPointF(radius * std::sin(a), radius * std::cos(a));
}

// A sectorial beam around the angle (degrees from the downward vertical).
BeamQuad beamAt(double degrees)
{
    return BeamQuad{polar(kNear, degrees - kHalfWidthDegrees), polar(kFar, degrees - kHalfWidthDegrees),
                    polar(kFar, degrees + kHalfWidthDegrees), polar(kNear, degrees + kHalfWidthDegrees)};
}

QRgb colourOf(int beam, int sample)
{
    return qRgb(60 + 60 * beam, 20 + 25 * sample, 255 - 40 * beam);
}

QImage dataImage(int beams)
{
    QImage image(kSamples, beams, QImage::Format_RGB32);
    for (int b = 0; b < beams; ++b)
        for (int s = 0; s < kSamples; ++s)
            image.setPixel(s, b, colourOf(b, s));
    return image;
}

QImage render(QGraphicsScene &scene)
{
    scene.setSceneRect(0, 0, kSize, kSize);
    QImage target(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    target.fill(kBackground);
    QPainter painter(&target);
    scene.render(&painter, QRectF(0, 0, kSize, kSize), QRectF(0, 0, kSize, kSize));
    return target;
}

// The pixel on the beam's centre line in the middle of the sample's stretch.
QPoint samplePixel(double degrees, int sample)
{
    const double radius = kNear + (kFar - kNear) * (sample + 0.5) / kSamples;
    // The centre line joins the middles of the near and the far edge.
    const double chord = std::cos(qDegreesToRadians(kHalfWidthDegrees));
    return polar(radius * chord, degrees).toPoint();
}

TEST(BeamFanItemTest, fillsEachBeamWithItsImageRowAlongItsAngle)
{
    const QVector<double> angles{-30.0, 0.0, 30.0};
    QGraphicsScene scene;
    auto *item = new BeamFanItem;
    scene.addItem(item);
    QVector<BeamQuad> quads;
    for (double angle : angles)
        quads.append(beamAt(angle));
    item->setGeometry(QSize(kSamples, angles.size()), quads);
    item->setImage(dataImage(angles.size()));
    ASSERT_TRUE(item->fanPainter().hasBrushes());

    const QImage picture = render(scene);
    for (int b = 0; b < angles.size(); ++b) {
        for (int s = 0; s < kSamples; ++s) {
            const QPoint p = samplePixel(angles.at(b), s);
            EXPECT_EQ(picture.pixel(p), colourOf(b, s))
                << "beam " << b << " sample " << s << " at " << p.x() << ", " << p.y();
        }
    }
    // Between the beams and before the near edge nothing is drawn.
    EXPECT_EQ(picture.pixel(polar(100.0, 15.0).toPoint()), kBackground);
    EXPECT_EQ(picture.pixel(polar(kNear / 2, 0.0).toPoint()), kBackground);
}

TEST(BeamFanItemTest, laterBeamsLieOverEarlierOnes)
{
    QGraphicsScene scene;
    auto *item = new BeamFanItem;
    scene.addItem(item);
    // The second beam covers half of the first.
    item->setGeometry(QSize(kSamples, 2), {beamAt(0.0), beamAt(kHalfWidthDegrees)});
    item->setImage(dataImage(2));

    const QImage picture = render(scene);
    const QPoint shared = polar(100.0, kHalfWidthDegrees / 2).toPoint();
    const QPoint firstOnly = polar(100.0, -kHalfWidthDegrees / 2).toPoint();
    // Red tells the beams apart at every sample.
    EXPECT_EQ(qRed(picture.pixel(shared)), qRed(colourOf(1, 0)));
    EXPECT_EQ(qRed(picture.pixel(firstOnly)), qRed(colourOf(0, 0)));
}

TEST(BeamFanItemTest, anImageThatDoesNotMatchTheBeamsPaintsNothing)
{
    const struct
    {
        const char *name;
        QSize dataSize;
        int imageRows;
    } cases[] = {
        {"fewer rows than beams", QSize(kSamples, 3), 2},
        {"more rows than beams", QSize(kSamples, 3), 4},
        {"data size of another sample count", QSize(kSamples + 1, 3), 3},
        {"no data size", QSize(), 3},
    };
    for (const auto &c : cases) {
        QGraphicsScene scene;
        auto *item = new BeamFanItem;
        scene.addItem(item);
        item->setGeometry(c.dataSize, {beamAt(-30.0), beamAt(0.0), beamAt(30.0)});
        item->setImage(dataImage(c.imageRows));
        EXPECT_FALSE(item->fanPainter().hasBrushes()) << c.name;
        const QImage picture = render(scene);
        EXPECT_EQ(picture.pixel(samplePixel(0.0, 3)), kBackground) << c.name;
    }
    // Before any image, with a geometry, there is nothing either.
    BeamFanPainter painter;
    painter.setGeometry(QSize(kSamples, 1), {beamAt(0.0)});
    EXPECT_FALSE(painter.hasBrushes());
}

TEST(BeamFanItemTest, refusesCornersThatAreNoNumbersAndLeavesBeamsOfNoLengthEmpty)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    BeamQuad broken = beamAt(0.0);
    broken.p2.setY(nan);
    BeamFanItem item;
    item.setGeometry(QSize(kSamples, 2), {beamAt(-30.0), broken});
    item.setImage(dataImage(2));
    EXPECT_FALSE(item.fanPainter().hasBrushes());
    EXPECT_TRUE(item.fanPainter().paths().isEmpty());
    EXPECT_EQ(item.boundingRect(), QRectF());

    // A beam collapsed onto its apex paints nothing; its neighbour does.
    QGraphicsScene scene;
    auto *fan = new BeamFanItem;
    scene.addItem(fan);
    const BeamQuad point{kApex, kApex, kApex, kApex};
    fan->setGeometry(QSize(kSamples, 2), {point, beamAt(30.0)});
    fan->setImage(dataImage(2));
    const QImage picture = render(scene);
    EXPECT_EQ(picture.pixel(samplePixel(30.0, 4)), colourOf(1, 4));
    EXPECT_EQ(picture.pixel(kApex.toPoint()), kBackground);
}

TEST(BeamFanItemTest, boundsCoverEveryCornerAndAreZeroWithoutBeams)
{
    const BeamQuad one{QPointF(3, 4), QPointF(10, 40), QPointF(-2, 41), QPointF(1, 5)};
    EXPECT_EQ(BeamFanPainter::computeBounds({one}), QRectF(-2, 4, 12, 37));
    EXPECT_EQ(BeamFanPainter::computeBounds({}), QRectF(0, 0, 0, 0));

    BeamFanItem item;
    item.setGeometry(QSize(kSamples, 1), {one});
    EXPECT_EQ(item.boundingRect(), QRectF(-2, 4, 12, 37));
    item.setGeometry(QSize(kSamples, 0), {});
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 0, 0));
}

TEST(BeamFanItemTest, keepsPaintingTheImageItWasGivenWhenTheOwnerRewritesItsOwn)
{
    QGraphicsScene scene;
    auto *item = new BeamFanItem;
    scene.addItem(item);
    item->setGeometry(QSize(kSamples, 1), {beamAt(0.0)});
    QImage owners = dataImage(1).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    item->setImage(owners);
    owners.fill(qRgb(255, 255, 255));

    const QImage picture = render(scene);
    EXPECT_EQ(picture.pixel(samplePixel(0.0, 2)), colourOf(0, 2));
}

TEST(BeamFanItemTest, clippedBeamsEndAtTheLengthFractionAndLinearBeamsAreNotShifted)
{
    // A linear scan: parallel vertical beams side by side.
    const BeamQuad linear{QPointF(40, 20), QPointF(40, 180), QPointF(60, 180), QPointF(60, 20)};
    auto *clipped = new ClippedBeamFanPainter;
    clipped->setLengthFraction(0.5);
    QGraphicsScene scene;
    auto *item = new BeamFanItem(nullptr, clipped);
    scene.addItem(item);
    item->setGeometry(QSize(kSamples, 1), {linear});
    item->setImage(dataImage(1));

    EXPECT_EQ(clipped->paths().first().boundingRect(), QRectF(40, 20, 20, 80));
    const QImage picture = render(scene);
    // The texture still spans the whole beam: the cut keeps the first half
    // of the samples where they were.
    EXPECT_EQ(picture.pixel(50, 30), colourOf(0, 0));
    EXPECT_EQ(picture.pixel(50, 90), colourOf(0, 3));
    EXPECT_EQ(picture.pixel(50, 110), kBackground);

    // A sectorial beam keeps its near corners apart and stays within the
    // cut, give or take the corner shift.
    ClippedBeamFanPainter sectorial;
    sectorial.setLengthFraction(0.5);
    const BeamQuad quad = beamAt(0.0);
    const QPainterPath path = sectorial.beamPath(quad);
    const double cutRadius = kNear + (kFar - kNear) * 0.5;
    EXPECT_NEAR(path.boundingRect().bottom(), kApex.y() + cutRadius, 1.0);
    EXPECT_NE(path.elementAt(0), path.elementAt(3));
    sectorial.setLengthFraction(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(sectorial.lengthFraction(), 0.5);
}

} // namespace beamfanitemtest
