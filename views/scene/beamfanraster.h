#pragma once

#include <QImage> // the fan's picture, held by value
#include <QRect>
#include <QSize>
#include <QTransform>

#include <vector>

class BeamFanPainter;
class QPainter;

// A beam fan's picture on a raster device, pixel for pixel what the fan's
// textured fills draw there. Once per geometry, device size and transform
// the fan is filled with textures whose texels hold their own indexes,
// which gives for every covered pixel the texel that Qt's fill takes for
// it; each new image then fills the picture by those indexes, and an
// unchanged image repaints the picture as it is. The texels are found at
// the second paint of a placement, the first is left to the fills, so that
// the steps of a zoom cost no more than fills. Only where that equality
// holds: a raster engine at device pixel ratio 1, no antialiasing and no
// smooth texture scaling, full opacity and an image without alpha; elsewhere
// the caller fills the beams itself.
class BeamFanRaster
{
public:
    // Draws the fan and returns true, or returns false and draws nothing
    // when the painter's state is one that the picture does not reproduce.
    bool paint(QPainter *painter, const BeamFanPainter &fan);
    // The next paint finds its texels again: the beams' shapes or
    // textures' directions changed.
    void invalidate();

private:
    // Where and how the fan lands on the device.
    struct Placement
    {
        QTransform transform;
        QSize deviceSize;
        QSize dataSize;
        QPoint brushOrigin;

        bool operator==(const Placement &other) const;
    };
    // Pixels start to end - 1 of row y.
    struct Run
    {
        int y;
        int start;
        int end;
    };

    void findTexels(const QPainter &painter, const BeamFanPainter &fan);
    void fillPicture(const QImage &image);

    // The placement of the last paint, and whether it was painted before
    // (the texels are found at its second paint) and its texels are found.
    Placement m_placement;
    bool m_placedOnce = false;
    bool m_texelsFound = false;
    // The device's pixels as far as the fan reaches: in the pixels that a
    // beam covers, opaque, the texel (row times the data width plus the
    // sample) that the fill shows there; elsewhere transparent.
    QImage m_texels;
    std::vector<Run> m_runs;
    QImage m_picture;
    // The box of the device that the fan may cover.
    QRect m_covered;
    // The image that the picture shows; 0 before the first.
    qint64 m_pictureKey = 0;
};
