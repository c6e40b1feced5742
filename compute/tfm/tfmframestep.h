#pragma once

#include "compute/tfm/tfmimage.h" // returned by value

#include <QtGlobal>

class FrameRecord;
class ReconstructionTable;

// What a TFM job makes of one recorded frame.
struct TfmFrameStep
{
    enum class Outcome {
        reconstructed,
        // The store holds no record under the frame's key.
        missing,
        // The record holds no whole group record of the scan.
        noScanRecord,
        // The scan's group record has another count of A-scans than the
        // table has pairs.
        otherAScanCount,
        // Its A-scans are shorter than the recording window.
        shortAScans,
    };

    Outcome outcome = Outcome::missing;
    // Empty unless reconstructed.
    TfmImage image;
    // For otherAScanCount the A-scans the table needs and those recorded,
    // for shortAScans the samples of an A-scan; 0 otherwise.
    quint64 needed = 0;
    quint64 recorded = 0;
};

// The image of the scan's group record in the frame (group number =
// scanIndex), its A-scan c taken as pair column c of the table, through
// reconstructFrame. The record's sizes come from the file: a record that
// holds no whole group record of the scan, another number of A-scans than
// the table's columns, or fewer than windowSamples samples an A-scan, is
// not reconstructed, and the step says why, with the counts that differ.
TfmFrameStep reconstructRecordedFrame(const ReconstructionTable &table, const FrameRecord &record, quint32 scanIndex,
                                      quint32 windowSamples);
