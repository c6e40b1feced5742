// The writers of the seeds, one a target or a family of targets. They run in
// the order corpuswriter.cpp gives: some read the seeds of writers before
// them.
#pragma once

#include <QString>

namespace corpuswriter {

// The parameter tree's readers: subtrees, snapshot roots and saved files,
// hardware entries, leaves' setters, curves, the preferences.
void writeSubtreeSeeds();
void writeSnapshotSeeds();
// The configuration's probe with its keyed table and its wedges as stored.
void writeSnapshotProbeSeeds();
void writeInspectionSeeds();
void writeHardwareEntrySeeds();
void writeLeafSetterSeeds();
void writeCurveSeeds();
void writePointPairRecordSeeds();
void writePreferencesSeeds();
void writeProductProfileSeeds();
void writeDragDataSeeds();

// The recorded data: containers, frame records and the stages that decode
// them.
void writeFrameStoreSeeds();
void writeFrameRecordSeeds();
void writeAScanFrameSamplesSeeds();
void writeBeamTopBandSeeds();
void writeBeamGridSeeds();
void writeBoxStatisticsSeeds();
void writeGateLineSeeds();
// Frame records behind the settings of a frame-range export, and the files
// such exports write, read back as reference A-scans.
void writeFrameRangeExportSeeds();
void writeReferenceAScanSeeds();

// Configuration and data files as the file node opens them; the older data
// files are written into the scratch folder and seeded for the target.
void writeDocumentFileSeeds();
void writeOlderDataFileSeeds(const QString &target, const QString &folder);

void writeCivaLawSeeds();
// Probe and wedge files as the editors' save functions write them.
void writeProbeWedgeFileSeeds();
void writeInstanceMessageSeeds();

// Layers, XML documents and layouts.
void writeLayerXmlSeeds();
void writeXmlDocSeeds();
void writePaletteFileSeeds();
void writeXmlShapeSeeds();
void writeLayoutXmlSeeds();
void writeLayoutItemFrameSeeds();
void writePanePayloadSeeds();

void writeAvailableMemorySeeds();

// Focal laws and the TFM.
void writeFocalLawDelaysSeeds();
void writeTfmFrameSeeds();
void writeTfmResultRecordSeeds();
void writeTfmGainTableSeeds();
void writeLawSetupSeeds();

} // namespace corpuswriter
