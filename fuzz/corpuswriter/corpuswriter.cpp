// Writes the seeds of every fuzz corpus with the project's own writers: the
// XML of trees and entries in each mode, values as their leaves write them,
// curve families in both forms, drag data as the model makes it. Older
// hardware entries are the current form taken back step by step, as the
// upgrade takes them forward. The reproducers of the inflate bomb are made
// here too: compressed curve texts whose length field claims little or the
// limit while their data inflate far beyond it.
//   fuzz_corpus_writer <corpus folder>
#include "corpusseeds.h"
#include "seedwriting.h"

#include "fuzzenvironment.h"

#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    setUpFuzzEnvironment();
    corpuswriter::setCorpusFolder(QString::fromLocal8Bit(argv[1]));
    corpuswriter::writeSubtreeSeeds();
    corpuswriter::writeSnapshotSeeds();
    corpuswriter::writeSnapshotProbeSeeds();
    corpuswriter::writeInspectionSeeds();
    corpuswriter::writeHardwareEntrySeeds();
    corpuswriter::writeLeafSetterSeeds();
    corpuswriter::writeCurveSeeds();
    corpuswriter::writePointPairRecordSeeds();
    corpuswriter::writePreferencesSeeds();
    corpuswriter::writeProductProfileSeeds();
    corpuswriter::writeDragDataSeeds();
    corpuswriter::writeFrameStoreSeeds();
    corpuswriter::writeFrameRecordSeeds();
    corpuswriter::writeAScanFrameSamplesSeeds();
    corpuswriter::writeBeamTopBandSeeds();
    corpuswriter::writeBeamGridSeeds();
    corpuswriter::writeBoxStatisticsSeeds();
    corpuswriter::writeGateLineSeeds();
    corpuswriter::writeFrameRangeExportSeeds();
    corpuswriter::writeReferenceAScanSeeds();
    corpuswriter::writeDocumentFileSeeds();
    corpuswriter::writeCivaLawSeeds();
    corpuswriter::writeProbeWedgeFileSeeds();
    corpuswriter::writeInstanceMessageSeeds();
    corpuswriter::writeLayerXmlSeeds();
    corpuswriter::writeXmlDocSeeds();
    corpuswriter::writePaletteFileSeeds();
    corpuswriter::writeXmlShapeSeeds();
    corpuswriter::writeLayoutXmlSeeds();
    corpuswriter::writeLayoutItemFrameSeeds();
    corpuswriter::writePanePayloadSeeds();
    corpuswriter::writeAvailableMemorySeeds();
    corpuswriter::writeFocalLawDelaysSeeds();
    corpuswriter::writeTfmFrameSeeds();
    corpuswriter::writeTfmResultRecordSeeds();
    corpuswriter::writeTfmGainTableSeeds();
    corpuswriter::writeLawSetupSeeds();
    return 0;
}
