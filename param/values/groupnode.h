#pragma once

#include "param/core/computedparam.h" // base class

namespace hmi {
namespace param {

// The transaction end shared by the group-node types, the intermediate
// classes of computed members: a committed node delivers its change signals
// once; a rejected one only becomes dirty, so that its next read computes
// again from the restored inputs, and takes a new stamp when it was changed.
// It has no type identity of its own: its type path is that of the
// computed node, on which each group-node type builds its own.
class GroupNode : public ComputedParam
{
public:
    using ComputedParam::ComputedParam;

    static const QString &typePath();

    void commit() override;
    void reject() override;
};

} // namespace param
} // namespace hmi
