#pragma once

#include <QString>

// The short, untranslated name of what a pane of a 2-D view type shows, by
// the view type (a layout item's element value above 0), for the labels of
// layout pictures: empty for a type without one.
QString elementValueText(int elementValue);

// The two value names of the view option "depthAmplitude" (amplitude, then
// depth palette) with which a layout picture marks a pane: "%" for the
// first, U+21D3 for the second.
QString viewKindMarkName(int index);
// The key of that option in a pane's stored options.
QString viewKindMarkOptionKey();
