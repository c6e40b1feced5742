#pragma once

#include <QAction> // base class
#include <QPointer>
#include <QVariant>

class QMenu;

namespace hmi {
namespace gui {

// An action with a submenu of choices, each carrying a value. Choosing an
// entry stores its value as the current value and then triggers the action.
class ChoiceAction : public QAction
{
    Q_OBJECT

public:
    ChoiceAction(const QString &text, QObject *parent);
    ChoiceAction(const QIcon &icon, const QString &text, QObject *parent);
    ~ChoiceAction() override;

    // A new submenu, one entry per label with the value at the same
    // position; the entry at currentIndex carries the marker icon. values
    // holds at least as many entries as labels.
    void setChoices(int currentIndex, const QStringList &labels, const QList<QVariant> &values);
    // Removes the submenu and empties the current value.
    void clearChoices();

    // The value of the entry chosen last; invalid before any choice.
    QVariant value() const { return m_value; }

private slots:
    void choiceTriggered(QAction *entry);

private:
    QPointer<QMenu> m_ptrMenu;
    QVariant m_value;
};

} // namespace gui
} // namespace hmi
