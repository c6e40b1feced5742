/*
 * Shows a parameter node on an action, writes the action back into the node and clears the action
 * again. bindingOf picks the form from the node's value type and the action's class, and the three
 * public functions switch on its answer, so a pair is shown, written and cleared in the same form.
 * The form is worked out anew at each call and nothing is stored. A pair that does not fit is
 * passed over silently.
 */
#include "gui/actions/paramactionvalue.h"

#include "gui/actions/choiceaction.h"
#include "gui/actions/spinboxaction.h"

#include "param/core/leaf.h"
#include "param/core/param.h"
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
    Nothing,
};

// The first match wins. An enumerated integer shows choices on a ChoiceAction, a number on a
// SpinBoxAction and nothing on a plain QAction, while a boolean is a check mark on whatever action
// it gets, even if it has named choices.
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
    return Binding::Nothing;
}

bool sameChoice(const QVariant &nodeValue, const QVariant &choice)
{
    // Types below QMetaType::User are built in and compare directly. Others are compared through
    // EnumValue, where two values that both fail to convert do not count as equal.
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
    // Stays -1 when no choice equals the node's value. Otherwise it is the number of labels before
    // the match is appended: a match on the third choice finds two labels and gives index 2.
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

void showParamOnAction(const Param &node, QAction &action)
{
    switch (bindingOf(node, action)) {
    case Binding::Check:
        action.setChecked(node.variantValue().toBool());
        break;
    case Binding::Choices:
        // The casts rest on bindingOf, which answers Choices only after a qobject_cast of both
        // node and action has succeeded.
        showChoices(static_cast<const Leaf &>(node), static_cast<ChoiceAction &>(action));
        break;
    case Binding::Number:
        showNumber(node, static_cast<SpinBoxAction &>(action));
        break;
    case Binding::Nothing:
        break;
    }
}

void writeActionToParam(Param &node, const QAction &action)
{
    switch (bindingOf(node, action)) {
    case Binding::Check:
        node.setValueFromVariant(action.isChecked());
        break;
    case Binding::Choices:
        node.setValueFromVariant(static_cast<const ChoiceAction &>(action).value());
        break;
    case Binding::Number:
        node.setValueFromVariant(static_cast<const SpinBoxAction &>(action).value());
        break;
    case Binding::Nothing:
        break;
    }
}

// The node is not changed; it is asked only for the form of the binding, so it must still be
// alive.
void clearParamFromAction(const Param &node, QAction &action)
{
    switch (bindingOf(node, action)) {
    case Binding::Check:
        action.setChecked(false);
        break;
    case Binding::Choices:
        static_cast<ChoiceAction &>(action).clearChoices();
        break;
    case Binding::Number: {
        auto &spinBox = static_cast<SpinBoxAction &>(action);
        spinBox.setRange(0, 1);
        spinBox.setValue(0);
        break;
    }
    case Binding::Nothing:
        break;
    }
}

} // namespace gui
} // namespace hmi
