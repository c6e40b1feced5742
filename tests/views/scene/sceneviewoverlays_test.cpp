// What the sectorial view draws over its beams: the part overlay's surface
// lines at the part's thickness, the circular ruler's beam labels beyond the
// ends of the beams, and the angle graduation of a fan of angles; each goes
// when its option goes, and the labels follow the colour theme.
#include "graphicssceneviewfixture.h"

#include "views/scene/circularruleritem.h"
#include "views/scene/scenelabelitem.h"
#include "views/scene/skiplineitem.h"

#include "config/configroot.h"
#include "config/currenttheme.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/enums/interfacepalette.h"
#include "param/values/boolvalueleaf.h"

#include "common/screenshots.h"

#include <QGraphicsItem>

namespace sceneviewoverlaystest {

using namespace viewdatafile;

// A depth in scene units: the wall is looked for at scene y = 10, since the overlay's y runs with
// the part's depth.
constexpr double kThickness = 10.0;
// Compared with whole pixel values, alpha included, so a pixel blended with its surroundings does
// not count as overlay.
constexpr QRgb kOverlayColour = 0xFF0080FF;

// Adds to the view fixture a way to change an option and let it take effect, a lookup of scene
// items by type, and counts of exactly matching pixels in a viewport grab.
class SceneViewOverlaysTest : public GraphicsSceneViewTest
{
protected:
    // Returns only after the queued events have run, so the caller can read items or grab the
    // viewport at once. The value is set in a block of its own, so the lock is gone before the
    // events run.
    void setOption(const char *key, const QVariant &value)
    {
        {
            hmi::param::ParamLocker locker;
            option(key)->setValueFromVariant(value);
        }
        // The items hear of it from the event loop; the view repaints.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Finds the item by its dynamic type, hidden items included, and returns the first match or
    // null. The scene keeps ownership.
    template <typename Item>
    Item *item() const
    {
        for (QGraphicsItem *child : view->graphicsView()->scene()->items())
            if (auto *found = dynamic_cast<Item *>(child))
                return found;
        return nullptr;
    }

    // The pixels of the colour in the rows of the viewport around y.
    static int pixelsInRows(const QImage &image, int y, QRgb colour)
    {
        int found = 0;
        // Three rows, clipped to the image, allow for rounding and for the line's width: y = 0
        // reads rows 0 and 1. A y further outside leaves no row and gives 0.
        for (int row = std::max(0, y - 1); row <= std::min(image.height() - 1, y + 1); ++row)
            for (int x = 0; x < image.width(); ++x)
                found += image.pixel(x, row) == colour;
        return found;
    }

    static int pixelsInRect(const QImage &image, const QRect &rect, QRgb colour)
    {
        int found = 0;
        // Clipping comes first because pixel() needs coordinates inside the image. A rectangle
        // entirely outside leaves nothing to loop over and counts 0.
        const QRect inside = rect.intersected(image.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                found += image.pixel(x, y) == colour;
        return found;
    }
};

TEST_F(SceneViewOverlaysTest, thePartOverlayDrawsTheWallsAtThePartsThickness)
{
    {
        hmi::param::ParamLocker locker;
        file->configRoot()->part()->thickness()->setValue(kThickness);
    }
    makeView();
    setOption(dataviewoptionkeys::partOverlay, true);
    setOption(dataviewoptionkeys::nbSkips, 1);
    // mapFromScene gives viewport coordinates, the same rows the grab is read by.
    const int wall = view->graphicsView()->mapFromScene(QPointF(0.0, kThickness)).y();
    // 1.5 x 10 = 15 lies midway between the wall at 10 and the next multiple of the thickness at
    // 20, so no repeated surface falls there.
    const int below = view->graphicsView()->mapFromScene(QPointF(0.0, kThickness * 1.5)).y();
    EXPECT_TRUE(item<SkipLineItem>()->isVisible());
    QImage shown = viewportGrab();
    EXPECT_GT(pixelsInRows(shown, wall, kOverlayColour), 0) << "the wall at the thickness, row " << wall;
    EXPECT_EQ(pixelsInRows(shown, below, kOverlayColour), 0) << "no wall half a thickness further";

    setOption(dataviewoptionkeys::partOverlay, false);
    // The item stays in the scene when the option goes and is only hidden, so the lookup still
    // finds it.
    EXPECT_FALSE(item<SkipLineItem>()->isVisible());
    shown = viewportGrab();
    EXPECT_EQ(pixelsInRows(shown, wall, kOverlayColour), 0);
}

TEST_F(SceneViewOverlaysTest, withTheScansFlagTheOverlayDrawsTheSkipLinesAcrossTheBeams)
{
    double start = 0.0;
    double range = 0.0;
    {
        // The values are copied into plain doubles under the lock, so the rest of the test can use
        // them without it.
        hmi::param::ParamLocker locker;
        const SourceScan source(*file->configRoot()->scans()->typedChild(scanKey));
        start = source.startValue();
        range = source.rangeValue();
    }
    // Three skips of every beam of the fan lie within the range.
    const double thickness = range / 3.5;
    // With a range of 35 the thickness is 10, and a beam straight down has its skips at 10, 20 and
    // 30. A start at or beyond 10 would cut off skip 0, and the loop below would look for a line
    // that is rightly absent.
    ASSERT_LT(start, thickness);
    {
        hmi::param::ParamLocker locker;
        ASSERT_TRUE(file->configRoot()->part()->thickness()->setValue(thickness));
        // Set before the view is made, so this half checks the flag as found at construction; the
        // end of the test changes it under a living view.
        SourceScan(*file->configRoot()->scans()->typedChild(scanKey)).flagMember()->setValue(true);
    }
    makeView();
    setOption(dataviewoptionkeys::partOverlay, true);
    // The option is the highest skip index, not a count: 1 asks for skips 0 and 1, and skip 2
    // stays out although it lies within the range.
    setOption(dataviewoptionkeys::nbSkips, 1);
    auto *overlay = item<SkipLineItem>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->isVisible());
    ASSERT_TRUE(overlay->drawsSkipLines());
    // The beams leave the origin at their angles; in a plate skip k of
    // every beam lies where it reaches the depth (k + 1) x thickness, so
    // each skip line runs level from the first beam to the last.
    const double tanFirst = std::tan(scenefan::kFanAngles[0] * scenefan::kDegree);
    // A beam at angle a crosses the depth d at x = d x tan a, for example at 10 for 45 degrees and
    // d = 10. The rectangles below take the first beam as the left end of the fan and the last as
    // the right end.
    const double tanLast = std::tan(scenefan::kFanAngles[kBeams - 1] * scenefan::kDegree);
    const QImage shown = viewportGrab();
    Screenshots::keep(shown, Screenshots::currentTestName());
    for (int k = 0; k < 3; ++k) {
        const double depth = (k + 1) * thickness;
        const QPoint first = view->graphicsView()->mapFromScene(QPointF(depth * tanFirst, depth));
        const QPoint last = view->graphicsView()->mapFromScene(QPointF(depth * tanLast, depth));
        // The strip stops 2 pixels short of both beams, while the outer strips start 4 pixels away
        // from them, so rounding and the width of the line's ends count for neither side.
        const QRect across(QPoint(first.x() + 2, first.y() - 1), QPoint(last.x() - 2, last.y() + 1));
        const QRect left(QPoint(0, first.y() - 1), QPoint(first.x() - 4, first.y() + 1));
        const QRect right(QPoint(last.x() + 4, last.y() - 1), QPoint(shown.width() - 1, last.y() + 1));
        const int outside = pixelsInRect(shown, left, kOverlayColour) + pixelsInRect(shown, right, kOverlayColour);
        if (k < 2) {
            // A quarter of the width is enough, as blended pixels are not counted: a strip 200
            // pixels wide needs more than 50 matches.
            EXPECT_GT(pixelsInRect(shown, across, kOverlayColour), across.width() / 4)
                << "skip " << k << " across the fan, row " << first.y();
            EXPECT_EQ(outside, 0) << "skip " << k << " ends at the first and the last beam";
        } else {
            // The whole row is searched, not only the part between the beams, so a stray surface
            // line would be found as well.
            EXPECT_EQ(pixelsInRows(shown, first.y(), kOverlayColour), 0) << "skip 2 is beyond nbSkips";
        }
    }

    // Without the flag the part's surfaces run across the whole scene.
    {
        hmi::param::ParamLocker locker;
        SourceScan(*file->configRoot()->scans()->typedChild(scanKey)).flagMember()->setValue(false);
    }
    // This change does not go through setOption, so its queued events are run here before the item
    // and the picture are read.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(overlay->drawsSkipLines());
    const QImage profile = viewportGrab();
    const QPoint last = view->graphicsView()->mapFromScene(QPointF(thickness * tanLast, thickness));
    // The strip right of skip 0, which had to be empty while the flag was set.
    const QRect beyond(QPoint(last.x() + 4, last.y() - 1), QPoint(profile.width() - 1, last.y() + 1));
    EXPECT_GT(pixelsInRect(profile, beyond, kOverlayColour), 0) << "the surface line goes on beyond the fan";
}

TEST_F(SceneViewOverlaysTest, theCircularRulerLabelsTheBeamsBeyondTheirEnds)
{
    makeView();
    setOption(dataviewoptionkeys::circularRuler, true);
    auto *ruler = item<CircularRulerItem>();
    ASSERT_NE(ruler, nullptr);
    ASSERT_TRUE(ruler->isVisible());
    // Without this the loop over the labels could pass by having nothing to check.
    ASSERT_GT(ruler->labelCount(), 0);
    // The labels are drawn in the theme's background colour. The alpha byte is forced to opaque
    // because the grabbed pixels are compared with it included.
    const QRgb labelColour = 0xFF000000u | currentThemeBackgroundRgb();
    const QImage shown = viewportGrab();
    const QPointF lastSample = scenePlace(0, kSamples - 1);
    // The beams start at the origin, so the distance of beam 0's last sample from it is the beam's
    // length, taken here for the whole fan.
    const double beamLength = std::hypot(lastSample.x(), lastSample.y());
    // The labels are not direct children of the ruler: they hang below its first child.
    for (QGraphicsItem *label : ruler->childItems().first()->childItems()) {
        const QPointF at = label->scenePos();
        // Every label stands beyond the end of the beams, which all start at
        // the origin.
        EXPECT_GT(std::hypot(at.x(), at.y()), beamLength) << at.x() << ", " << at.y();
        const QRect drawn = view->graphicsView()->mapFromScene(label->sceneBoundingRect()).boundingRect();
        EXPECT_GT(pixelsInRect(shown, drawn, labelColour), 0) << "the label is drawn";
    }

    setOption(dataviewoptionkeys::circularRuler, false);
    EXPECT_FALSE(ruler->isVisible());
    EXPECT_EQ(ruler->labelCount(), 0);
    // A new scale while the option is off must not bring the ruler back.
    ruler->setScale(0.0);
    EXPECT_FALSE(ruler->isVisible());
}

TEST_F(SceneViewOverlaysTest, aFanOfAnglesCarriesItsAngleGraduation)
{
    makeView();
    // With the ruler off, the label pixels found below belong to the graduation and not to the
    // ruler's beam labels.
    setOption(dataviewoptionkeys::circularRuler, false);
    const QRgb labelColour = 0xFF000000u | currentThemeBackgroundRgb();
    const QImage shown = viewportGrab();
    Screenshots::keep(shown, Screenshots::currentTestName());
    // If the background had the label colour, each empty pixel would be counted as part of a
    // label.
    ASSERT_NE(shown.pixel(0, 0), labelColour) << "the viewport's own background differs";
    // The labels stand beyond the ends of the beams, which all leave the
    // origin: every pixel of theirs lies further out than the beams reach.
    const QPointF lastSample = scenePlace(0, kSamples - 1);
    const double reach = std::hypot(lastSample.x(), lastSample.y());
    int labelPixels = 0;
    int inside = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != labelColour)
                continue;
            ++labelPixels;
            const QPointF at = view->graphicsView()->mapToScene(QPoint(x, y));
            // The comparison adds 1 for a pixel nearer to the origin than the beams' ends and 0
            // otherwise.
            inside += std::hypot(at.x(), at.y()) < reach;
        }
    }
    // An empty picture would also have no label over the beams, so some label pixels must be found
    // first.
    EXPECT_GT(labelPixels, 0);
    EXPECT_EQ(inside, 0) << "no label over the beams";
}

TEST_F(SceneViewOverlaysTest, theRulerLabelsTakeTheColourOfANewTheme)
{
    makeView();
    setOption(dataviewoptionkeys::circularRuler, true);
    auto *ruler = item<CircularRulerItem>();
    ASSERT_NE(ruler, nullptr);
    ASSERT_GT(ruler->labelCount(), 0);
    const QRgb before = 0xFF000000u | currentThemeBackgroundRgb();
    {
        hmi::param::ParamLocker locker;
        auto *theme = dynamic_cast<hmi::param::UiPaletteChoice *>(themePreference());
        ASSERT_NE(theme, nullptr);
        // Switches to whichever palette is not in use, so the test does not depend on the theme it
        // starts with.
        ASSERT_TRUE(
            theme->setValue(theme->value() == DarkInterfacePalette ? LightInterfacePalette : DarkInterfacePalette));
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QRgb after = 0xFF000000u | currentThemeBackgroundRgb();
    // Were both backgrounds equal, labels that kept their old colour would pass unnoticed.
    ASSERT_NE(after, before);
    ASSERT_GT(ruler->labelCount(), 0);
    // The labels are fetched afresh after the change, so the check also holds if the ruler
    // replaced them.
    for (QGraphicsItem *child : ruler->childItems().first()->childItems()) {
        auto *label = dynamic_cast<SceneLabelItem *>(child);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pen().color().rgba(), after);
    }
}

} // namespace sceneviewoverlaystest
