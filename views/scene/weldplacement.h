#pragma once

// Where the graphics-scene view's probe item puts the part's weld on the
// scene: the x of the weld's centre, whether the weld runs backwards there
// (its mapped start beyond its mapped end), and whether the overlay's left
// and right edges map to different places, which draws the centre line.
struct WeldPlacement
{
    double centre = 0.0;
    bool reversed = false;
    bool spansOverlay = false;
};
