/*
 * Holds one value and range and mirrors them into a spin box for each place that shows the action.
 * setValue and setRange push outward through writeSpinBoxes, while a user's edit comes back
 * through spinValueChanged, which stores it and triggers the action. m_updating tells the two
 * directions apart.
 */
#include "gui/actions/spinboxaction.h"

#include <QScopedValueRollback>
#include <QSpinBox>

namespace hmi {
namespace gui {

SpinBoxAction::SpinBoxAction(const QIcon &icon, const QString &text, QObject *parent)
    : QWidgetAction(parent)
{
    setText(text);
    setIcon(icon);
    setEnabled(false);
}

SpinBoxAction::~SpinBoxAction() = default;

void SpinBoxAction::setValue(int value)
{
    // Stored without clamping: 5 under the range 0 to 1 shows as 1, and a later setRange(0, 10)
    // shows 5.
    m_value = value;
    writeSpinBoxes();
}

void SpinBoxAction::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    writeSpinBoxes();
}

QWidget *SpinBoxAction::createWidget(QWidget *parent)
{
    const QScopedValueRollback<bool> updating(m_updating, true);
    auto *spinBox = new QSpinBox(parent);
    spinBox->setRange(m_minimum, m_maximum);
    spinBox->setValue(m_value);
    spinBox->setEnabled(isEnabled());
    spinBox->setToolTip(toolTip());
    connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &SpinBoxAction::spinValueChanged);
    m_spinBoxes.append(spinBox);
    return spinBox;
}

void SpinBoxAction::deleteWidget(QWidget *widget)
{
    m_spinBoxes.removeAll(qobject_cast<QSpinBox *>(widget));
    QWidgetAction::deleteWidget(widget);
}

void SpinBoxAction::spinValueChanged(int value)
{
    if (m_updating)
        return;
    m_value = value;
    trigger();
}

void SpinBoxAction::writeSpinBoxes()
{
    const QScopedValueRollback<bool> updating(m_updating, true);
    for (const QPointer<QSpinBox> &spinBox : qAsConst(m_spinBoxes)) {
        // A spin box destroyed along with its parent leaves a null guarded pointer in the list.
        if (!spinBox)
            continue;
        // The range goes first because QSpinBox clamps a new value to the range it has.
        spinBox->setRange(m_minimum, m_maximum);
        spinBox->setValue(m_value);
    }
}

} // namespace gui
} // namespace hmi
