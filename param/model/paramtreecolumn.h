#pragma once

#include <Qt> // Qt::ItemFlags

class QVariant;

namespace hmi {
namespace param {

class Leaf;
class Param;

// One column of ParamTreeModel: what the column shows and edits of a node.
// The model calls a column under the global parameter lock, with a node that
// is alive and not being destroyed. A column serves its own display and edit
// roles; every other role gets the answers common to all columns
// (ParamTreeRole).
class ParamTreeColumn
{
public:
    ParamTreeColumn() = default;
    virtual ~ParamTreeColumn();

    virtual QVariant header() const = 0;
    virtual QVariant data(Param *node, int role) const;
    virtual bool setData(Param *node, const QVariant &value, int role);
    virtual Qt::ItemFlags flags(Param *node) const;

    // The node as a value leaf (Param::ValueKind), or null.
    static Leaf *valueLeaf(Param *node);
    // Whether the node's tag marks it as a menu group entry
    // (Param::MenuGroupEntryTag), which makes it editable without a value of
    // its own and keeps it from value editors.
    static bool hasTagBit(const Param *node);
    // The node's extra flags ask for an editor of its own (EditableWithoutValue).
    static bool hasOwnEditor(const Param *node);

    ParamTreeColumn(const ParamTreeColumn &) = delete;
    ParamTreeColumn &operator=(const ParamTreeColumn &) = delete;
};

} // namespace param
} // namespace hmi
