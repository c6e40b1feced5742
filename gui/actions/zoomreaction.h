#pragma once

#include "gui/actions/reaction.h" // base class

class HViewFrame;

namespace hmi {
namespace gui {

// "view_zoomin" and "view_zoomout": enabled while the active view shows a
// 2D view that zooms; each trigger is one wheel step in or out at the centre
// of the widget of the active view frame.
class ZoomReaction : public Reaction
{
    Q_OBJECT

public:
    // Steps: +1 zooms in, -1 out.
    ZoomReaction(QAction *action, ActiveObjects &active, int steps);
    ~ZoomReaction() override;

    // A wheel turn of the steps (positive zooms in) at the centre of the
    // frame's view widget, handed to the widget at once; nothing without one.
    static void zoomBySteps(HViewFrame &frame, int steps);

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    int m_steps;
};

} // namespace gui
} // namespace hmi
