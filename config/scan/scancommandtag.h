#pragma once

// The command tags of a scan's actions, the numbers that the parameter
// editor and the scan's handlers tell the actions apart by.
namespace ScanCommandTag {
enum Tag : int {
    // The action node built over the imported node base.
    CommandNodeA = 11,
    ConvertDacToTcg = 20,
    ConvertTcgToDac = 21,
    ImportSequence = 119,
    ClearSequence = 120,
    // Loads an ESBT law file into the scan.
    LoadEsbtFile = 122,
};
} // namespace ScanCommandTag
