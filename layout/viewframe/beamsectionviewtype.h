#pragma once

// Makes the view frames create the beam cross-section view for its
// view-type id.
void registerBeamSectionViewType();
