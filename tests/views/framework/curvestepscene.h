#pragma once

#include "views/framework/curvesteprecord.h"
#include "views/framework/viewappearance.h"

#include "renderstepscene.h"

#include <QPainter>

#include <functional>

// The curve steps' inputs on a real canvas of a few dozen pixels, with pen
// colours and widths of the appearance record that the test chooses (put
// back afterwards), and the picture a test expects drawn with a plain
// painter onto the same ground.
class CurveStepTest : public RenderStepTest
{
protected:
    static constexpr QRgb lineColour = 0x11AA22;
    static constexpr QRgb contrastColour = 0x3344CC;
    static constexpr QRgb envelopeColour = 0xCC5500;

    void SetUp() override
    {
        RenderStepTest::SetUp();
        kept = viewAppearance();
        ViewAppearance &appearance = viewAppearance();
        appearance.aScanLineColor = lineColour;
        appearance.aScanLineHighContrastColor = contrastColour;
        appearance.aScanLineWidth = 1;
        appearance.envelopeLineColor = envelopeColour;
        appearance.envelopeLineWidth = 3;
    }

    void TearDown() override { viewAppearance() = kept; }

    static QRgb opaque(QRgb colour) { return 0xFF000000u | colour; }

    // The ground of the canvas with what the painter draws on it.
    QImage expected(const std::function<void(QPainter &)> &draw) const
    {
        QImage image(scene.geometry.width, scene.geometry.height, QImage::Format_RGB32);
        image.fill(ground);
        QPainter painter(&image);
        draw(painter);
        return image;
    }

    static QPen plainPen(QRgb colour)
    {
        QPen pen(QColor::fromRgb(opaque(colour)));
        pen.setWidth(0);
        return pen;
    }

    int drawnPixels(const QImage &image) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != ground;
        return n;
    }

    ViewAppearance kept;
    CurveStepRecord curves;
};
