#pragma once

#include "testview.h"

#include "views/framework/drawingcanvas.h"

#include <QImage>
#include <QList>

#include <mutex>

// The tests' view type with the data dimensions it is given, on a small
// canvas filled with one colour that clears to another, and the codes of its
// change callback kept in a list: what a change of its position or data
// source clears, and what the view tells its owner.
class DimensionedView : public TestView
{
public:
    static constexpr QRgb drawn = 0xFF123456u;
    static constexpr QRgb cleared = 0xFF000000u;

    DimensionedView(const QString &fileKey, const QString &scanKey, int viewType, QList<int> *codes)
        : TestView(fileKey, scanKey, QString(), viewType)
    {
        setChangeCallback(recordCode, codes);
        auto *canvas = new DrawingCanvas(this, 4, 4);
        geometry().canvas = canvas;
        canvas->setFillColor(cleared);
        std::lock_guard<DrawingCanvas> canvasLock(*canvas);
        canvas->image()->fill(drawn);
    }

    QList<DataDimension> dataDimensions() const override
    {
        QList<DataDimension> dimensions;
        for (const int kind : kinds) {
            DataDimension dimension;
            dimension.axisKind = kind;
            dimensions.append(dimension);
        }
        return dimensions;
    }

    // A pixel inside the picture.
    QRgb pixel()
    {
        DrawingCanvas *canvas = geometry().canvas;
        std::lock_guard<DrawingCanvas> canvasLock(*canvas);
        return canvas->image()->pixel(1, 1);
    }

    QList<int> kinds;

private:
    static void recordCode(void *context, int, int code, int) { static_cast<QList<int> *>(context)->append(code); }
};
