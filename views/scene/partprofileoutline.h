#pragma once

#include "views/scene/overlayarc.h"
#include "views/scene/weldoutlineshape.h"

#include <QLineF>
#include <QVector>

// The lines and arcs of the part-profile overlay: the part's surface line
// at the top of every leg of the sound path and at the bottom of the last,
// and in each leg the outline of the weld about its centre, legs
// alternately upright and mirrored top to bottom; a reversed weld is
// mirrored left to right. Depths run down from 0 in steps of the thickness.
class PartProfileOutline
{
public:
    // Arcs are in sixteenths of a degree; bevel angles are in degrees.
    static constexpr int arcUnitsPerDegree = 16;
    static constexpr double radiansPerDegree = 0.017453292519943295;

    // The scene rectangle the overlay covers.
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;
    double thickness = 0.0;
    int legs = 1;
    WeldOutlineShape weld;
    // Where the weld's centre lies across the scene, whether it runs
    // backwards there, and whether its centre line is drawn.
    double weldCentre = 0.0;
    bool weldReversed = false;
    bool centreLine = false;

    void build();
    const QVector<QLineF> &lines() const { return m_lines; }
    const QVector<OverlayArc> &arcs() const { return m_arcs; }

private:
    void buildCorner(int corner, double depth, bool mirrored);
    void buildRootFace(int side, double depth, bool mirrored);

    QVector<QLineF> m_lines;
    QVector<OverlayArc> m_arcs;
};
