// A ruler's painting on a grabbed widget: nothing without a mapping, the
// shaded axis colour behind the ticks, the major ticks at the pixels of the
// scale on the edge towards the view in every mode, and bar markers kept
// inside the ruler.
#include "rulerfixture.h"
#include "views/rulers/rulermode.h"

#include "views/framework/axis.h"

#include "config/scan/geometrytransformrecord.h"

#include <QImage>
#include <QPixmap>

#include <cmath>

namespace {

class RulerPaintTest : public RulerFixture
{
protected:
    static QImage grabbed(Ruler &ruler) { return ruler.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The widget pixel at a place along and across the ruler.
    static QRgb at(const QImage &image, const Ruler &ruler, int along, int across)
    {
        const QPoint pixel = ruler.isVertical() ? QPoint(across, along) : QPoint(along, across);
        return image.pixel(pixel);
    }

    static constexpr int kThickness = 30;
    static constexpr QRgb kWhite = 0xFFFFFFFF;
};

TEST_F(RulerPaintTest, aRulerWithoutAMappingPaintsNothing)
{
    Ruler ruler;
    sizeRuler(ruler, 200, kThickness);
    ruler.setMarkerStart(0, 0.5);
    ruler.showMarker(0);
    const QImage image = grabbed(ruler);
    const QRgb window = ruler.palette().color(QPalette::Window).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), window) << x << ", " << y;
}

TEST_F(RulerPaintTest, majorTicksStandOnTheViewEdgeOverTheShadedAxisColour)
{
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        const Axis axis(YAxisKind);
        Ruler ruler(nullptr, RulerMode(mode), axis);
        ruler.setValueTransform(linear(0.0, 100.0));
        // Ten steps of 10 along the ruler, each in ten minor ticks.
        sizeRuler(ruler, 10 * Ruler::minimumSpacing(), kThickness);
        const QList<int> majors = ruler.tickPixelsRounded();
        ASSERT_EQ(majors.size(), 13);
        const QImage image = grabbed(ruler);
        // Modes 1 and 3 have the view after their far edge.
        const int viewEdge = mode == 1 || mode == 3 ? kThickness : 0;
        const QRgb background = axis.darkColor().rgb();
        for (int pixel : majors) {
            if (pixel < 0 || pixel > ruler.length())
                continue;
            SCOPED_TRACE(pixel);
            EXPECT_EQ(at(image, ruler, pixel, viewEdge), kWhite);
            // A minor tick is a quarter of the thickness long.
            EXPECT_EQ(at(image, ruler, pixel, kThickness / 2), kWhite);
            if (pixel + 2 <= ruler.length()) {
                EXPECT_EQ(at(image, ruler, pixel + 2, viewEdge), background);
            }
        }
    }
}

TEST_F(RulerPaintTest, aScaleWithoutAStepPaintsOnlyTheBackground)
{
    // A delay longer than the flight: every fraction has the same value.
    ValueTransform oneValue;
    oneValue.setFunction(new GeometryTransformRecord(1.0, 0.0, 0.0, 10.0, 2.0, 1.0, 0.0, 0, false));
    oneValue.setKind(ValueTransform::ScanGeometry);
    const Axis axis(ZAxisKind);
    Ruler ruler(nullptr, AboveViewRuler, axis);
    ruler.setValueTransform(oneValue);
    sizeRuler(ruler, 200, kThickness);
    ruler.setMarkerStart(0, 0.5);
    ruler.setMarkerColor(0, Qt::red);
    ruler.showMarker(0);
    const QImage image = grabbed(ruler);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), axis.darkColor().rgb()) << x << ", " << y;
}

TEST_F(RulerPaintTest, aFoldingPartGeometryRulerTicksItsUnfoldedValues)
{
    // A flat wall of 25 crossed at 60 degrees: a depth d lies 2 d along the
    // beam, a leg is 50 long, the ruler shows the path 0 to 120. The depths
    // 0 20 20 0 20 (step 20, turning at 20 and 0) unfold to the paths 0 40
    // 60 100 140: majors at 0, 1/3, 1/2 and 5/6 of the ruler, none at 1/6.
    ValueTransform path;
    path.setPartGeometry(25.0, 1e9, M_PI / 3.0, 0.0, 120.0, Point2D(0.0, 0.0), Point2D(1.0, 120.0));
    path.setFlag(true);
    path.setOffset(25.0);
    const Axis axis(ZAxisKind);
    Ruler ruler(nullptr, AboveViewRuler, axis);
    ruler.setValueTransform(path);
    sizeRuler(ruler, 6 * Ruler::minimumSpacing(), kThickness);
    const QImage image = grabbed(ruler);
    const QRgb background = axis.darkColor().rgb();
    const double sixth = ruler.length() / 6.0;
    // Row 1 is reached by major ticks alone.
    for (int k : {0, 2, 3, 5}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(at(image, ruler, qRound(k * sixth), kThickness), kWhite);
        EXPECT_EQ(at(image, ruler, qRound(k * sixth), 1), kWhite);
        EXPECT_EQ(at(image, ruler, qRound(k * sixth) + 2, kThickness), background);
    }
    EXPECT_EQ(at(image, ruler, qRound(sixth), 1), background);
}

TEST_F(RulerPaintTest, barMarkersAtTheEndsStayInsideTheRuler)
{
    struct Case
    {
        double fraction;
        int firstPixel; // of the four, from the start
    };
    Ruler ruler;
    ruler.setValueTransform(linear(0.0, 100.0));
    sizeRuler(ruler, 10 * Ruler::minimumSpacing(), kThickness);
    const Case cases[] = {{0.0, 0}, {1.0, ruler.length() - 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fraction);
        ruler.setMarkerStart(0, c.fraction);
        ruler.setMarkerColor(0, Qt::red);
        ruler.showMarker(0);
        const QImage image = grabbed(ruler);
        // Two red columns inside the black outline; the major tick at the
        // ruler's end covers the outer column there, and the minor ticks do
        // not reach the row.
        const int row = kThickness / 2 + 2;
        const int inner = c.fraction == 0.0 ? c.firstPixel + 3 : c.firstPixel;
        EXPECT_EQ(image.pixel(c.firstPixel + 1, row), 0xFFFF0000);
        EXPECT_EQ(image.pixel(c.firstPixel + 2, row), 0xFFFF0000);
        EXPECT_EQ(image.pixel(inner, row), 0xFF000000);
    }
}

} // namespace
