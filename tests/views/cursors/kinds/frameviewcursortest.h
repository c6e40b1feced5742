#pragma once

// The cursors that stand on the frames of a data file, on the real views of
// the view tests' data file: the top view (its first cursor axis is the
// scan axis, along which the frames lie), the scan view its master box lies
// on, and an A-scan, which has no frame axis.
#include "../../types/topviewfixture.h"

#include "config/layers/cursorreadings.h"
#include "views/framework/viewappearance.h"
#include "views/types/hviewalpha.h"

#include "common/loggederrors.h"

#include <QImage>
#include <QPainter>

class FrameViewCursorTest : public TopViewTest
{
protected:
    static constexpr int handleSize = 4;
    static constexpr QRgb background = 0xFF000000;

    void SetUp() override
    {
        TopViewTest::SetUp();
        savedAppearance = viewAppearance();
        viewAppearance().targetPixelSize = handleSize;
        viewAppearance().cursorLineWidth = 1;
    }

    void TearDown() override
    {
        ascan.reset();
        viewAppearance() = savedAppearance;
        TopViewTest::TearDown();
    }

    // The top view in the layout mode, laid out and drawn.
    void showTopView(int layoutMode = 0)
    {
        makeTopView(layoutMode);
        render();
    }

    // An A-scan of the file's scan on a canvas of the top view's size.
    void showAScan()
    {
        ascan.reset(new HViewAlpha(fileKey, scanKey));
        ascan->readFileMode();
        ascan->postConstruct();
        ascan->rebuildDataMapping();
        ascan->applyLayoutMode(0, true);
        ascan->geometry().canvas = new DrawingCanvas(ascan.get(), viewWidth, viewHeight);
        ascan->resize(viewWidth, viewHeight, nullptr);
    }

    // A registered, unselected cursor of the kind made by the view's
    // manager; null when the manager refused it.
    template <typename Cursor>
    Cursor *addCursor(HView &on, int kind)
    {
        const QString id = on.cursorManager().addCursor(kind, -1);
        if (id.isEmpty())
            return nullptr;
        auto *cursor = dynamic_cast<Cursor *>(on.cursorManager().cursorAt(on.cursorManager().indexOfCursor(id)));
        on.cursorManager().unselectAllCursors();
        if (cursor)
            cursor->updateColor();
        return cursor;
    }

    static CursorMeasurements &pointOf(HViewCursor *cursor)
    {
        hmi::param::ParamLocker locker;
        return *cursor->layer()->point(0);
    }
    static double scanPositionOf(HViewCursor *cursor)
    {
        hmi::param::ParamLocker locker;
        return pointOf(cursor).scanPosition()->value();
    }

    // The view's cursors as its manager draws them on a picture of the
    // view's size in the colour.
    static QImage drawnCursors(HView &on, QRgb colour = background)
    {
        QImage image(on.pixelSize(), QImage::Format_RGB32);
        image.fill(colour);
        QPainter painter(&image);
        on.cursorManager().drawCursors(&painter);
        return image;
    }
    static int pixelsInColumn(const QImage &image, int x, QRgb colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }
    static int pixelsInRow(const QImage &image, int y, QRgb colour)
    {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }
    // Pixels of the picture in neither the background's nor the pen's
    // colour: a label's box and text.
    static int labelPixels(const QImage &image, QRgb pen)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) != background && image.pixel(x, y) != pen ? 1 : 0;
        return count;
    }
    // Pixels of the picture other than the background.
    static int drawnPixels(const QImage &image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) != background ? 1 : 0;
        return count;
    }

    ViewAppearance savedAppearance;
    std::unique_ptr<HViewAlpha> ascan;
};
