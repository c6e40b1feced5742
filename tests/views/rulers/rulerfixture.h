#pragma once

#include "views/rulers/ruler.h"

#include "config/views/valuetransform.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

// A ruler of a given size, a linear scale, and mouse events sent straight to
// it, so that drags run without a window manager.
class RulerFixture : public testing::Test
{
protected:
    // A shown ruler whose length (pixels along it minus one) is `along` and
    // whose thickness is `across`, in the mode's orientation. Shown, so
    // that it hears of each resize at once.
    static void sizeRuler(Ruler &ruler, int along, int across)
    {
        if (ruler.isVertical())
            ruler.resize(across + 1, along + 1);
        else
            ruler.resize(along + 1, across + 1);
        ruler.show();
    }

    static ValueTransform linear(double startValue, double endValue)
    {
        ValueTransform transform;
        transform.setLinear(Point2D(0.0, startValue), Point2D(1.0, endValue));
        return transform;
    }

    static void send(Ruler &ruler, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                     Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, ruler.mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&ruler, &event);
    }

    static void press(Ruler &ruler, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        send(ruler, QEvent::MouseButtonPress, pos, button, button);
    }

    static void moveTo(Ruler &ruler, const QPoint &pos)
    {
        send(ruler, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
    }

    static void release(Ruler &ruler, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        send(ruler, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
    }
};
