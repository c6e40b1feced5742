// The seeds of the subtree target, made from one mixed tree: the tree in
// every mode, then each edit of its document that a reader must take or
// refuse, one section of the document a seed.
#pragma once

#include "param/core/paramfwd.h"

#include <QByteArray>
#include <QString>

namespace corpuswriter {

// The target rejects the transaction of an input of odd length: a seed to be
// committed gets an even length.
enum TreeSeedReading {
    Either,
    Committed
};

// Writes each section of the document that no earlier seed holds as it
// stands, named after the seed and the section.
void writeTreeSeed(const QString &name, const QByteArray &bytes, TreeSeedReading reading = Either);

// Older forms of the tree, which their upgrades take forward.
void writeViewOptionsVersionSeeds(const QByteArray &current);
void writeHalvedThresholdsSeed(const QByteArray &current);
void writeOlderWedgePositionSeed(const QByteArray &current);
void writeOlderScanSeeds(const QByteArray &current);
void writeOlderReferenceAScanSeed(const QByteArray &current);
void writeLawBlobSeeds(hmi::param::Param *tree);
void writeOlderChoiceSeeds(const QByteArray &current);
void writeFilterSelectionSeeds(const QByteArray &current);
void writeOlderProbeSeeds(hmi::param::Param *tree);
// A probe's keyed table, its wedges under other keys, and a probe without one.
void writeWedgeListAndKeyedTableSeeds(hmi::param::Param *tree);

// Documents a reader refuses in part or whole.
void writeBeamIndexPastScanSeed(hmi::param::Param *tree, const QByteArray &current);
void writeGrownListsSeed(const QByteArray &current);
void writeMovedReferencesSeed(const QByteArray &current);
void writeAutomaticReferencesSeed(const QByteArray &current);
void writeNoElementOnSeed(const QByteArray &current);
void writeCutShortSeed(const QByteArray &current);
// A DAC tolerance list of many entries beside probes of modes and second
// elements that their kinds do not take.
void writeToleranceListAndProbeModesSeed(const QByteArray &current);
void writeLayerPointSeeds(const QByteArray &current);

// Values the tree reads in forms of their own.
void writeCalibrationPeaksSeed(hmi::param::Param *tree);
void writeProbeElementStateSeeds(hmi::param::Param *tree);
void writeProcessingCurvesSeed(const QByteArray &current);

} // namespace corpuswriter
