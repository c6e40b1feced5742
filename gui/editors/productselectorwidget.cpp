/*
 * Runs small modal input dialogs for a text, an integer, a decimal number or a list entry. Each
 * static function builds a dialog on the stack, sets it up, hands it to runDialog, which blocks
 * until the user answers, and turns the outcome into a return value. Nothing is kept between
 * calls.
 */
#include "gui/editors/productselectorwidget.h"

#include <QLineEdit>

namespace hmi {
namespace gui {

namespace productselector {

constexpr int kTextDialogWidth = 500;
constexpr int kTextDialogHeight = 75;

// The flag is optional and is written on both outcomes, so the caller need not initialise it.
bool runDialog(QInputDialog &dialog, bool *ok)
{
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted;
}

} // namespace productselector

using namespace productselector;

ProductSelectorWidget::ProductSelectorWidget(QWidget *parent, Qt::WindowFlags flags)
    : QInputDialog(parent, flags)
{
    setObjectName(QStringLiteral("productSelectorWidget"));
}

ProductSelectorWidget::~ProductSelectorWidget() = default;

QString ProductSelectorWidget::getText(QWidget *parent, const QString &title, const QString &label,
                                       QLineEdit::EchoMode echo, const QString &text, bool *ok, Qt::WindowFlags flags,
                                       Qt::InputMethodHints hints, const QValidator *validator)
{
    ProductSelectorWidget dialog(parent, flags);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    dialog.setTextEchoMode(echo);
    dialog.setInputMethodHints(hints);
    dialog.resize(kTextDialogWidth, kTextDialogHeight);
    if (validator) {
        // The input dialog gives no access to its line edit, so the edit is searched among the
        // children, which works only once the calls above have made it.
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
            edit->setValidator(validator);
    }
    // An accepted empty text can look like a cancelled dialog; only the ok flag tells them apart.
    return runDialog(dialog, ok) ? dialog.textValue() : QString();
}

int ProductSelectorWidget::getInt(QWidget *parent, const QString &title, const QString &label, int value, int minimum,
                                  int maximum, int step, bool *ok, Qt::WindowFlags flags)
{
    ProductSelectorWidget dialog(parent, flags);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(IntInput);
    dialog.setIntRange(minimum, maximum);
    // The range comes first because a spin box clamps a value to the range it has. With 0 to 10, a
    // value of 50 is shown as 10, yet cancelling returns 50.
    dialog.setIntValue(value);
    dialog.setIntStep(step);
    return runDialog(dialog, ok) ? dialog.intValue() : value;
}

double ProductSelectorWidget::getDouble(QWidget *parent, const QString &title, const QString &label, double value,
                                        double minimum, double maximum, int decimals, bool *ok, Qt::WindowFlags flags)
{
    ProductSelectorWidget dialog(parent, flags);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(DoubleInput);
    dialog.setDoubleRange(minimum, maximum);
    dialog.setDoubleDecimals(decimals);
    // Set after the range and the decimals, since the spin box clamps and rounds the value when it
    // is set.
    dialog.setDoubleValue(value);
    return runDialog(dialog, ok) ? dialog.doubleValue() : value;
}

QString ProductSelectorWidget::getItem(QWidget *parent, const QString &title, const QString &label,
                                       const QStringList &items, int current, bool editable, bool *ok,
                                       Qt::WindowFlags flags)
{
    // value() gives a null text for an index outside the list, where at() would not be allowed.
    const QString currentText = items.value(current);
    ProductSelectorWidget dialog(parent, flags);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    // The items must be in place before the text that selects one of them.
    dialog.setTextValue(currentText);
    dialog.setComboBoxEditable(editable);
    return runDialog(dialog, ok) ? dialog.textValue() : currentText;
}

} // namespace gui
} // namespace hmi
