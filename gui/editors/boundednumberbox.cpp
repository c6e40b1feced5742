/*
 * A spin box that lets the user type a number outside its range and replaces it with the nearest
 * limit. validate() lets such text stand as unfinished, and fixup() rewrites it; both read it
 * through numberOfText().
 */
#include "gui/editors/boundednumberbox.h"

#include <QLineEdit>
#include <QLocale>

namespace hmi {
namespace gui {

BoundedNumberBox::BoundedNumberBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

bool BoundedNumberBox::numberOfText(const QString &text, double *number) const
{
    QString bare = text;
    // One prefix and one suffix are removed before trimming: with the suffix " mm", "12 mm" leaves
    // 12. On failure the caller's number stays untouched.
    if (!prefix().isEmpty() && bare.startsWith(prefix()))
        bare.remove(0, prefix().size());
    if (!suffix().isEmpty() && bare.endsWith(suffix()))
        bare.chop(suffix().size());
    bare = bare.trimmed();
    bool ok = false;
    const double value = locale().toDouble(bare, &ok);
    if (ok && number)
        *number = value;
    return ok;
}

// Reads the text as it stands in the editor, so the number may lie outside the range.
bool BoundedNumberBox::typedNumber(double *number) const
{
    return numberOfText(lineEdit()->displayText(), number);
}

QValidator::State BoundedNumberBox::validate(QString &text, int &position) const
{
    const QValidator::State state = QDoubleSpinBox::validate(text, position);
    if (state != QValidator::Invalid)
        return state;
    // Out of range is not wrong yet: the interpretation takes the limit.
    double number = 0.0;
    // With a maximum of 100, typing 250 is Intermediate, while "abc" stays Invalid.
    if (numberOfText(text, &number) && (number > maximum() || number < minimum()))
        return QValidator::Intermediate;
    return state;
}

void BoundedNumberBox::fixup(QString &text) const
{
    double number = 0.0;
    if (numberOfText(text, &number) && (number > maximum() || number < minimum())) {
        // With the range 0 to 100, 250 becomes 100. textFromValue() writes it in the box's own
        // format, and prefix and suffix are put back so that the text reads as a normal entry.
        text = prefix() + textFromValue(qBound(minimum(), number, maximum())) + suffix();
        return;
    }
    QDoubleSpinBox::fixup(text);
}

} // namespace gui
} // namespace hmi
