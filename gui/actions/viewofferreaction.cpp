#include "gui/actions/viewofferreaction.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"
#include "gui/actions/viewtypeactions.h"

#include "views/framework/hview.h"

#include <QAction>

namespace hmi {
namespace gui {

ViewOfferReaction::ViewOfferReaction(QAction *action, ActiveObjects &active, const QString &name, Offer offer)
    : Reaction(action, active)
    , m_name(name)
    , m_offer(offer)
{
    connect(&active, &ActiveObjects::viewChanged, this, &ViewOfferReaction::updateEnableState);
    updateEnableState();
}

ViewOfferReaction::~ViewOfferReaction() = default;

void ViewOfferReaction::updateEnableState()
{
    const HView *view = dataViewOf(activeObjects().activeView());
    if (!view) {
        action()->setEnabled(false);
        return;
    }
    if (m_offer == Offer::EveryDataView) {
        action()->setEnabled(true);
        return;
    }
    if (viewTypeOffersAction(view->viewTypeId(), m_name))
        action()->setEnabled(true);
}

// The submenu opens itself, and the binding writes the option.
void ViewOfferReaction::onTriggered()
{
}

} // namespace gui
} // namespace hmi
