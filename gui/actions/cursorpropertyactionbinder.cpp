#include "gui/actions/cursorpropertyactionbinder.h"

#include "gui/actions/choiceaction.h"
#include "gui/actions/spinboxaction.h"

#include "param/core/leaf.h"
#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumvalue.h"
#include "param/units/namedvaluelist.h"

#include <QAction>
#include <QCoreApplication>
#include <QMetaType>
#include <QVariant>

namespace hmi {
namespace gui {

namespace {

using hmi::param::Leaf;
using hmi::param::Param;

// The choice names are the enumeration labels, translated where the labels are.
const char kChoiceContext[] = "EnumValue";

// How the action shows the node: by the node's value type, and for choices
// and numbers only with an action of the class that can show them.
enum class Binding {
    Check,
    Choices,
    Number,
    EnabledOnly,
};

Binding bindingOf(const Param &node, const QAction &action)
{
    const int valueType = node.metaTypeId();
    if (valueType == QMetaType::Bool)
        return Binding::Check;
    const auto *leaf = qobject_cast<const Leaf *>(&node);
    if (leaf && leaf->isEnumerated() && qobject_cast<const ChoiceAction *>(&action))
        return Binding::Choices;
    if ((valueType == QMetaType::Int || valueType == QMetaType::UInt) && qobject_cast<const SpinBoxAction *>(&action))
        return Binding::Number;
    return Binding::EnabledOnly;
}

bool sameChoice(const QVariant &nodeValue, const QVariant &choice)
{
    if (nodeValue.userType() < QMetaType::User)
        return nodeValue == choice;
    hmi::param::EnumValue current;
    current.fromVariant(nodeValue);
    hmi::param::EnumValue offered;
    offered.fromVariant(choice);
    return current.isValid() && offered.isValid() && current.value == offered.value;
}

void showChoices(const Leaf &leaf, ChoiceAction &action)
{
    const hmi::param::NamedValueList choices = leaf.allowedValues(true);
    const QVariant current = leaf.variantValue();
    QStringList labels;
    QList<QVariant> values;
    int currentIndex = -1;
    for (const hmi::param::NamedValueList::Pair &choice : choices) {
        // With several matches the last one is marked.
        if (sameChoice(current, choice.second))
            currentIndex = labels.size();
        labels << QCoreApplication::translate(kChoiceContext, choice.first.toUtf8().constData());
        values << choice.second;
    }
    action.setChoices(currentIndex, labels, values);
}

void showNumber(const Param &node, SpinBoxAction &action)
{
    action.setValue(node.variantValue().toInt());
    // A node without traits gives invalid limits, so the range 0 to 0.
    const auto traits = node.property("editTraits").value<Leaf::Traits>();
    action.setRange(traits.value(0).toInt(), traits.value(1).toInt());
}

} // namespace

CursorPropertyActionBinder::CursorPropertyActionBinder(Param *node, QAction *action)
    : m_ptrNode(node)
    , m_ptrAction(action)
{
    if (node)
        node->connectAffected(this, SLOT(refreshAction()));
    if (action)
        connect(action, &QAction::triggered, this, &CursorPropertyActionBinder::applyAction);
    refreshAction();
}

CursorPropertyActionBinder::~CursorPropertyActionBinder()
{
    hmi::param::ParamLocker locker;
    if (!m_ptrAction)
        return;
    m_ptrAction->setEnabled(false);
    Param *node = liveNode();
    if (!node)
        return;
    switch (bindingOf(*node, *m_ptrAction)) {
    case Binding::Check:
        m_ptrAction->setChecked(false);
        break;
    case Binding::Choices:
        static_cast<ChoiceAction *>(m_ptrAction.data())->clearChoices();
        break;
    case Binding::Number: {
        auto *spinBox = static_cast<SpinBoxAction *>(m_ptrAction.data());
        spinBox->setRange(0, 1);
        spinBox->setValue(0);
        break;
    }
    case Binding::EnabledOnly:
        break;
    }
}

Param *CursorPropertyActionBinder::liveNode() const
{
    if (!m_ptrAction || !m_ptrNode || m_ptrNode->isBeingDestroyed())
        return nullptr;
    return m_ptrNode;
}

void CursorPropertyActionBinder::refreshAction()
{
    hmi::param::ParamLocker locker;
    Param *node = liveNode();
    if (!node)
        return;
    switch (bindingOf(*node, *m_ptrAction)) {
    case Binding::Check:
        m_ptrAction->setChecked(node->variantValue().toBool());
        break;
    case Binding::Choices:
        showChoices(*static_cast<Leaf *>(node), *static_cast<ChoiceAction *>(m_ptrAction.data()));
        break;
    case Binding::Number:
        showNumber(*node, *static_cast<SpinBoxAction *>(m_ptrAction.data()));
        break;
    case Binding::EnabledOnly:
        break;
    }
    m_ptrAction->setEnabled(node->isEnabled());
}

void CursorPropertyActionBinder::applyAction()
{
    hmi::param::ParamLocker locker;
    Param *node = liveNode();
    if (!node)
        return;
    switch (bindingOf(*node, *m_ptrAction)) {
    case Binding::Check:
        node->setValueFromVariant(m_ptrAction->isChecked());
        break;
    case Binding::Choices:
        node->setValueFromVariant(static_cast<ChoiceAction *>(m_ptrAction.data())->value());
        break;
    case Binding::Number:
        node->setValueFromVariant(static_cast<SpinBoxAction *>(m_ptrAction.data())->value());
        break;
    case Binding::EnabledOnly:
        break;
    }
}

} // namespace gui
} // namespace hmi
