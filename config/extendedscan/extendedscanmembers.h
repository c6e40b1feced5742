#pragma once

#include "config/extendedscan/wedgemeasurement.h"
#include "config/structurenodes/sharedlistparam.h" // the measurement list

#include "param/catalogue/catalogueparents.h" // the member classes

#include <QPointF>
#include <QPointer>
#include <QVector>

class ExtendedScanContext;

// The echoes of a wedge measurement, one record per beam of the scan. It
// is a child of the scan element, beside the structure that holds it.
class ExtendedMeasurementList : public SharedListParam<WedgeMeasurementRecord>
{
    Q_OBJECT
    HMI_PARAM_TYPE(ExtendedMeasurementList, SharedListParam<WedgeMeasurementRecord>)

public:
    using SharedListParam::SharedListParam;
    ~ExtendedMeasurementList() override;
    QString elementTypeName() const override { return typeName(); }
};

// The last member structure of an extended scan: a wedge measurement taken
// with the scan, the line fitted through its echoes and the angle, height
// and delay of the wedge read from that line, with the mode and the
// settings of the fit.
class ExtendedScanMembers : public hmi::param::Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(ExtendedScanMembers, hmi::param::Param)

public:
    static constexpr double initialPlainDouble = 1.0;
    static constexpr double initialLength = 10.0;

    QUILLON_NESTED_CATALOGUE_CLASS(ExtendedScanMembers, TangentMode, FlagLeaf, QUILLON_LABEL("Tangent fit"))
    QUILLON_NESTED_CATALOGUE_CLASS(ExtendedScanMembers, PlainDouble, PlainDoubleLeaf,
                                   QUILLON_DEFAULT(ExtendedScanMembers::initialPlainDouble))
    QUILLON_NESTED_CATALOGUE_CLASS(ExtendedScanMembers, MeasurementLength, DoubleBravoParam,
                                   QUILLON_DEFAULT(ExtendedScanMembers::initialLength))

    // The measurement list is made a child of the scan element; the
    // structure deletes it.
    ExtendedScanMembers(hmi::param::Param *element, const QString &name, const ExtendedScanContext *scan);
    ~ExtendedScanMembers() override;

    QString elementTypeName() const override { return typeName(); }

    ExtendedMeasurementList *measurementRecords() const { return m_measurementRecords; }
    WedgeFitLine *fitLine() const { return m_fitLine; }
    WedgeMeasuredValue *measuredAngle() const { return m_measuredAngle; }
    WedgeMeasuredValue *measuredHeight() const { return m_measuredHeight; }
    WedgeMeasuredValue *measuredDelay() const { return m_measuredDelay; }
    TangentMode *tangentMode() const { return m_tangentMode; }
    PlainDouble *plainDouble() const { return m_plainDouble; }
    MeasurementLength *lengthA() const { return m_lengthA; }
    MeasurementLength *lengthB() const { return m_lengthB; }

    // The plain data of the tangent fit: the origin the echoes are placed
    // from, the radius they are placed at beyond their sound path, and the
    // element points, one per element of the probe.
    QPointF referenceOrigin() const { return m_referenceOrigin; }
    double radialOffset() const { return m_radialOffset; }
    const QVector<QPointF> &elementPoints() const { return m_elementPoints; }
    // Sets them, from the probe's element geometry; the line is fitted anew.
    void setTangentData(const QPointF &origin, double radialOffset, const QVector<QPointF> &elementPoints);

private:
    // The scan element may delete its children first.
    QPointer<ExtendedMeasurementList> m_measurementRecords;
    WedgeFitLine *m_fitLine;
    QPointF m_referenceOrigin;
    double m_radialOffset;
    QVector<QPointF> m_elementPoints;
    WedgeMeasuredValue *m_measuredAngle;
    WedgeMeasuredValue *m_measuredHeight;
    WedgeMeasuredValue *m_measuredDelay;
    TangentMode *m_tangentMode;
    PlainDouble *m_plainDouble;
    MeasurementLength *m_lengthA;
    MeasurementLength *m_lengthB;
};
