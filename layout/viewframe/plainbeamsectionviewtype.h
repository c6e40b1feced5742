#pragma once

// Makes the view frames create the plain beam cross-section view, which
// follows its master cursor, for its view-type id.
void registerPlainBeamSectionViewType();
