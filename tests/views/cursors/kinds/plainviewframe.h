#pragma once

#include "views/framework/viewframeinterface.h"

#include <QWidget>

// The frame side of a view widget shown on its own in a window: it keeps
// nothing and repaints on request.
class PlainViewFrame : public QWidget, public ViewFrameInterface
{
public:
    explicit PlainViewFrame(QWidget *parent)
        : QWidget(parent)
    {
    }
    int frameNumber() const override { return 1; }
    void markBusy() override {}
    bool isMarkedBusy() const override { return false; }
    void repaintFrame() override { update(); }
};
