#pragma once

#include <Qt>

// What a view widget needs of the frame that hosts it: the frame's number,
// the busy mark that the view sets when it shuts down (painting and rendering
// stop once it is set; it is never cleared), and a repaint of the frame. The
// frame is the widget's parent and implements this beside its widget base.
class ViewFrameInterface
{
public:
    // The reason with which the frame hands its keyboard focus on to its
    // widget; the widget repaints for it as for a click.
    static constexpr Qt::FocusReason relayFocusReason = Qt::FocusReason(9);

    virtual int frameNumber() const = 0;
    virtual void markBusy() = 0;
    virtual bool isMarkedBusy() const = 0;
    virtual void repaintFrame() = 0;

protected:
    ~ViewFrameInterface() = default;
};
