#pragma once

// Makes the view frames create the beam cross-section view with profile
// lines on the scan-axis base for its view-type id.
void registerBeamProfileImageViewType();
