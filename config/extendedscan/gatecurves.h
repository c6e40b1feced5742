#pragma once

#include "config/extendedscan/beamgeometry.h" // the lists taken and returned

#include <QVector>

class ExtendedScanContext;

// The points where the calibration gates cross the beams of a scan, and the
// samples of those points. Each takes the lists by value and returns a new
// one; none takes the parameter lock, but rangeFromScanB reads the part's
// radius through the scan, which does.

// Points at the same fraction of every beam: the fraction of the first beam
// at which the sound path from the origin reaches the position. Empty when
// the position lies before the origin or past the first beam's end.
GatePoints rangeFromScanA(const ExtendedScanContext &scan, BeamSegments segments, double origin, double position);
// Points at a depth below the outer surface of the scan's curved part: each
// beam is cut where it crosses that depth along its own direction.
GatePoints rangeFromScanB(const ExtendedScanContext &scan, BeamSegments segments, double depth);
// Points where the beams cross the depth; a beam that does not reach it
// gives none.
GatePoints rangeFromScanC(const ExtendedScanContext &scan, BeamSegments segments, double depth);
// As rangeFromScanC, but a beam that does not reach the depth gives its end
// nearer to where its extended line crosses it.
GatePoints rangeFromScanD(const ExtendedScanContext &scan, BeamSegments segments, double depth);

// The sample of every point on its beam, n samples a beam: -1 for the point
// (0, 0) and for a beam of no length, at most n - 1.
QVector<int> sampleListFromScan(const ExtendedScanContext &scan, BeamSegments segments, GatePoints points, int n);
