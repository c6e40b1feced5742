#pragma once

#include <QList>
#include <QVariant>

// What the law computations take of a scan's two probes: whether each has a
// wedge and that wedge's sound velocity (0 without a wedge), the scan's
// sound velocity and whether the scan is a TFM scan. The caller creates the
// record; ScanConfig::fillProbePairRecord fills all but the auxiliary list
// and the last flag, which the caller sets.
struct ProbePairRecord
{
    bool rxHasWedge = false;
    bool txHasWedge = false;
    double velocity = 0.0;
    double rxWedgeValue = 0.0;
    double txWedgeValue = 0.0;
    QList<QVariant> auxiliaryList;
    bool isTfmScan = false;
    bool secondFlag = false;
};
