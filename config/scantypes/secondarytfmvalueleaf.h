#pragma once

#include "param/catalogue/catalogueparents.h" // PlainDoubleLeaf
#include "param/core/typepath.h"

class ScanConfig;

// A setting of the secondary TFM scan that needs two elements fired at once:
// disabled below that, and set back to 0 when the count falls below it. Not
// editable while the scan's focal laws are imported. A real change marks the
// open file that holds it modified.
class SecondaryTfmValueLeaf : public PlainDoubleLeaf
{
    HMI_PARAM_TYPE(SecondaryTfmValueLeaf, PlainDoubleLeaf)

public:
    static constexpr int leastElementCount = 2;
    static constexpr double tolerance = 1.0e-9;

    // The element count is the scan member it follows.
    SecondaryTfmValueLeaf(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                          hmi::param::Leaf *elementCount);
    ~SecondaryTfmValueLeaf() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    bool isEditable() const override;
    bool setValue(const double &value) override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    ScanConfig *m_scan;
    hmi::param::Leaf *m_elementCount;
    // Set while it tells its observers, so that a ring of observers that
    // leads back to it ends there.
    bool m_relaying = false;
};
