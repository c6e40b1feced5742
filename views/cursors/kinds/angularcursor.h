#pragma once

#include "param/enums/layerkind.h"     // the kinds
#include "views/cursors/hviewcursor.h" // base class

#include <QVector>

#include <memory>

class PointWatcher;

// The cursor of the sectorial views: one focal law and one position along
// its sound path. It draws the law's whole beam, the arc of equal path
// across the laws and a square on its point. Once a view has been extracted
// from it (its layer is referenced), the beam is dashed, the arc goes, and
// the gates of the extracted views are drawn along the beam in their
// colours. Its axes are always the focal-law and the metal-path axis; pixel
// 0 is its point, 1 and 2 the start and the end of the beam.
class AngularCursor : public HViewCursor
{
    Q_OBJECT

public:
    static constexpr int kind = AngularLayerKind;
    // The arc takes every E-th law, E = int(laws / arcLawsPerStep +
    // arcStepRounding), once the scan has arcFullLawLimit laws or more;
    // below that every law.
    static constexpr double arcLawsPerStep = 50.0;
    static constexpr double arcStepRounding = 0.5;
    static constexpr int arcFullLawLimit = 100;
    // Both hit areas drag the point to the mouse.
    static constexpr int pointPriority = 11;
    // The extracted views' gates are drawn half opaque over the beam.
    static constexpr double gateOpacity = 0.6;

    AngularCursor(int layerId, HView *view);
    ~AngularCursor() override;

    // Installs the creator of kind 3 in the cursor managers' table; the
    // cursor takes no axes from the manager.
    static void registerKind();

    const QVector<QPoint> &arcPoints() const { return m_arcPoints; }
    // The extracted look: a view of the file takes the layer as its source.
    bool isExtractedLook() const { return m_extractedLook; }
    // The laws the arc takes among the count of laws, in order.
    static QVector<int> arcLaws(int lawCount);

    // The cursor keeps its own axes, taking the view's second and third
    // options only.
    void setCursorsAxes(const AxisPair &axes) override;
    // A keyboard step moves by one law, whichever side it came from.
    void step(int steps, int side) override;
    // Under the parameter lock: the look, the pixels of the point and the
    // beam's ends, the arc in the normal look, and the hit areas (the band
    // around the beam and the square on the point); the view repaints when
    // they changed. A point off the data is logged and still drawn.
    void prepare() override;
    void draw(QPainter *painter) override;

public slots:
    // Places a cursor that has no position yet, then makes its labels.
    void onDisplayChanged() override;
    // A watched member changed: the view repaints.
    void onWatchedChanged();

private:
    // On the scan's middle law, at the centring fraction of its path.
    void placeAtDefault();
    // The gates of the views extracted from the cursor, each along the beam
    // in its colour; the watcher follows their colours and indexes.
    void drawExtractedGates(QPainter *painter, int lineWidth);

    QVector<QPoint> m_arcPoints;
    bool m_extractedLook = false;
    std::unique_ptr<PointWatcher> m_changeWatcher;
};
