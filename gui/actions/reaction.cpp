#include "gui/actions/reaction.h"

#include <QAction>

namespace hmi {
namespace gui {

Reaction::Reaction(QAction *action, ActiveObjects &active)
    : QObject(action)
    , m_active(active)
{
    connect(action, &QAction::triggered, this, &Reaction::onTriggered, Qt::QueuedConnection);
}

Reaction::~Reaction() = default;

QAction *Reaction::action() const
{
    return static_cast<QAction *>(parent());
}

Reaction *Reaction::of(const QAction *action)
{
    return action ? action->findChild<Reaction *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace gui
} // namespace hmi
