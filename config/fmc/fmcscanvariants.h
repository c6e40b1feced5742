#pragma once

#include "config/fmc/reconstructionstatus.h"     // held by value
#include "config/scan/beamrecordtable.h"         // base class
#include "config/scan/lawrecord.h"               // held by value
#include "config/scan/scanconfig.h"              // the member factories
#include "config/scan/scandependentcountparam.h" // base class
#include "config/tfm/reportingcomputedparam.h"   // base class

#include <memory>

class FmcAcquisitionGroup;
class FmcSampleIndexTable;
class FmcScanParams;

// The FMC scan's variants of three members of the scan structure, made by
// its member factories while the scan structure is built; the FMC
// structure hands them its own members once it has built them (attach).

// The beam records of an FMC scan: one per transmitting element of the
// acquisition set-up, its element vectors (one entry per element of the
// transmitting probe) using the element that transmits and the elements
// that receive with it, and each side's aperture point, the mean of the
// centres of the elements it uses, in pointT (directionRays set once it is
// placed). The status tells why there are none. The records are the
// variant's own: the scan structure's table has no place for another
// producer's.
class FmcBeamRecordTable final : public BeamRecordTable
{
public:
    FmcBeamRecordTable(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~FmcBeamRecordTable() override;

    void attach(FmcScanParams *scan);
    bool compute() override;

    // Brought up to date first.
    BeamRecords fmcRecords();
    ReconstructionStatus status();

private:
    FmcScanParams *m_fmc = nullptr;
    ReconstructionStatus m_status;
};

// The element laws of an FMC scan, one per beam: without recorded data one
// per entry of the recording window (its opening as both sides' shift, its
// element number as the transmit side's first element, and the round-trip
// time of a metre of path, K1 over the scan's sound velocity (the part's
// of the scan's wave mode while the scan has none) in µs, as the
// record's value); with recorded data one default record per beam. Each
// side's delays hold one entry per element of the beam record's side, 1
// for the elements the beam uses, and the count of those. Left as it is
// while the configuration loads. A velocity that gives no round-trip time
// within the integers (not above 0, not finite, or too small) fails the
// computation with status 25 and keeps the records.
class FmcElementRecordVector final : public ReportingComputedParam
{
public:
    // K1: twice a metre, in millimetres.
    static constexpr double pathSamplesNumerator = 2000.0;

    FmcElementRecordVector(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~FmcElementRecordVector() override;

    void attach(FmcScanParams *scan, FmcBeamRecordTable *beams);
    bool compute() override;

    // The beams' elements into the records, which become the data.
    void markActiveElements(LawRecords records);

    // Brought up to date first.
    LawRecords lawRecords();
    ReconstructionStatus status();

private:
    ScanConfig *m_scan;
    ReconstructionStatus m_status;
    FmcScanParams *m_fmc = nullptr;
    FmcBeamRecordTable *m_beams = nullptr;
    LawRecords m_records;
};

// Builds the records of a recording window: one per opening.
LawRecords makeFmcElementRecords(const QVector<int> &openings, int roundTripTime);

// The samples every element of an FMC scan records: the recording window's
// span rounded up to a multiple of 4. Left as it is while the
// configuration holds recorded data or loads, and 0 until attached. The
// count is stored with the file, and a data file's count is read back: it
// is the length of the A-scans the file holds.
class FmcAlignedSampleCountLeaf final : public FmcAlignedSampleCount
{
public:
    FmcAlignedSampleCountLeaf(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~FmcAlignedSampleCountLeaf() override;

    void attach(FmcSampleIndexTable *table);

    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;
    void readXml(const QDomElement &element) override;

protected:
    bool recompute() override;

private:
    FmcSampleIndexTable *m_table = nullptr;
};

// The span rounded up to a multiple of 4.
int alignedSampleCount(int span);

// The four member factories of an FMC scan: the plain range, then the
// element records, the beam records and the aligned sample count.
std::unique_ptr<ScanConfig::MemberFactory> makeFmcRangeFactory();
std::unique_ptr<ScanConfig::MemberFactory> makeFmcLawRecordFactory();
std::unique_ptr<ScanConfig::MemberFactory> makeFmcBeamRecordFactory();
std::unique_ptr<ScanConfig::MemberFactory> makeFmcSampleCountFactory();
