#pragma once

#include "param/core/param.h" // base class

namespace hmi {
namespace param {

class UnitSystemLeaf;

// The base of the preferences node. Its first member is the unit-system
// preference "unitSystem", 0 when made, which the display conversions find
// through this class.
class CounterHolder : public Param
{
    Q_OBJECT

public:
    CounterHolder(Param *parent, const QString &name);
    ~CounterHolder() override;

    UnitSystemLeaf *unitSystem() const { return m_ptrUnitSystem; }

private:
    UnitSystemLeaf *m_ptrUnitSystem;
};

} // namespace param
} // namespace hmi
