#pragma once

#include "param/core/param.h" // base class

namespace hmi {
namespace param {
class BoolValueLeaf;
class IntValueLeaf;
} // namespace param
} // namespace hmi

// The state of a device record: an attached flag and a state version, both
// set once by the constructor and locked against edits.
class DeviceStateGroup : public hmi::param::Param
{
    Q_OBJECT

public:
    DeviceStateGroup(hmi::param::Param *parent, const QString &name);

    hmi::param::BoolValueLeaf *attached() const { return m_ptrAttached; }
    hmi::param::IntValueLeaf *stateVersion() const { return m_ptrStateVersion; }

private:
    hmi::param::BoolValueLeaf *m_ptrAttached;
    hmi::param::IntValueLeaf *m_ptrStateVersion;
};
