#pragma once

#include <QDoubleSpinBox> // base class

namespace hmi {
namespace gui {

// The number editor of the parameter views: a spin box that lets a typed
// number outside its range stand while the user types, and corrects it to
// the nearer limit when the text is interpreted (Return, focus-out). A plain
// spin box refuses the keystroke that leaves the range, so that "999" typed
// into a box of 0 to 100 would give 99.
class BoundedNumberBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit BoundedNumberBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &position) const override;
    void fixup(QString &text) const override;

    // The number the text shows, within the range or not; false for a text
    // that holds none.
    bool typedNumber(double *number) const;

private:
    bool numberOfText(const QString &text, double *number) const;
};

} // namespace gui
} // namespace hmi
