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

} // namespace gui
} // namespace hmi
