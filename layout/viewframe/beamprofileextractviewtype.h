#pragma once

// Makes the view frames create the beam-profile view extracted from the
// cursors of another view for its view-type id.
void registerBeamProfileExtractViewType();
