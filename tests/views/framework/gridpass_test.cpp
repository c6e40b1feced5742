// The grid pass draws the geometry's grid onto its canvas exactly as the grid
// painter does, and nothing without grid options.
#include "views/framework/gridpass.h"

#include "views/framework/gridoptions.h"
#include "views/framework/viewgrid.h"

#include "renderstepscene.h"

namespace gridpasstest {

using GridPassTest = RenderStepTest;

TEST_F(GridPassTest, theGridOfTheGeometrysOptionsIsDrawnOntoItsCanvas)
{
    useCanvas(7, 6);
    scene.geometry.gridXPositions = {1, 4};
    scene.geometry.gridYPositions = {2};
    const QImage blank = shown();
    gridPass(scene.mapping, scene.geometry);
    EXPECT_EQ(shown(), blank);

    GridOptions options;
    options.verticalLines = true;
    options.crosses = true;
    scene.geometry.gridOptions = &options;
    gridPass(scene.mapping, scene.geometry);
    const QImage passed = shown();
    canvas->clear();
    drawViewGrid(&options, canvas.get(), &scene.geometry, nullptr);
    EXPECT_EQ(passed, shown());
    EXPECT_NE(passed, blank);
}

} // namespace gridpasstest
