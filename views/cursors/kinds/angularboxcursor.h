#pragma once

#include "param/enums/layerkind.h"         // the kinds
#include "views/cursors/kinds/boxcursor.h" // base class

#include <QVector>

// The angular box of a sectorial view: an annular sector over a range of
// focal laws and a range of metal path. Its axes are always the focal-law
// and the metal-path axis. Points 0 and 1 lie on the start law, 2 and 3 on
// the end law; 0 and 2 at the near path, 1 and 3 at the far path. The ties
// made on registration keep that shape, so that moves set points 0 and 3
// only. The two sides along the beams are straight, the two at constant
// path follow the beam of every law in between.
class AngularBoxCursor : public BoxCursor
{
    Q_OBJECT

public:
    static constexpr int kind = AngularBoxLayerKind;
    // Where a new box starts and ends along the scan's metal path, as
    // fractions of its range.
    static constexpr double nearPathFraction = 0.25;
    static constexpr double farPathFraction = 0.75;
    // The hit areas: the sector, and the handle on point 3.
    enum HitPriority : int {
        sectorPriority = 2,
        handlePriority = 10
    };

    AngularBoxCursor(int layerId, HView *view);

    // Installs the creator of kind 7 in the cursor managers' table; the
    // box takes no axes from the manager.
    static void registerKind();

    // The pixel polylines of the arcs at the near and the far path: each
    // repeats its first corner, then holds one pixel per law of the box.
    const QVector<QPoint> &firstArc() const { return m_firstArc; }
    const QVector<QPoint> &secondArc() const { return m_secondArc; }

    // Follows the view's links, then snaps the layer to the data and ties
    // the corners: 0 follows the path of 2 and the law of 1, 1 the path of
    // 3, 2 the law of 3, and all four share their amplitude. A tie that fails is logged as a warning and
    // the box goes on with the ties made so far.
    void attach(HViewCursorManager &manager) override;
    // The box keeps its own axes, taking the view's second and third
    // options only.
    void setCursorsAxes(const AxisPair &axes) override;
    // Under the parameter lock, for a placed box: the corners' pixels, the
    // arcs and the hit areas; the view repaints when they changed.
    void prepare() override;
    void draw(QPainter *painter) override;
    // A box is neither placed at a pixel nor moved by the wheel: both only
    // log.
    void placeAt(int x, int y) override;
    void wheelStep(bool forward, int delta, int orientation) override;

public slots:
    // Places a box that has no position yet across every law of the scan,
    // between the near and the far path.
    void onDisplayChanged() override;

private:
    // Fills the arc from the corner's pixel and its sample on each law up
    // to the end law; empty when the end law lies before the start law.
    void buildArc(QVector<QPoint> &arc, const QPoint &corner, int startLaw, int endLaw, int sample) const;

    QVector<QPoint> m_firstArc;
    QVector<QPoint> m_secondArc;
};
