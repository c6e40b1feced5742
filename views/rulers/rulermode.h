#pragma once

#include <QtGlobal>

// Where a ruler stands beside its view (Ruler::mode); the ticks stand on the
// edge towards the view. The last two are the vertical rulers.
enum RulerMode : qint32 {
    BelowViewRuler = 0,
    AboveViewRuler = 1,
    RightOfViewRuler = 2,
    LeftOfViewRuler = 3,
};
