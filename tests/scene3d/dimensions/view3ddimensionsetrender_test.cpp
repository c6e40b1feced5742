// A linear dimension draws its grey extension lines and ticks where the
// camera projects them.
#include "scene3d/dimensions/dimensionlabelalignment.h"
#include "scene3d/dimensions/view3ddimensionset.h"

#include "common/configtreefixture.h"
#include "common/realwindows.h"
#include "common/screenshots.h"
#include "scene3d/offscreenscene.h"

#include <vtkActor.h>

#include <gtest/gtest.h>

namespace dimensionsetrendertest {

class View3DDimensionSetWindowTest : public RealWindows::Fixture<ConfigTreeTest>
{
};

// Equal channels above 60 make a grey, so (128, 128, 128) passes and any tinted pixel fails. A
// dark grey such as (30, 30, 30) is neither grey nor background here and fails both kinds of case.
bool isGrey(QRgb pixel)
{
    return qRed(pixel) > 60 && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

bool isBackground(QRgb pixel)
{
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

TEST_F(View3DDimensionSetWindowTest, theLinesOfALinearDimensionLieWhereTheCameraProjectsThem)
{
    View3DDimensionSet set(1);
    set.placeSubObject(0, Vec3f(0, 0, 0), Vec3f(0, -20, 0), Vec3f(15, 0, 0), LabelRight);
    // The view is centred on the drawing, which spans x from 0 to 15 and y from -20 to 0.
    OffscreenScene scene(Vec3f(7.5f, -10, 0), 15.0);
    for (const auto &prop : set.vtkProps())
        scene.add(prop);
    const QImage picture = scene.render();
    Screenshots::keep(picture, Screenshots::currentTestName());
    // The extension lines run along x at y = 0 and y = -20, and the dimension line joins them at x
    // = 15. The ticks reach past it, so x = 15.8 is drawn, but x = 17.5 is not.
    const struct
    {
        const char *what;
        Vec3f point;
        bool drawn;
    } cases[] = {
        {"the first extension line", Vec3f(7.5f, 0, 0), true},
        {"the second extension line", Vec3f(5, -20, 0), true},
        {"the dimension line", Vec3f(15, -5, 0), true},
        {"the first tick beyond the line", Vec3f(15.8f, 0, 0), true},
        {"the second tick beyond the line", Vec3f(15.8f, -20, 0), true},
        {"between the extension lines", Vec3f(7.5f, -10, 0), false},
        {"beyond the ticks", Vec3f(17.5f, 0, 0), false},
        {"beside the measured points", Vec3f(-3, -10, 0), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint at = scene.pixelOf(c.point);
        // One exact pixel is read with no search around it, so a line drawn beside its projected
        // place fails.
        const QRgb pixel = picture.pixel(at);
        if (c.drawn)
            EXPECT_TRUE(isGrey(pixel)) << "pixel (" << at.x() << ", " << at.y() << ") is " << qRed(pixel) << " "
                                       << qGreen(pixel) << " " << qBlue(pixel);
        else
            EXPECT_TRUE(isBackground(pixel)) << "pixel (" << at.x() << ", " << at.y() << ") is " << qRed(pixel);
    }
}

} // namespace dimensionsetrendertest
