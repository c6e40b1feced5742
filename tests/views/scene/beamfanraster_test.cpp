// The beam fan's kept picture against the fan's own textured fills on the
// same target: pixel for pixel alike for sectorial and linear fans under
// plain, scaled, rotated and shifted transforms, at the second paint of a
// placement (the first is left to the fills), the repaint and after a new
// image, also through the item after a new geometry; and always left to
// the fills (nothing drawn, false) where the painter antialiases, scales
// textures smoothly, paints translucently or the image has an alpha
// channel.
#include "views/scene/beamfanitem.h"
#include "views/scene/beamfanpainter.h"
#include "views/scene/beamfanraster.h"
#include "views/scene/clippedbeamfanpainter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QTransform>
#include <QtMath>

#include <functional>
#include <memory>

namespace beamfanrastertest {

constexpr int kSize = 240;
constexpr int kBeams = 24;
constexpr int kSamples = 64;
const QRgb kGround = qRgb(10, 20, 30);

// Neighbouring samples and beams in clearly different colours, so that a
// pixel showing the texel next to the right one shows.
QImage dataImage(int seed, QImage::Format format)
{
    QImage image(kSamples, kBeams, format);
    for (int b = 0; b < kBeams; ++b)
        for (int s = 0; s < kSamples; ++s)
            image.setPixel(s, b, qRgb((s * 37 + b * 11 + seed) % 256, (s * 5 + b * 53) % 256, (b * 29 + s * 3) % 256));
    return image;
}

// Overlapping sectorial beams from an apex at the top, -45 to 45 degrees.
QVector<BeamQuad> sectorialFan()
{
    const QPointF apex(120.0, 8.0);
    const auto at = [&apex](double degrees, double radius) {
        const double a = qDegreesToRadians(degrees);
        return apex + QPointF(radius * std::sin(a), radius * std::cos(a));
    };
    QVector<BeamQuad> quads;
    const double step = 90.0 / kBeams;
    for (int b = 0; b < kBeams; ++b) {
        const double from = -45.0 + b * step;
        // Each beam reaches half a step over the next.
        const double to = from + 1.5 * step;
        quads.append({at(from, 20.0), at(from, 210.0), at(to, 210.0), at(to, 20.0)});
    }
    return quads;
}

// Parallel vertical beams side by side: a linear scan.
QVector<BeamQuad> linearFan()
{
    QVector<BeamQuad> quads;
    for (int b = 0; b < kBeams; ++b) {
        const double x = 12.0 + b * 9.0;
        quads.append({QPointF(x, 15.0), QPointF(x, 225.0), QPointF(x + 9.0, 225.0), QPointF(x + 9.0, 15.0)});
    }
    return quads;
}

QImage ground(QImage::Format format)
{
    QImage image(kSize, kSize, format);
    image.fill(kGround);
    return image;
}

struct PainterState
{
    QTransform transform;
    QPainter::RenderHints hints;
    qreal opacity = 1.0;
};

// What the fan's fills draw: each beam's path with its brush, in order,
// replacing what lies below.
QImage filled(const BeamFanPainter &fan, const PainterState &state, QImage::Format format)
{
    QImage target = ground(format);
    QPainter painter(&target);
    painter.setRenderHints(state.hints);
    painter.setTransform(state.transform);
    painter.setOpacity(state.opacity);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < fan.paths().size(); ++i)
        painter.fillPath(fan.paths().at(i), fan.brushes().at(i));
    return target;
}

// What the raster draws on the target, and whether it drew.
std::pair<QImage, bool> rastered(BeamFanRaster &raster, const BeamFanPainter &fan, const PainterState &state,
                                 QImage::Format format)
{
    QImage target = ground(format);
    QPainter painter(&target);
    painter.setRenderHints(state.hints);
    painter.setTransform(state.transform);
    painter.setOpacity(state.opacity);
    const bool drew = raster.paint(&painter, fan);
    return {target, drew};
}

int differingPixels(const QImage &a, const QImage &b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

TEST(BeamFanRasterTest, drawsWhatTheFillsDrawAtEveryPaintAndAfterANewImage)
{
    struct Fan
    {
        const char *what;
        std::function<QVector<BeamQuad>()> quads;
        bool clipped;
    };
    const Fan fans[] = {
        {"a sectorial fan", sectorialFan, false},
        {"a clipped sectorial fan", sectorialFan, true},
        {"a clipped linear fan", linearFan, true},
    };
    struct Transform
    {
        const char *what;
        QTransform transform;
    };
    const Transform transforms[] = {
        {"unscaled", QTransform()},
        {"scaled and moved by fractions", QTransform::fromTranslate(13.3, -4.6).scale(1.37, 0.81)},
        {"rotated", QTransform().translate(120, 120).rotate(23.0).translate(-120, -110)},
        {"partly off the target", QTransform::fromTranslate(-70.25, 40.5)},
    };
    for (const Fan &fan : fans) {
        for (const Transform &t : transforms) {
            for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                SCOPED_TRACE(std::string(fan.what) + ", " + t.what
                             + (format == QImage::Format_RGB32 ? ", RGB" : ", ARGB"));
                std::unique_ptr<BeamFanPainter> painter(fan.clipped ? new ClippedBeamFanPainter : new BeamFanPainter);
                if (fan.clipped)
                    painter->setLengthFraction(0.8);
                painter->setGeometry(QSize(kSamples, kBeams), fan.quads());
                painter->setImage(dataImage(0, QImage::Format_RGB32));
                ASSERT_TRUE(painter->hasBrushes());
                BeamFanRaster raster;
                const PainterState state{t.transform, {}, 1.0};
                const auto [first, drewFirst] = rastered(raster, *painter, state, format);
                EXPECT_FALSE(drewFirst) << "the first paint of a placement is the fills'";
                EXPECT_EQ(differingPixels(first, ground(format)), 0);
                for (const char *paint : {"the second paint", "the repaint"}) {
                    SCOPED_TRACE(paint);
                    const auto [picture, drew] = rastered(raster, *painter, state, format);
                    EXPECT_TRUE(drew);
                    const QImage expected = filled(*painter, state, format);
                    ASSERT_GT(differingPixels(expected, ground(format)), 1000) << "the fan is on the target";
                    EXPECT_EQ(differingPixels(picture, expected), 0);
                }
                painter->setImage(dataImage(101, QImage::Format_RGB32));
                const auto [next, drew] = rastered(raster, *painter, state, format);
                EXPECT_TRUE(drew);
                EXPECT_EQ(differingPixels(next, filled(*painter, state, format)), 0) << "a new image";
            }
        }
    }
}

TEST(BeamFanRasterTest, leavesToTheFillsWhatItsPictureWouldNotShowAlike)
{
    struct Case
    {
        const char *what;
        PainterState state;
        QImage::Format imageFormat;
    };
    const Case cases[] = {
        {"antialiased edges", {QTransform(), QPainter::Antialiasing, 1.0}, QImage::Format_RGB32},
        {"smoothly scaled textures", {QTransform(), QPainter::SmoothPixmapTransform, 1.0}, QImage::Format_RGB32},
        {"a translucent painter", {QTransform(), {}, 0.5}, QImage::Format_RGB32},
        {"an image with alpha", {QTransform(), {}, 1.0}, QImage::Format_ARGB32},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BeamFanPainter painter;
        painter.setGeometry(QSize(kSamples, kBeams), sectorialFan());
        painter.setImage(dataImage(0, c.imageFormat));
        BeamFanRaster raster;
        const QImage untouched = ground(QImage::Format_RGB32);
        for (int paint = 0; paint < 3; ++paint) {
            const auto [picture, drew] = rastered(raster, painter, c.state, QImage::Format_RGB32);
            EXPECT_FALSE(drew) << "paint " << paint;
            EXPECT_EQ(picture, untouched);
        }

        // The item fills the beams itself there.
        BeamFanItem item;
        item.setGeometry(QSize(kSamples, kBeams), sectorialFan());
        item.setImage(dataImage(0, c.imageFormat));
        QImage target = untouched;
        {
            QPainter onTarget(&target);
            onTarget.setRenderHints(c.state.hints);
            onTarget.setOpacity(c.state.opacity);
            QStyleOptionGraphicsItem option;
            item.paint(&onTarget, &option, nullptr);
        }
        EXPECT_EQ(differingPixels(target, filled(item.fanPainter(), c.state, QImage::Format_RGB32)), 0);
    }
}

TEST(BeamFanRasterTest, theItemsPictureFollowsANewGeometry)
{
    BeamFanItem item(nullptr, new ClippedBeamFanPainter);
    item.setGeometry(QSize(kSamples, kBeams), sectorialFan());
    item.setImage(dataImage(0, QImage::Format_RGB32));
    const PainterState plain{QTransform(), {}, 1.0};
    for (const auto &quads : {sectorialFan(), linearFan()}) {
        item.setGeometry(QSize(kSamples, kBeams), quads);
        // Filled, then found and drawn, then drawn again.
        for (int paint = 0; paint < 3; ++paint) {
            SCOPED_TRACE(paint);
            QImage target = ground(QImage::Format_RGB32);
            {
                QPainter onTarget(&target);
                QStyleOptionGraphicsItem option;
                item.paint(&onTarget, &option, nullptr);
            }
            EXPECT_EQ(differingPixels(target, filled(item.fanPainter(), plain, QImage::Format_RGB32)), 0);
        }
    }
}

} // namespace beamfanrastertest
