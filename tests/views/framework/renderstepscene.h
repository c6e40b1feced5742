#pragma once

#include "views/framework/drawingcanvas.h"
#include "views/framework/imageconstants.h"
#include "views/framework/imagesteprecord.h"

#include "mappingscene.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>

#include <memory>

// The render steps' inputs: a view's mapping and geometry over a real canvas
// of a few pixels, a colour table whose entry i is the opaque colour i (so a
// pixel tells the entry it came from), and the view type's step record.
class RenderStepTest : public testing::Test
{
protected:
    static QRgb entry(int i) { return imageconstants::opaqueAlpha | QRgb(i); }

    void SetUp() override
    {
        for (int i = 0; i < imageconstants::colourTableSize; ++i)
            scene.geometry.palette.colorTable.append(entry(i));
        useCanvas(4, 3);
    }

    void useCanvas(int width, int height)
    {
        canvas = std::make_unique<DrawingCanvas>(&owner, width, height);
        canvas->setFillColor(ground);
        canvas->clear();
        scene.geometry.canvas = canvas.get();
        scene.geometry.width = width;
        scene.geometry.height = height;
    }

    QImage shown()
    {
        canvas->lock();
        const QImage copy = canvas->image()->copy();
        canvas->unlock();
        return copy;
    }

    static constexpr QRgb ground = 0xFF203040;
    QObject owner;
    MappingScene scene;
    std::unique_ptr<DrawingCanvas> canvas;
    ImageStepRecord record;
    const void *output = nullptr;
    int outputCount = -1;
};
