#pragma once

#include "plainviewframe.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"
#include "views/framework/hviewwidget.h"

#include "common/waituntil.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <mutex>

// A view's widget alone in a real top-level window of a fixed size, active
// and with the keyboard focus, the view drawing on a canvas of the widget's
// size. The test lets the view go (release) before it ends the view.
class ViewWidgetWindow
{
public:
    ViewWidgetWindow() = default;
    ViewWidgetWindow(const ViewWidgetWindow &) = delete;
    ViewWidgetWindow &operator=(const ViewWidgetWindow &) = delete;

    // Shows the view's widget and waits until the window is exposed and the
    // view has its canvas.
    ::testing::AssertionResult show(HView &view, int width, int height)
    {
        frame = new PlainViewFrame(&window);
        frame->setGeometry(0, 0, width, height);
        widget = new HViewWidget(frame);
        widget->setGeometry(0, 0, width, height);
        view.attachWidget(widget);
        widget->setView(&view);
        window.setFixedSize(width, height);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return ::testing::AssertionFailure() << "the window is not exposed";
        QApplication::setActiveWindow(&window);
        widget->setFocus();
        // A resize of the widget gives the view its canvas.
        widget->resize(width - 1, height);
        widget->resize(width, height);
        if (!waitUntil([&view] { return view.geometry().canvas != nullptr; }))
            return ::testing::AssertionFailure() << "the view has no canvas";
        return ::testing::AssertionSuccess();
    }

    // The widget no longer shows the view, which the test may then end.
    void release()
    {
        if (widget)
            widget->setView(nullptr);
    }

    // The widget's picture as it paints now.
    QImage picture()
    {
        widget->repaint();
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The widget's picture over a black canvas: what the view draws over it.
    QImage pictureOverBlack()
    {
        DrawingCanvas *canvas = widget->view()->geometry().canvas;
        EXPECT_NE(canvas, nullptr);
        if (canvas) {
            std::lock_guard<DrawingCanvas> lock(*canvas);
            canvas->image()->fill(Qt::black);
        }
        return picture();
    }

    // Sent as events of their own, as the window system delivers them: the
    // held buttons travel with every move.
    void send(QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }

    QWidget window;
    PlainViewFrame *frame = nullptr;
    HViewWidget *widget = nullptr;
};
