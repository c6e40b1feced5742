#pragma once

#include "gui/actions/reaction.h" // base class

#include <QString>

namespace hmi {
namespace gui {

// An action that the active 2D view offers: a submenu holder ("view_rulers",
// "cursor_all") that every 2D view offers, or an option of the view
// ("view_overlay", "view_nbSkips") that only the view types listing it offer.
// Disabled without a 2D view. While a view that does not offer an option is
// active, the option's binding to the view shows its enabled state. The
// submenu or the binding does the work of a trigger.
class ViewOfferReaction : public Reaction
{
    Q_OBJECT

public:
    enum class Offer {
        EveryDataView,
        ByViewType
    };

    // The name is the action's name in its registry, which the view types list.
    ViewOfferReaction(QAction *action, ActiveObjects &active, const QString &name, Offer offer);
    ~ViewOfferReaction() override;

protected:
    void updateEnableState() override;
    void onTriggered() override;

private:
    QString m_name;
    Offer m_offer;
};

} // namespace gui
} // namespace hmi
