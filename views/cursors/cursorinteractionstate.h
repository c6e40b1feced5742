#pragma once

#include "config/layers/axispair.h" // held by value

class HViewCursor;

// What the cursor manager of one view remembers between input events: the
// selected and the dragged cursor, the priority and part of the hit area
// that won the last press, and the axis pair shared by the view's cursors.
struct CursorInteractionState
{
    explicit CursorInteractionState(const AxisPair &axes)
        : axes(axes)
    {
    }

    HViewCursor *selected = nullptr;
    HViewCursor *dragged = nullptr;
    int activePriority = 1;
    int activePart = 0;
    AxisPair axes;
};
