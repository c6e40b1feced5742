#pragma once

#include "config/scan/beamrecord.h" // BeamRecords
#include "config/scan/lawrecord.h"  // LawRecords

struct ProbePairRecord;

// The law computation that turns a scan's beam records into the element
// laws the acquisition takes, one law record per beam record. The
// computations install one for the whole process; until one is installed a
// scan's law records cannot be computed.
class LawRecordBuilder
{
public:
    virtual ~LawRecordBuilder();

    // Each appends one record per beam to laws. From the elements each
    // beam fires and receives (TFM and FMC scans); from the beams' paths;
    // from the laws of a custom law file or of another imported file, one
    // per beam.
    virtual void buildFromBeamElements(const BeamRecords &beams, const ProbePairRecord &pair, LawRecords &laws) = 0;
    virtual void buildStandard(const BeamRecords &beams, const ProbePairRecord &pair, LawRecords &laws) = 0;
    virtual void buildFromCustomLaws(const BeamRecords &beams, const LawRecords &imported, const ProbePairRecord &pair,
                                     LawRecords &laws) = 0;
    virtual void buildFromImportedLaws(const BeamRecords &beams, const LawRecords &imported,
                                       const ProbePairRecord &pair, LawRecords &laws) = 0;

    // Not owned; null uninstalls. The installed one, or null.
    static void install(LawRecordBuilder *builder);
    static LawRecordBuilder *installed();
};
