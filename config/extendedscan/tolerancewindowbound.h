#pragma once

#include "param/catalogue/catalogueparents.h"

class QDomElement;

// One end of a calibration's tolerance window: the centre less or plus the
// half width, kept within 0 and the window's maximum. Invalid while the
// centre or the half width is.
class ToleranceWindowBound : public ComputedLengthLeaf
{
    HMI_PARAM_TYPE(ToleranceWindowBound, ComputedLengthLeaf)

public:
    enum class End {
        Low,
        High
    };
    // A leaf of a double value.
    using Input = hmi::param::Leaf;

    ToleranceWindowBound(hmi::param::Param *parent, const QString &name, End end, Input *centre, Input *halfWidth,
                         double maximum);
    ~ToleranceWindowBound() override;

    double maximum() const override { return m_maximum; }
    // Derived, so not stored: nothing in the file, normal and identity
    // forms, whatever they would mark; the bare element in the observation
    // form and the whole leaf in the diagnostic one.
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;

protected:
    bool recompute() override;

private:
    End m_end;
    Input *m_centre;
    Input *m_halfWidth;
    double m_maximum;
};
