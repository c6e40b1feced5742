#pragma once

#include <QList>
#include <QPointer>
#include <QWidgetAction> // base class

class QSpinBox;

namespace hmi {
namespace gui {

// An action shown as an integer spin box in every menu and tool bar that
// holds it. A user's change stores the value and triggers the action; the
// action's own updates of its spin boxes trigger nothing. Starts disabled,
// with value 0 and range 0 to 1.
class SpinBoxAction : public QWidgetAction
{
    Q_OBJECT

public:
    SpinBoxAction(const QIcon &icon, const QString &text, QObject *parent);
    ~SpinBoxAction() override;

    void setValue(int value);
    void setRange(int minimum, int maximum);
    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

protected:
    QWidget *createWidget(QWidget *parent) override;
    void deleteWidget(QWidget *widget) override;

private slots:
    void spinValueChanged(int value);

private:
    void writeSpinBoxes();

    bool m_updating = false;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 1;
    QList<QPointer<QSpinBox>> m_spinBoxes;
};

} // namespace gui
} // namespace hmi
