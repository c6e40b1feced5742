/*
 * Creates the unit-system leaf as a child and deletes it under the global lock, before the base
 * class is destroyed.
 */
#include "param/core/counterholder.h"

#include "param/core/paramlocker.h"
#include "param/units/unitsystemleaf.h"

namespace hmi {
namespace param {

CounterHolder::CounterHolder(Param *parent, const QString &name)
    : Param(parent, name)
    , m_ptrUnitSystem(new UnitSystemLeaf(this, QStringLiteral("unitSystem")))
{
}

CounterHolder::~CounterHolder()
{
    ParamLocker locker;
    delete m_ptrUnitSystem;
}

} // namespace param
} // namespace hmi
