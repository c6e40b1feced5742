/*
 * An action with a menu of choices. Picking an entry stores that entry's value and then triggers
 * the action itself, so one slot on the action serves every choice. Setting new choices replaces
 * the whole menu and forgets the stored value.
 */
#include "gui/actions/choiceaction.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>

namespace hmi {
namespace gui {

ChoiceAction::ChoiceAction(const QString &text, QObject *parent)
    : QAction(text, parent)
{
    setStatusTip(text);
}

ChoiceAction::ChoiceAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
{
    setStatusTip(text);
}

ChoiceAction::~ChoiceAction()
{
    // The menu is made without a parent and setMenu() takes no ownership, so it is deleted here.
    delete m_ptrMenu;
}

void ChoiceAction::setChoices(int currentIndex, const QStringList &labels, const QList<QVariant> &values)
{
    clearChoices();
    auto *menu = new QMenu;
    const QIcon marker = QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    for (int i = 0; i < labels.size(); ++i) {
        QAction *entry = menu->addAction(labels.at(i));
        // A values list shorter than the labels leaves the rest without value.
        entry->setData(values.value(i));
        // An index outside the labels, such as -1, marks no entry.
        if (i == currentIndex)
            entry->setIcon(marker);
    }
    connect(menu, &QMenu::triggered, this, &ChoiceAction::choiceTriggered);
    m_ptrMenu = menu;
    setMenu(menu);
}

void ChoiceAction::clearChoices()
{
    if (m_ptrMenu) {
        // The menu may be the sender of the choice being handled.
        m_ptrMenu->deleteLater();
        setMenu(nullptr);
        m_ptrMenu = nullptr;
    }
    m_value = QVariant();
}

void ChoiceAction::choiceTriggered(QAction *entry)
{
    if (!entry)
        return;
    // Stored before trigger(), because directly connected slots run inside that call and would
    // otherwise find the previous choice.
    m_value = entry->data();
    trigger();
}

} // namespace gui
} // namespace hmi
