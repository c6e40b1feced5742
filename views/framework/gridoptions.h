#pragma once

// Which parts of the grid a view draws over its picture; all off at first.
// The view owns it, its geometry points to it.
struct GridOptions
{
    // A vertical line at every grid x position.
    bool verticalLines = false;
    // A horizontal line at every grid y position.
    bool horizontalLines = false;
    // A three-pixel cross at every intersection of a grid x and a grid y.
    bool crosses = false;

    // Whether a change of the grid positions shows.
    bool any() const { return verticalLines || horizontalLines || crosses; }
};
