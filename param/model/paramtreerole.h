#pragma once

#include <Qt> // Qt::ItemDataRole

namespace hmi {
namespace param {

// The item roles that ParamTreeModel serves beyond Qt's display and edit
// roles. The parameter editors read them by number: 33 hidden, 34 valid, 41
// the traits, 43 the help text and 45 the group flag are fixed for them.
enum ParamTreeRole {
    // Text: the validation message while the node is invalid, else its
    // description.
    ToolTipRole = Qt::ToolTipRole,
    // hmi::param::Param*: the node of the index (the model's root node for
    // the invalid index).
    NodeRole = Qt::UserRole,
    // bool: the row is left out of path lists (the node is inactive; a
    // file-bound model adds its own reasons).
    HiddenRole = 33,
    ValidRole = 34,             // bool
    EditableRole = 35,          // bool
    DesignationRole = 36,       // QString: the node's path text
    ValidationMessageRole = 37, // QString
    ValueDisplayRole = 38,      // QString: a value leaf's value with its unit
    AllowedLabelsRole = 39,     // QStringList: labels of the values a leaf accepts now
    EditorKindRole = 40,        // hmi::param::ParamEditorKind
    EditTraitsRole = 41,        // QVariant: a leaf's editing limits (Leaf::Traits)
    SecondTextRole = 42,        // QString: the node's second text, when it has one
    DescriptionRole = 43,       // QString: the node's description, the editors' help text
    InactiveRole = 44,          // bool
    TagFlagRole = 45,           // bool: bit 4 of the node's tag, a group that keeps its expansion state
    // hmi::param::NamedValueList: the values a leaf offers, served by the
    // file-bound model, which filters them by the file's mode. Above 46,
    // which the annotation columns answer with a layer's key.
    AllowedValuesRole = 47
};

} // namespace param
} // namespace hmi
