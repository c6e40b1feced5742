#pragma once

// The region views with their own sample image, laid out over the box of
// the top view's fixture (beam 1 to beam 3, the beams' whole depth) on a
// scan-axis view of the data file, the box their master.
#include "depthscanviewfixture.h"
#include "spreadlevels.h"
#include "topviewfixture.h"

#include "views/framework/colourindex.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewquebec.h"
#include "views/types/hviewromeo.h"

class ExposedQuebec : public HViewQuebec
{
public:
    using HViewQuebec::HViewQuebec;
    using HViewQuebec::updateRenderScales;
};

class ExposedRomeo : public HViewRomeo
{
public:
    using HViewRomeo::HViewRomeo;
    using HViewRomeo::updateRenderScales;
};

template <typename View>
class RegionViewTest : public LaidOutViewTest<View, TopViewTest>
{
protected:
    void makeRegionView(int layoutMode, int width, int height)
    {
        this->makeView(layoutMode, width, height, this->boxKey);
    }

    // Four lines over 200 pixels across the scan axis, away from the default
    // scale.
    void checkScalesAwayFromTheDefaultScale(float samplesPerPixel, int sampleExtent)
    {
        makeRegionView(0, 300, 200);
        this->view->setDisplayOptionB(1);
        HViewLock lock(this->view.get());
        this->view->geometry().lineCount = 4;
        this->view->updateRenderScales();
        const PixelScale &scale = this->view->renderSettings().pixelScale;
        EXPECT_FLOAT_EQ(scale.samplesPerPixel, samplesPerPixel);
        EXPECT_EQ(scale.sampleExtent, sampleExtent);
        EXPECT_EQ(scale.lineExtent, int(this->view->dataMapping().frameCount));
        EXPECT_EQ(scale.cellTotal, this->view->dataMapping().cellCount()) << "the steps of the scan axis";
    }

    // Each written level has its own colour, or a pixel test could not tell
    // the beams apart.
    QRgb levelColour(int level)
    {
        HViewLock lock(this->view.get());
        const auto colour = [this](int of) { return tableColour(this->view->geometry().palette, levelIndex(of)); };
        EXPECT_TRUE(eachWrittenLevelHasItsOwnColour(colour));
        return colour(level);
    }
};
