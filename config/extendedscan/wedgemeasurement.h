#pragma once

#include "param/core/computedparam.h" // base class
#include "param/core/typepath.h"

#include <QPointF>

class ExtendedMeasurementList;
class ExtendedScanContext;
class ExtendedScanMembers;

// One echo of a wedge measurement of a scan: the sample at which it was
// found in its beam's record, and the sound-path range that record spans.
struct WedgeMeasurementRecord
{
    unsigned int sampleIndex = 0;
    double rangeStart = 0.0;
    double rangeEnd = 0.0;
};

// The straight line fitted through the echoes of a wedge measurement over
// the scan's element range: the sound paths of the echoes against the
// element positions along the array, or, in tangent mode, the echoes placed
// along the element points against one another. Intercept and slope are 0
// while there are fewer than two echoes or three beam records.
class WedgeFitLine : public hmi::param::ComputedParam
{
    Q_OBJECT
    HMI_PARAM_TYPE(WedgeFitLine, hmi::param::ComputedParam)

public:
    // The fitted line is intercept * constantTerm + slope * x.
    static constexpr double constantTerm = 1.0;

    WedgeFitLine(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan,
                 const ExtendedScanMembers *members);
    ~WedgeFitLine() override;

    QString elementTypeName() const override { return typeName(); }
    bool compute() override;

    // Brought up to date first; the caller holds the lock.
    double intercept();
    double slope();

private:
    const ExtendedScanContext *m_scan;
    const ExtendedScanMembers *m_members;
    double m_intercept = 0.0;
    double m_slope = 0.0;
};

// A value worked out from the fitted line: its angle in degrees, the
// height of the line at the wedge's back, and the delay of that height
// against the wedge's back height.
class WedgeMeasuredValue : public hmi::param::ComputedParam
{
    Q_OBJECT
    HMI_PARAM_TYPE(WedgeMeasuredValue, hmi::param::ComputedParam)

public:
    enum class Quantity {
        Angle,
        Height,
        Delay
    };
    // The share of the probe's aperture that lies between its first element
    // and the point the height is measured at.
    static constexpr double apertureShare = 0.5;

    WedgeMeasuredValue(hmi::param::Param *parent, const QString &name, Quantity quantity,
                       const ExtendedScanContext *scan, const ExtendedScanMembers *members,
                       hmi::param::ComputedParam *input);
    ~WedgeMeasuredValue() override;

    QString elementTypeName() const override { return typeName(); }
    bool compute() override;

    // Brought up to date first; the caller holds the lock.
    double value();

private:
    const Quantity m_quantity;
    const ExtendedScanContext *m_scan;
    const ExtendedScanMembers *m_members;
    double m_value = 0.0;
};
