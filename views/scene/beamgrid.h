#pragma once

#include "views/scene/samplepointgrid.h" // base class

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QScopedPointer>
#include <QVector>

class BeamGridPrivate;

// The sample positions of a sectorial view's beams in the scene plane (x
// across, z down; y is ignored) and the strips between neighbouring beams,
// by which a scene point is traced to the nearest sample. The strips follow
// every setSize and setPoints. A grid whose point count is not columns x
// rows has no strips: indexAt answers -1 and beamLine an empty line.
class BeamGrid : public SamplePointGrid
{
public:
    // Where along beam i a point counts as lying beyond its last sample:
    // above this share of the beam's length indexAt answers that sample.
    static constexpr double endThreshold = 1.0;

    BeamGrid();
    BeamGrid(const BeamGrid &other);
    BeamGrid &operator=(const BeamGrid &other);
    ~BeamGrid() override;

    void setSize(int columns, int rows) override;
    void setPoints(const QVector<QVector3D> &points) override;

    // (min x, min z, extent x, extent z); (0, 0, 0, 0) without points.
    QRectF boundingRect() const;
    // From the beam's first sample to its last, as scene points; an empty
    // line for a beam the grid does not hold.
    QLineF beamLine(int beam) const;
    // Strip i lies between beam i and beam i + 1.
    QVector<QPolygonF> strips() const;
    // The first strip holding the point's (x, z), -1 for none.
    int stripAt(const QVector3D &point) const;
    // The data index (beam x columns + sample) of the sample of the strip's
    // first beam nearest to the point; -1 outside every strip.
    int indexAt(const QVector3D &point) const;

private:
    void updateStrips() const;

    QScopedPointer<BeamGridPrivate> d;
};
