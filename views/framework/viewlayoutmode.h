#pragma once

#include <QtGlobal>

// The layout of a view's picture (ViewGeometry::layoutMode). The horizontal
// layouts show the frames along the width, side 1 horizontally; the modes past
// the last are special layouts without a value-to-pixel mapping.
enum ViewLayoutMode : qint32 {
    HorizontalLayout = 0,
    // Mirrored left to right.
    HorizontalMirroredLayout = 1,
    VerticalLayout = 2,
    // Mirrored top to bottom.
    VerticalMirroredLayout = 3,
};
