#pragma once

#include <QImage> // the fan's picture, held by value
#include <QRect>
#include <QSize>
#include <QTransform>
#include <QVector>

class BeamFanPainter;
class QPainter;

// A beam fan's picture on a raster device, pixel for pixel what the fan's
// textured fills draw there. Once per geometry, device size and transform
// the fan is filled with textures whose texels hold their own indexes,
// which gives for every covered pixel the texel that Qt's fill takes for
// it; each new image then fills the picture by those indexes, and an
// unchanged image repaints the picture as it is. Only where that equality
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
    void findTexels(const QTransform &transform, const QSize &size, const QPainter &painter, const BeamFanPainter &fan);
    void fillPicture(const QImage &image);

    bool m_texelsFound = false;
    QTransform m_transform;
    QSize m_deviceSize;
    QSize m_dataSize;
    QPoint m_brushOrigin;
    // Covered pixels of the picture, row after row, and the texel (row
    // times the data width plus the sample) that each shows.
    QVector<qint32> m_pixels;
    QVector<qint32> m_texels;
    QRect m_covered;
    QImage m_picture;
    // The image that the picture shows; 0 before the first.
    qint64 m_pictureKey = 0;
};
