#include "support/extentrect.h"

void ExtentRect::include(double px, double py)
{
    if (!isValid()) {
        x = px;
        y = py;
        width = 0.0;
        height = 0.0;
        return;
    }
    if (px > x + width) {
        width = px - x;
    } else if (px < x) {
        width += x - px;
        x = px;
    }
    if (py > y + height) {
        height = py - y;
    } else if (py < y) {
        height += y - py;
        y = py;
    }
}

bool ExtentRect::isValid() const
{
    return width >= 0.0 && height >= 0.0;
}
