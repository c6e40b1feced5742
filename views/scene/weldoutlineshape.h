#pragma once

// The dimensions of a part's weld that its outline is drawn from, in part
// units and degrees. The bevels are in the weld's order: top left, top
// right, bottom left, bottom right. Straight bevels use the width, angle
// and height; curved bevels (the welds of five dimensions) the radius, the
// offsets and the height.
struct WeldBevelShape
{
    double width = 0.0;
    double angle = 0.0;
    double height = 0.0;
    double radius = 0.0;
    double offset = 0.0;
    double offsetX = 0.0;
};

struct WeldOutlineShape
{
    // The weld type; 0 is no weld.
    int kind = 0;
    bool curved = false;
    double rootGap = 0.0;
    WeldBevelShape bevels[4];
};
