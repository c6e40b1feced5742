#pragma once

#include "views/framework/scalerecord.h" // embedded

// The scale record of the focal-law graph views, which the view's geometry
// points to: the line-level form of the scale holds the pixels per focal
// law and per value level, and the extents hold the levels of the scan's
// size settings that the view marks (the third only on the views that read
// a third setting). Every value is 0 at creation.
struct LawGraphRecord
{
    ScaleRecord scale;
    int firstExtent = 0;
    int secondExtent = 0;
    float thirdExtent = 0.0f;
};
