#pragma once

#include "config/extendedscan/extendedscanconfig.h"
#include "config/scan/kindtaggednode.h"

// A scan element of the kind the test chooses, holding the extended
// structure.
class ExtendedScanElement : public ScanKindNode
{
public:
    ExtendedScanElement(hmi::param::Param *parent, const QString &name, int kind)
        : ScanKindNode(parent, name)
        , m_kind(kind)
        , m_parameters(this)
    {
    }
    int scanKind() const override { return m_kind; }
    ScanConfig *scanParameters() override { return &m_parameters; }
    ExtendedScanConfig *extended() { return &m_parameters; }

private:
    int m_kind;
    ExtendedScanConfig m_parameters;
};
