#pragma once

#include "param/catalogue/catalogueparents.h" // base class

#include <QPointer>

class GateLimit;

// The start or the range of a calibration gate: it keeps the value asked
// for in a child of its own and gives it out bounded by the gate. The start
// stays between the gate's minimum and its maximum less the least range and
// the margin; the range ends at the maximum less the margin, but is never
// shorter than the least range. Writes go to the request.
class GateRequestedValue : public ComputedDoubleLeafUpsilon
{
    HMI_PARAM_TYPE(GateRequestedValue, ComputedDoubleLeafUpsilon)

public:
    // In the unit of the gate coordinate.
    static constexpr double leastRange = 0.5;
    static constexpr double margin = 0.1;

    using RequestLeaf = hmi::param::ValueLeaf<hmi::param::RealKindS>;

    // The start of a gate, with its limits.
    GateRequestedValue(hmi::param::Param *parent, const QString &name, double request, GateLimit *minimum,
                       GateLimit *maximum, hmi::param::Leaf *modeSource);
    // The range of a gate, after its start.
    GateRequestedValue(hmi::param::Param *parent, const QString &name, double request, GateRequestedValue *start,
                       GateLimit *maximum, hmi::param::Leaf *modeSource);
    ~GateRequestedValue() override;

    QString elementTypeName() const override { return typeName(); }
    // The request is stored; the value follows on the next read.
    bool setValue(const double &value) override;
    // Says whether the gate measures depth or sound path.
    QString displayName() const override;

    RequestLeaf *request() const { return m_request; }
    // Whether the value could be worked out from the gate as it stands.
    bool hasValue();

protected:
    bool recompute() override;

private:
    GateRequestedValue(hmi::param::Param *parent, const QString &name, double request, hmi::param::Leaf *modeSource);

    RequestLeaf *m_request;
    QPointer<hmi::param::Leaf> m_modeSource;
    GateLimit *m_minimum = nullptr;
    GateLimit *m_maximum = nullptr;
    GateRequestedValue *m_start = nullptr;
};
