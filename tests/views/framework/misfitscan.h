#pragma once

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"

#include "param/core/typepath.h"

// A scan element that tells a kind whose structure it does not hold: the
// plain scan's.
class MisfitScan : public ScanKindNode
{
    HMI_PARAM_TYPE(MisfitScan, ScanKindNode)

public:
    MisfitScan(hmi::param::Param *parent, const QString &name, int kind)
        : ScanKindNode(parent, name)
        , m_kind(kind)
        , m_parameters(this)
    {
    }
    ~MisfitScan() override = default;

    int scanKind() const override { return m_kind; }
    ScanConfig *scanParameters() override { return &m_parameters; }

private:
    int m_kind;
    ScanConfig m_parameters;
};
