#pragma once

#include "param/values/boolleaf.h" // base class

#include <QHash>

namespace hmi {
namespace param {

// A flag that tells whether the parameters it watches have changed since it
// was last lowered. Lowering records the value texts of the covered nodes; a
// later change raises the flag only when it leaves some text different, so a
// notification that changes no text (a change below the shown precision)
// keeps it lowered. Covered are the watched nodes and, for a watched node of
// kind GroupKind, the nodes that node watches. Starts raised.
class FlagSetLeaf : public BoolLeaf
{
    HMI_PARAM_TYPE(FlagSetLeaf, BoolLeaf)

public:
    // The kind of nodes that stand for the nodes they watch.
    static constexpr int GroupKind = 8;

    FlagSetLeaf(Param *parent, const QString &name);

    // Takes the lock. Lowering first records the covered texts, raising
    // forgets them.
    bool setValue(const bool &raised) override;
    void watchedParamChanged(Param *source) override;

private:
    // The value texts of the covered nodes at the last lowering.
    QHash<const Param *, QString> m_snapshot;
};

} // namespace param
} // namespace hmi
