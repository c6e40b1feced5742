#pragma once

#include <QVector>

// What the layout catalogue matches layouts against: a description of the
// scans of an open file, or the scans a layout needs (of which only the scan
// count and the kinds are set). The kinds are held one per scan, however
// many scans a file or a layout has.
struct FileScanSignature
{
    enum Kind : int {
        OneScan = 0,
        // Several scans, or none.
        SeveralScans = 1,
        // No usable description: nothing is offered for it, and it fits no file.
        Unusable = 2
    };

    int kind = Unusable;
    // Set by the builder of a file's signature.
    bool valid = false;
    // The encoder setup is the two-axis one.
    bool twoAxis = false;
    int scanCount = 0;
    bool acquisitionData = false;
    // Some scan's reference value is zero (scanhaszeroreference.h).
    bool zeroReference = false;
    int encoderSetup = 0;
    // The scan-kind codes, in scan order.
    QVector<int> scanKinds;
};
