#pragma once

// Makes the view frames create the wedge-delay window view, which shows
// every beam through its window of the scan's wedge-delay gate, for its
// view-type id.
void registerWedgeDelayWindowViewType();
