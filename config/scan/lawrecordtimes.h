#pragma once

#include "config/scan/checkedscanvalue.h"     // base template
#include "config/scan/lawrecord.h"            // LawRecords
#include "param/catalogue/catalogueparents.h" // ComputedDoubleLeafCharlie

// The times, in microseconds, up to which the laws of a scan's beams reach,
// on the sample clock: the latest time of the law records (lawRecordTable)
// in nanoseconds, rounded to the nearest sample of the scan's samplingRate.
// An empty table, and the element records that a full-matrix-capture scan
// keeps in its place, reach 0. The time cannot be computed while the
// sampling rate is not above 0 or the sample count does not fit 32 bits.
class LawRecordTime : public CheckedScanValue<ComputedDoubleLeafCharlie>
{
    HMI_PARAM_TYPE(LawRecordTime, CheckedScanValue<ComputedDoubleLeafCharlie>)

public:
    // Law delays and shifts count nanoseconds.
    static constexpr double kDelayUnitsPerSecond = 1.0e9;

    // Follows the law records and the sampling rate.
    LawRecordTime(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~LawRecordTime() override;

    // The quantised time of the latest reach, or false with the reason.
    static bool quantised(double latest, double samplingRate, double &time, QString &reason);

protected:
    bool recompute() override;
    // The time one law record reaches, in nanoseconds.
    virtual double reach(const LawRecord &record) const = 0;
};

// recordEndTime: where the last law ends: each side's shift and its latest
// element delay, both sides added.
class LawRecordEndTime : public LawRecordTime
{
    HMI_PARAM_TYPE(LawRecordEndTime, LawRecordTime)

public:
    using LawRecordTime::LawRecordTime;
    ~LawRecordEndTime() override;
    QString elementTypeName() const override { return typeName(); }
    QString displayName() const override;
    QString descriptionText() const override;

protected:
    double reach(const LawRecord &record) const override;
};

// recordCountTime: where the last law's receiving side starts to listen,
// its shift.
class LawRecordCountTime : public LawRecordTime
{
    HMI_PARAM_TYPE(LawRecordCountTime, LawRecordTime)

public:
    using LawRecordTime::LawRecordTime;
    ~LawRecordCountTime() override;
    QString elementTypeName() const override { return typeName(); }
    QString displayName() const override;
    QString descriptionText() const override;

protected:
    double reach(const LawRecord &record) const override;
};
