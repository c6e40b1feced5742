#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The type of a part's weld: one per weld class, the value of the weld's
// computed "weldtype". Files and the readers of the weld rely on the numbers:
// 1 to 3 are the welds with angled bevels, 4 to 6 those of the second bevel
// kind. A type is named after the class made for it.
enum SevenWayChoiceD : qint32 {
    // The weld without bevels.
    NoBevelWeldType = 0,
    AlphaZWeldType = 1,
    AlphaXWeldType = 2,
    AlphaWeldType = 3,
    BetaZWeldType = 4,
    BetaWWeldType = 5,
    BetaXWeldType = 6,
};
