#pragma once

#include "param/catalogue/catalogueparents.h"

// One end of a calibration's tolerance window: the centre less or plus the
// half width, kept within 0 and the window's maximum. Invalid while the
// centre or the half width is.
class ToleranceWindowBound : public ComputedLengthLeaf
{
    HMI_PARAM_TYPE(ToleranceWindowBound, ComputedLengthLeaf)

public:
    enum class End { Low, High };
    // A leaf of a double value.
    using Input = hmi::param::Leaf;

    ToleranceWindowBound(hmi::param::Param *parent, const QString &name, End end, Input *centre,
                         Input *halfWidth, double maximum);
    ~ToleranceWindowBound() override;

    double maximum() const override { return m_maximum; }

protected:
    bool recompute() override;

private:
    End m_end;
    Input *m_centre;
    Input *m_halfWidth;
    double m_maximum;
};
