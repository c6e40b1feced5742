// The marker images at the edges of a painter's device, pixel by pixel,
// centred with truncating division, also on devices smaller than a marker.
#include "views/framework/overlayicons.h"

#include <QImage>
#include <QPainter>

#include <functional>

namespace {

constexpr QRgb markerGround = 0xFF405060;

struct Placement
{
    OverlayMarker marker;
    std::function<QPoint(QSize device, QSize marker)> at;
};

// Every device pixel shows the marker pixel under it where that is opaque, the
// ground elsewhere (the markers are opaque ink on a transparent ground).
int wrongMarkerPixels(const QImage &device, const QList<Placement> &placements)
{
    int wrong = 0;
    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x) {
            QRgb expected = markerGround;
            for (const Placement &p : placements) {
                const QImage &marker = overlayMarkerImage(p.marker);
                const QPoint local = QPoint(x, y) - p.at(device.size(), marker.size());
                if (marker.rect().contains(local) && qAlpha(marker.pixel(local)) == 255)
                    expected = marker.pixel(local);
            }
            wrong += device.pixel(x, y) != expected;
        }
    }
    return wrong;
}

TEST(OverlayIconsTest, markersAreDrawnCentredAtTheEdgesAndCutWhenWiderThanTheDevice)
{
    for (const OverlayMarker m :
         {OverlayMarker::Top, OverlayMarker::Bottom, OverlayMarker::Left, OverlayMarker::Right}) {
        const QImage &marker = overlayMarkerImage(m);
        ASSERT_FALSE(marker.isNull()) << int(m);
        EXPECT_EQ(qAlpha(marker.pixel(marker.width() / 2, marker.height() / 2)), 255) << int(m);
    }
    const int margin = int(overlayMarkerMargin);
    const QList<Placement> topAndBottom = {
        {OverlayMarker::Top, [margin](QSize d, QSize m) { return QPoint((d.width() - m.width()) / 2, margin); }},
        {OverlayMarker::Bottom,
         [](QSize d, QSize m) {
             return QPoint((d.width() - m.width()) / 2, d.height() - m.height() - overlayMarkerEdgeGap);
         }},
    };
    const QList<Placement> sides = {
        {OverlayMarker::Left, [margin](QSize d, QSize m) { return QPoint(margin, (d.height() - m.height()) / 2); }},
        {OverlayMarker::Right,
         [](QSize d, QSize m) {
             return QPoint(d.width() - m.width() - overlayMarkerEdgeGap, (d.height() - m.height()) / 2);
         }},
    };
    struct Case
    {
        QSize device;
        bool sides;
    };
    // The odd sizes are narrower (or lower) than a marker: an odd and an
    // even overhang.
    const Case cases[] = {{{40, 30}, false}, {{41, 31}, false}, {{8, 30}, false}, {{7, 30}, false},
                          {{40, 30}, true},  {{41, 31}, true},  {{30, 8}, true},  {{30, 7}, true}};
    for (const Case &c : cases) {
        QImage device(c.device, QImage::Format_RGB32);
        device.fill(markerGround);
        {
            QPainter painter(&device);
            c.sides ? drawSideOverlayIcons(&painter) : drawOverlayIcons(&painter);
        }
        EXPECT_EQ(wrongMarkerPixels(device, c.sides ? sides : topAndBottom), 0)
            << c.device.width() << 'x' << c.device.height() << (c.sides ? " sides" : " top and bottom");
    }
    drawOverlayIcons(nullptr);
    QPainter inactive;
    drawSideOverlayIcons(&inactive);
}

} // namespace
