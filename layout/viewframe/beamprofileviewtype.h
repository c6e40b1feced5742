#pragma once

// Makes the view frames create the beam cross-section view with profile
// lines on the line buffer for its view-type id.
void registerBeamProfileViewType();
