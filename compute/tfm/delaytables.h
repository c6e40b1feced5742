#pragma once

#include "compute/tfm/delaytable.h"          // returned by value
#include "compute/tfm/reconstructiontable.h" // returned by value

#include <QVector>

#include <atomic>
#include <vector>

class PathDelayModel;
class TfmElementSet;
class TfmSetup;

// The delay and reconstruction tables of a TFM set-up. A cancel flag (may be
// null) may be set from another thread; it is read between pair groups and
// between models, and what a cancelled call returns is not to be used.

// Lowers the columns of every pair group of the elements' active pairs
// (buildTransmitReceivePairs) by its transmitter's offset: the sample at
// which that transmitter's recording opens, so that a delay becomes an index
// into the recorded A-scan. The offsets are one per element in list order,
// as the scan's window openings come, inactive elements among them. An entry
// that was already negative (no path) stays as it was, and the results are
// held to the 16-bit range. Throws std::invalid_argument for fewer offsets
// than elements, or a table whose columns are not the pairs.
void subtractGroupOffsets(const QVector<int> &groupOffsets, const TfmElementSet &elements, DelayTable &table,
                          const std::atomic<bool> *cancel);

// The model's delays at every grid point of the set-up's box over its active
// pairs, lowered by the set-up's group offsets. Throws std::invalid_argument
// for a model that has no delay tables.
DelayTable delayTableForModel(const PathDelayModel &model, const TfmSetup &setup, const std::atomic<bool> *cancel);

// delayTableForModel of every model of the set-up in order; once the flag is
// set after a model, no further model is worked on.
std::vector<DelayTable> computeDelayTables(const TfmSetup &setup, const std::atomic<bool> *cancel);

// A reconstruction table per model of the set-up, in order: the box's rows
// and columns, the model's delay table and the model's pair list. Throws
// std::invalid_argument when a model has no pair list.
std::vector<ReconstructionTable> buildReconstructionTables(const TfmSetup &setup, const std::atomic<bool> *cancel);
