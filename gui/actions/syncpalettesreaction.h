#pragma once

#include "gui/actions/viewoptionreaction.h" // base class

class PaletteSyncPrompter;

namespace hmi {
namespace gui {

// "sync_palettes": enabled as the active 2D view's palette option is, as
// the other actions of that option; when triggered, it asks whether the
// view's palette goes to every view of its palette kind in every open file,
// and on Yes hands it to the window's palette prompter.
class SyncPalettesReaction : public ViewOptionReaction
{
    Q_OBJECT

public:
    SyncPalettesReaction(QAction *action, ActiveObjects &active, ActiveViewOptions &options, const Row &row,
                         PaletteSyncPrompter &prompter);
    ~SyncPalettesReaction() override;

protected:
    void onTriggered() override;

private:
    ActiveViewOptions &m_viewOptions;
    PaletteSyncPrompter &m_prompter;
};

} // namespace gui
} // namespace hmi
