#pragma once

#include "gui/actions/reaction.h" // base class

class QWidget;

namespace hmi {
namespace gui {

class ActiveViewOptions;

// "edit_palettes": opens the palettes dialog on the active 2D view's
// palette, or on the default palette without such a view, relays every
// palette the dialog changed, and afterwards makes the active 2D view
// repaint its palette. Always enabled.
class PalettesDialogReaction : public Reaction
{
    Q_OBJECT

public:
    // The dialog's parent is the window.
    PalettesDialogReaction(QAction *action, ActiveObjects &active, ActiveViewOptions &options, QWidget &window);
    ~PalettesDialogReaction() override;

signals:
    void palettesChanged(const QString &paletteName);

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    ActiveViewOptions &m_options;
    QWidget &m_window;
};

} // namespace gui
} // namespace hmi
