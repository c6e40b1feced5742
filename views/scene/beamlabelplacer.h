#pragma once

#include "views/scene/beamlabelplace.h"

#include "support/profilesegment.h" // the profile is held by value

#include <QVector>

#include <functional>

// Where the circular ruler writes its beam labels: at the ruler's radius
// along every labelled beam (x and depth interpolated between the beam's
// near and far points). Scans of beams by number (kinds 1, 4 and 6) label
// every fifth beam with its number, or mark only the last beam when they
// have 4 beams or fewer; scans over a range of beam values (kind 0, such as
// an angle range) label every multiple of 5 of the value with the value and
// its unit suffix. Other kinds, a radius of 0, no beams or a first beam of
// no length give no label.
class BeamLabelPlacer
{
public:
    // The label sits at t = radiusFactor x radius / L + offset along every
    // beam, L being the first beam's length.
    static constexpr double radiusFactor = 1.0;
    static constexpr double offset = 0.0;
    static constexpr int labelPitch = 5;
    static constexpr int fewBeams = 4;
    // The unit suffix of the labels of a kind-0 scan: its beam values are
    // angles in degrees.
    static const QString &valueSuffix();

    int scanKind = -1;
    // The beams the scan groups (kinds 1 and 6); kind 4 counts the profile.
    int groupCount = 0;
    BeamProfile profile;
    // A kind-0 scan's first and last beam value, and the beam of a value.
    double firstValue = 0.0;
    double lastValue = 0.0;
    std::function<int(double)> beamOfValue;
    double rulerRadius = 0.0;

    QVector<BeamLabelPlace> places() const;

private:
    QPointF placeOn(int beam, double t) const;
    QVector<BeamLabelPlace> numberedPlaces(double t) const;
    QVector<BeamLabelPlace> valuePlaces(double t) const;
};
