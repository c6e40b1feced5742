#pragma once

#include "views/scene/sceneoverlaykeys.h"

#include <QGraphicsItemGroup>

class BeamLabelPlacer;

// The beam labels of the graphics-scene view's circular ruler: a group of
// scene labels, one chain, at the ruler's radius along the scan's beams
// (see BeamLabelPlacer), in the theme's background colour. The view
// rebuilds it whenever the radius, its circularRuler option or the scan
// changes; while the option is off, or the radius is 0, the group is empty.
class BeamLabelGroup : public QGraphicsItemGroup
{
public:
    explicit BeamLabelGroup(QGraphicsItem *parent = nullptr);
    ~BeamLabelGroup() override;

    void setKeys(const SceneOverlayKeys &keys) { m_keys = keys; }
    const SceneOverlayKeys &keys() const { return m_keys; }
    void setRulerRadius(double radius) { m_rulerRadius = radius; }
    double rulerRadius() const { return m_rulerRadius; }

    // Deletes the labels and makes the new ones; returns 0.
    int rebuildOverlayLineItems();

private:
    // Fills the placer from the tree; false when the labels are off or the
    // view or scan cannot be found. Under the parameter lock.
    bool readPlacer(BeamLabelPlacer &placer, QColor &colour) const;

    SceneOverlayKeys m_keys;
    double m_rulerRadius = 0.0;
};
