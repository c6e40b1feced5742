#pragma once

#include "config/scan/lawrecordbuilder.h"

#include <functional>
#include <stdexcept>

// A law computation that gives one law record per beam, the record's value
// telling which build made it; it keeps what it was given and can fail.
class FixedLawBuilder : public LawRecordBuilder
{
public:
    enum Build {
        None,
        FromBeamElements,
        Standard,
        FromCustomLaws,
        FromImportedLaws
    };

    void buildFromBeamElements(const BeamRecords &beams, const ProbePairRecord &, LawRecords &laws) override
    {
        build(FromBeamElements, beams, LawRecords(), laws);
    }
    void buildStandard(const BeamRecords &beams, const ProbePairRecord &, LawRecords &laws) override
    {
        build(Standard, beams, LawRecords(), laws);
    }
    void buildFromCustomLaws(const BeamRecords &beams, const LawRecords &imported, const ProbePairRecord &,
                             LawRecords &laws) override
    {
        build(FromCustomLaws, beams, imported, laws);
    }
    void buildFromImportedLaws(const BeamRecords &beams, const LawRecords &imported, const ProbePairRecord &,
                               LawRecords &laws) override
    {
        build(FromImportedLaws, beams, imported, laws);
    }

    Build last = None;
    int beamCount = -1;
    LawRecords imported;
    bool fails = false;
    // Fills the record of beam i, when set.
    std::function<void(int, LawRecord &)> shape;

private:
    void build(Build kind, const BeamRecords &beams, const LawRecords &given, LawRecords &laws)
    {
        last = kind;
        beamCount = beams.size();
        imported = given;
        if (fails)
            throw std::runtime_error("the laws do not converge");
        for (int i = 0; i < beams.size(); ++i) {
            LawRecord record;
            record.value = kind;
            if (shape)
                shape(i, record);
            laws.append(record);
        }
    }
};

// Installs the builder for the scope; the closing brace puts back the one
// installed before.
class ScopedLawRecordBuilder
{
public:
    explicit ScopedLawRecordBuilder(LawRecordBuilder *builder)
        : m_before(LawRecordBuilder::installed())
    {
        LawRecordBuilder::install(builder);
    }
    ~ScopedLawRecordBuilder() { LawRecordBuilder::install(m_before); }
    ScopedLawRecordBuilder(const ScopedLawRecordBuilder &) = delete;
    ScopedLawRecordBuilder &operator=(const ScopedLawRecordBuilder &) = delete;

private:
    LawRecordBuilder *m_before;
};
