#pragma once

#include <QVector>

// What the law computations take of a scan's two probes, filled by
// ScanConfig::fillProbePairRecord; the caller creates the record, whose
// correction list starts empty and whose dual-array flag starts false.
struct ProbePairRecord
{
    bool rxHasWedge = false;
    bool txHasWedge = false;
    // The scan's sound velocity in the part.
    double velocity = 0.0;
    // The sound velocity of each probe's wedge; 0 without a wedge.
    double rxWedgeValue = 0.0;
    double txWedgeValue = 0.0;
    // The delay correction of every beam; the extended scan structures fill
    // it from their wedge-delay calibration.
    QVector<double> auxiliaryList;
    bool isTfmScan = false;
    // Whether the two probes fire as a dual array; set by the extended scan
    // structures.
    bool dualArray = false;
};
