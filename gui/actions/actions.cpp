#include "gui/actions/actions.h"

#include "gui/actions/drawniconengine.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>

namespace hmi {
namespace gui {

namespace {

const char flagsProperty[] = "actionFlags";

// The mask travels as an int and is read back as an unsigned bit set.
void setFlags(QAction *action, unsigned flags)
{
    action->setProperty(flagsProperty, static_cast<int>(flags));
}

} // namespace

Actions::Actions(QObject *parent)
    : QObject(parent)
{
}

Actions::~Actions()
{
    // Each action leaves the table before it is deleted, so that a slot
    // reached from its destruction finds no dangling entry.
    while (!m_actions.isEmpty()) {
        const auto first = m_actions.begin();
        QAction *action = first.value();
        m_actions.remove(first.key());
        delete action;
    }
}

bool Actions::createAction(const QString &name, const QString &iconPath, const QString &text,
                           const QKeySequence &shortcut, const QString &statusTip, unsigned flags, bool enabled,
                           bool checked, bool checkable)
{
    if (m_actions.contains(name))
        return false;
    auto *action = new QAction(iconPath.isEmpty() ? QIcon() : DrawnIconEngine::icon(iconPath), text, this);
    action->setStatusTip(statusTip.isEmpty() ? QString(text).remove(QLatin1Char('&')) : statusTip);
    action->setShortcut(shortcut);
    action->setCheckable(checkable);
    action->setChecked(checked);
    setFlags(action, flags);
    action->setEnabled(enabled);
    m_actions.insert(name, action);
    return true;
}

void Actions::registerAction(const QString &name, QAction *action, unsigned flags)
{
    if (!action)
        return;
    setFlags(action, flags);
    m_actions.insert(name, action);
}

QAction *Actions::action(const QString &name) const
{
    return m_actions.value(name);
}

QString Actions::nameOf(const QAction *action) const
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        if (action && it.value() == action)
            return it.key();
    }
    return QString();
}

QStringList Actions::names() const
{
    QStringList all = m_actions.keys();
    all.sort();
    return all;
}

void Actions::setActionEnabled(const QString &name, bool enabled)
{
    if (QAction *found = action(name))
        found->setEnabled(enabled);
}

void Actions::holdDisabled(const QString &name)
{
    QAction *found = action(name);
    if (!found)
        return;
    found->setEnabled(false);
    // Every change of the enabled state emits changed() at once, before
    // anything is painted, so the enabled state never shows.
    connect(found, &QAction::changed, found, [found] {
        if (found->isEnabled())
            found->setEnabled(false);
    });
}

void Actions::setEnabledByFlags(unsigned mask, bool enabled)
{
    const QList<QPointer<QAction>> snapshot = m_actions.values();
    for (QAction *action : snapshot) {
        if (!action)
            continue;
        const unsigned flags = flagsOf(action);
        if ((flags & mask) == mask && (mask != 0 || flags == 0))
            action->setEnabled(enabled);
    }
}

unsigned Actions::flagsOf(const QAction *action)
{
    return action->property(flagsProperty).toUInt();
}

} // namespace gui
} // namespace hmi
