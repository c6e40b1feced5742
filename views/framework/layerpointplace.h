#pragma once

#include <QtGlobal>

class CursorMeasurements;

// Where a layer point lies in the data, as the position-to-pixel strategies
// read it: each member read once from the point, under the parameter lock,
// by the view before it converts the point.
struct LayerPointPlace
{
    // The coordinate triple; the strategies use the first and the third.
    double first = 0.0;
    double second = 0.0;
    double third = 0.0;
    // The frame (scan position) or beam line of the point.
    qint32 lineIndex = 0;
    // The sample along the line; counts as 0 while the flag is clear.
    qint32 sampleIndex = 0;
    bool sampleIndexSet = false;
    // The beam whose angle applies.
    qint32 beamIndex = 0;
    // The point's amplitude, in percent of the full scale.
    double level = 0.0;
    // Added to the first coordinate.
    double offset = 0.0;
    // The point's position on the scan axis.
    double scanPosition = 0.0;

    qint32 sampleOrZero() const { return sampleIndexSet ? sampleIndex : 0; }

    // The place of a cursor point, each member read through its reading and
    // so brought up to date first: the data coordinates, the index step as
    // the line, the sample and beam indexes with the point's on-data flag,
    // the amplitude, the index position as the offset of the first
    // coordinate and the scan position. Takes the parameter lock.
    static LayerPointPlace of(const CursorMeasurements &point);
};
