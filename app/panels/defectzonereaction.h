#pragma once

#include "gui/actions/reaction.h" // base class

#include <functional>

class QDockWidget;

// "edit_annotproperties": enabled while the window shows a file; a trigger
// shows and raises the window's "Defect zone" dock of that file.
class DefectZoneReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    // The dock of the window's file; null while there is none.
    using DockSource = std::function<QDockWidget *()>;

    DefectZoneReaction(QAction *action, hmi::gui::ActiveObjects &active, DockSource dock);
    ~DefectZoneReaction() override;

protected:
    bool allowsCommand() const override { return true; }
    void onTriggered() override;

private:
    DockSource m_dock;
};
