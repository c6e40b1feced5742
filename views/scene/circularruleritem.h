#pragma once

#include "views/scene/sceneoverlaykeys.h"

#include <QGraphicsObject>

class BeamLabelGroup;
class ChangeFlagLeaf;

// The circular ruler of the sectorial view, its option "circularRuler": the
// beam labels just beyond the ends of the beams. The view gives it the
// scale (scene units per viewport pixel) whenever it re-centres, so that
// the labels keep their distance in pixels at every zoom; a scale of 0
// draws no ruler. It rebuilds when the option, the scan's beam geometry or
// the colour theme the labels are drawn in changes, and tells rulerChanged after every rebuild, since the view's
// scene bounds hold its labels. GUI thread only.
class CircularRulerItem : public QGraphicsObject
{
    Q_OBJECT

public:
    // The labels start this many viewport pixels beyond the end of the
    // first beam.
    static constexpr double labelGapPixels = 8.0;

    explicit CircularRulerItem(QGraphicsItem *parent = nullptr);
    ~CircularRulerItem() override;

    // Watches the view's option, the scan's geometry and the colour theme
    // (nothing for a view node of another type), then rebuilds.
    void bind(const QString &fileKey, const QString &scanKey, const QString &viewKey);
    void setScale(double scale);
    double scale() const { return m_scale; }
    // Where along the beams the labels stand, as BeamLabelGroup takes it:
    // the first beam's length plus the gap at the scale; 0 at scale 0 or
    // without beams. Takes the parameter lock.
    double rulerRadius() const;
    int labelCount() const;

    // The box of the labels' positions; empty without labels.
    QRectF boundingRect() const override;
    // The labels draw themselves.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void rulerChanged();

public slots:
    void rebuild();

private:
    BeamLabelGroup *m_ptrLabels;
    ChangeFlagLeaf *m_ptrTrigger;
    SceneOverlayKeys m_keys;
    double m_scale = 0.0;
};
