#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedCountLeaf

class ScanConfig;

// The number of elements one side of a scan may use: the side's probe
// bounded by the instrument's element limit of the scan's kind; one element
// for the single-element kinds 2 and 3; the whole probe for kinds 4 and 5
// and for an imported sequence.
class ElementCountParam : public ComputedCountLeaf
{
    HMI_PARAM_TYPE(ElementCountParam, ComputedCountLeaf)

public:
    ElementCountParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan, hmi::param::Param *firstElement,
                      hmi::param::Param *lastElement, bool isTransmitSide);
    ~ElementCountParam() override;

    QString elementTypeName() const override { return typeName(); }
    bool isTransmitSide() const { return m_isTransmitSide; }
    // Invalid, saying why, while a kind 0 scan without an imported sequence
    // uses more elements than the instrument drives at once, or while a
    // scan with a receiver of its own needs one channel twice.
    bool isValid(QString *message = nullptr) override;

protected:
    bool recompute() override;

private:
    ScanConfig *m_scan;
    bool m_isTransmitSide;
};
