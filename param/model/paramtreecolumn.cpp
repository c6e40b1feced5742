#include "param/model/paramtreecolumn.h"

#include "param/catalogue/editflags.h"
#include "param/core/leaf.h"
#include "param/model/parameditorkind.h"
#include "param/model/paramtreerole.h"
#include "param/units/namedvaluelist.h"

#include <QVariant>

namespace hmi {
namespace param {

namespace {

// Properties of the node read by the common answers.
const char kDescriptionProperty[] = "toolTip";
const char kSecondTextProperty[] = "second";

bool isTextLeaf(const Leaf &leaf)
{
    return leaf.variantValue().userType() == QMetaType::QString;
}

ParamEditorKind editorKind(Param *node)
{
    if (ParamTreeColumn::hasOwnEditor(node))
        return CustomEditor;
    Leaf *leaf = ParamTreeColumn::valueLeaf(node);
    if (ParamTreeColumn::hasTagBit(node) || !leaf)
        return NoValueEditor;
    switch (node->typeCategory()) {
    case MeasureLeafValueKind:
    case ComputedLeafValueKind:
    case HeldMeasureValueKind:
    case ExtraMeasureValueKind:
        return MeasureEditor;
    default:
        break;
    }
    if (isTextLeaf(*leaf) || !leaf->allowedValues(true).isEmpty())
        return TextOrChoiceEditor;
    return PlainEditor;
}

QStringList allowedLabels(const Leaf &leaf)
{
    QStringList labels;
    for (const NamedValueList::Pair &pair : leaf.allowedValues(true))
        labels << pair.first;
    return labels;
}

} // namespace

ParamTreeColumn::~ParamTreeColumn() = default;

Leaf *ParamTreeColumn::valueLeaf(Param *node)
{
    return node->kind() == Param::ValueKind ? qobject_cast<Leaf *>(node) : nullptr;
}

bool ParamTreeColumn::hasTagBit(const Param *node)
{
    return (node->tag() & Param::MenuGroupEntryTag) != 0;
}

bool ParamTreeColumn::hasOwnEditor(const Param *node)
{
    return (node->extraFlags() & EditableWithoutValue) != 0;
}

QVariant ParamTreeColumn::data(Param *node, int role) const
{
    Leaf *leaf = valueLeaf(node);
    switch (role) {
    case ToolTipRole: {
        QString message;
        if (!node->isValid(&message))
            return message;
        return node->property(kDescriptionProperty);
    }
    case HiddenRole:
    case InactiveRole:
        return !node->isActive();
    case ValidRole:
        return node->isValid();
    case EditableRole:
        return node->isEditable();
    case DesignationRole:
        return node->pathText();
    case ValidationMessageRole: {
        QString message;
        node->isValid(&message);
        return message;
    }
    case ValueDisplayRole:
        return leaf ? QVariant(leaf->displayText()) : QVariant();
    case AllowedLabelsRole:
        return leaf ? QVariant(allowedLabels(*leaf)) : QVariant();
    case EditTraitsRole:
        // The base leaf answers an invalid variant.
        return leaf ? leaf->traits(true) : QVariant();
    case SecondTextRole: {
        const QString text = node->property(kSecondTextProperty).toString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case DescriptionRole:
        return node->property(kDescriptionProperty).toString();
    case TagFlagRole:
        return hasTagBit(node);
    case EditorKindRole:
        return QVariant::fromValue(editorKind(node));
    default:
        return QVariant();
    }
}

bool ParamTreeColumn::setData(Param *, const QVariant &, int)
{
    return false;
}

Qt::ItemFlags ParamTreeColumn::flags(Param *) const
{
    return Qt::NoItemFlags;
}

} // namespace param
} // namespace hmi
