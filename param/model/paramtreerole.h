#pragma once

#include <Qt> // Qt::ItemDataRole

namespace hmi {
namespace param {

// The item roles that ParamTreeModel serves beyond Qt's display and edit
// roles; the parameter editors read the same numbers.
enum ParamTreeRole {
    // Text: the validation message while the node is invalid, else its
    // description.
    ToolTipRole = Qt::ToolTipRole,
    // hmi::param::Param*: the node of the index (the model's root node for
    // the invalid index).
    NodeRole = Qt::UserRole,
    ValidRole = 33,             // bool
    EditableRole = 34,          // bool
    InactiveRole = 35,          // bool
    DesignationRole = 36,       // QString: the node's path text
    ValidationMessageRole = 37, // QString
    ValueDisplayRole = 38,      // QString: a value leaf's value with its unit
    AllowedLabelsRole = 39,     // QStringList: labels of the values a leaf accepts now
    EditorKindRole = 40,        // hmi::param::ParamEditorKind
    EditTraitsRole = 41,        // QVariant: a leaf's editing limits (Leaf::Traits)
    SecondTextRole = 42,        // QString: the node's second text, when it has one
    DescriptionRole = 43,       // QString: the node's description
    TagFlagRole = 45            // bool: bit 4 of the node's editor flags (tag)
};

} // namespace param
} // namespace hmi
