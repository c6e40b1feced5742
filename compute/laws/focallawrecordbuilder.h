#pragma once

#include "config/scan/lawrecordbuilder.h" // base class

// The law records of a scan from its beam records: the delays of the
// beams' laws through FocalLawComputer, with the probe pair's velocities
// and delay corrections, or the delays of imported laws copied onto the
// beams. Each half's shift is the side's reference delay, its used
// elements and first element follow the active flags, and it holds one
// delay per element of the side's probe (0 for one that does not take
// part). A law whose delays cannot be formed throws std::runtime_error
// naming the law; nothing is appended then.
class FocalLawRecordBuilder : public LawRecordBuilder
{
public:
    void buildFromBeamElements(const BeamRecords &beams, const ProbePairRecord &pair, LawRecords &laws) override;
    void buildStandard(const BeamRecords &beams, const ProbePairRecord &pair, LawRecords &laws) override;
    void buildFromCustomLaws(const BeamRecords &beams, const LawRecords &imported, const ProbePairRecord &pair,
                             LawRecords &laws) override;
    void buildFromImportedLaws(const BeamRecords &beams, const LawRecords &imported, const ProbePairRecord &pair,
                               LawRecords &laws) override;
};
