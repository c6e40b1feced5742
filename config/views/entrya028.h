#pragma once

#include "param/catalogue/catalogueparents.h" // base class

namespace Parameter {

// The position of the acquisition that a linked position falls on: its
// step on the file's encoder axis, the index axis when the selector is set,
// else the scan axis. Where the file has no encoders, or the axis no step,
// it is the linked position itself; a failure to reach the axis is logged
// and keeps the last position. It answers the root's type path with its own
// level.
class EntryA028 : public ComputedDoubleLeafUpsilon
{
    HMI_PARAM_TYPE(EntryA028, hmi::param::Param)

public:
    // Linked: a companion child shows the value in the user's units. It
    // watches the source, a double leaf, and the start and the step of the
    // axis.
    EntryA028(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *source, bool indexAxis);
    ~EntryA028() override;

    QString elementTypeName() const override { return typeName(); }
    bool isIndexAxis() const { return m_indexAxis; }

protected:
    bool recompute() override;

private:
    hmi::param::Leaf *m_source;
    bool m_indexAxis;
};

} // namespace Parameter
