#pragma once

// Makes the view frames create the beam top view with the projections of
// its cursors for its view-type id.
void registerCursorProjectionTopViewType();
