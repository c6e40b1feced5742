#pragma once

#include "config/tfm/pathlegs.h" // held by value

// The parameters of one delay model: the legs of its path, the part's
// thickness for the paths that reflect (three legs or more), and for a path
// through a wedge the range of the wedge's contact face along x. Compared
// exactly, field by field, only the fields the kind has; NaN never equals.
struct DelayModelParams
{
    PathLegs legs;
    double thickness = 0.0;
    bool hasRange = false;
    double interfaceMin = 0.0;
    double interfaceMax = 0.0;

    bool hasThickness() const { return legs.legCount() >= 3; }

    bool operator==(const DelayModelParams &other) const
    {
        if (hasThickness() != other.hasThickness() || hasRange != other.hasRange)
            return false;
        if (hasThickness() && thickness != other.thickness)
            return false;
        if (legs != other.legs)
            return false;
        return !hasRange || (interfaceMin == other.interfaceMin && interfaceMax == other.interfaceMax);
    }
    bool operator!=(const DelayModelParams &other) const { return !(*this == other); }
};
