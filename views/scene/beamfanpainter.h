#pragma once

#include "views/scene/beamquad.h"

#include <QBrush>
#include <QImage> // held by value: the brushes' textures share its rows
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QVector>

// Paints a fan of beams: every beam is a quadrilateral whose row of the
// data image (one row of coloured samples per beam) is stretched along the
// beam's centre line as a texture. The geometry gives the data size
// (samples per beam x beams) and the quads; the image must have that size,
// else no brush is made and nothing is painted. Quads with a corner that is
// not a number are refused as a whole, with a warning; a beam whose centre
// line has no length is left empty. Brushes are rebuilt only
// when the geometry or the image changes. The painter keeps its own shared
// copy of the image, so that the owner may replace or rewrite its image
// while the brushes are in use.
class BeamFanPainter
{
public:
    // The part of each beam's length that ClippedBeamFanPainter keeps.
    static constexpr double defaultLengthFraction = 1.0;
    // Where across the beam (from the first side edge) the texture runs.
    static constexpr double centreLineFraction = 0.5;

    BeamFanPainter();
    virtual ~BeamFanPainter();

    BeamFanPainter(const BeamFanPainter &) = delete;
    BeamFanPainter &operator=(const BeamFanPainter &) = delete;

    virtual void setGeometry(const QSize &dataSize, const QVector<BeamQuad> &quads);
    virtual void setImage(const QImage &image);
    virtual bool hasBrushes() const { return !m_brushes.isEmpty(); }
    // The box of every beam corner; empty for no beam.
    virtual QRectF boundingRect() const { return m_bounds; }
    virtual const QList<QBrush> &brushes() const { return m_brushes; }
    virtual const QList<QPainterPath> &paths() const { return m_paths; }
    // The beam's shape: the closed polygon p0, p1, p2, p3.
    virtual QPainterPath beamPath(const BeamQuad &quad) const;

    const QVector<QLineF> &centreLines() const { return m_centreLines; }
    // The painter's copy of the image, in premultiplied ARGB, and whether
    // the image it was given had no alpha channel.
    const QImage &image() const { return m_image; }
    bool isOpaque() const { return m_opaque; }
    // The brushes of the geometry with the rows of another premultiplied
    // ARGB image of the data size as textures; the brushes share its memory.
    QList<QBrush> brushesOver(const QImage &texture) const;
    double lengthFraction() const { return m_lengthFraction; }
    // Takes effect at the next setGeometry; a fraction that is not a
    // number is refused with a warning.
    void setLengthFraction(double fraction);

    static QRectF computeBounds(const QVector<BeamQuad> &quads);

protected:
    double m_lengthFraction = defaultLengthFraction;

private:
    void rebuild();
    bool isConsistent() const;
    void rebuildBrushes();

    QList<QPainterPath> m_paths;
    QVector<QLineF> m_centreLines;
    QList<QBrush> m_brushes;
    QRectF m_bounds;
    QSize m_dataSize;
    QImage m_image;
    bool m_opaque = true;
};
