/*
 * Builds and owns the wedge measurement's parameters, holding the parameter lock while they are
 * made, fed or deleted. The fit line is handed to the angle and the height, and the height to the
 * delay, which fixes the order of construction. New element points enter through setTangentData,
 * which stores them and then notifies the fit line.
 */
#include "config/extendedscan/extendedscanmembers.h"

#include "param/core/paramlocker.h"

QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ExtendedScanMembers, TangentMode, FlagLeaf, )
QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ExtendedScanMembers, PlainDouble, PlainDoubleLeaf, )
QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(ExtendedScanMembers, MeasurementLength, DoubleBravoParam, )

ExtendedMeasurementList::~ExtendedMeasurementList() = default;

ExtendedScanMembers::ExtendedScanMembers(hmi::param::Param *element, const QString &name,
                                         const ExtendedScanContext *scan)
    : Param(element, name)
{
    hmi::param::ParamLocker locker;
    // Its parent is the scan element, so the list is a sibling of this node, while the members
    // below are children of this node.
    m_measurementRecords = new ExtendedMeasurementList(element, QStringLiteral("measurementRecords"));
    m_fitLine = new WedgeFitLine(this, QStringLiteral("fitLine"), scan, this);
    m_measuredAngle = new WedgeMeasuredValue(this, QStringLiteral("measuredAngle"), WedgeMeasuredValue::Quantity::Angle,
                                             scan, this, m_fitLine);
    m_measuredHeight = new WedgeMeasuredValue(this, QStringLiteral("measuredHeight"),
                                              WedgeMeasuredValue::Quantity::Height, scan, this, m_fitLine);
    // The delay takes the measured height as its source instead of the fit line, so the height
    // must exist by now.
    m_measuredDelay = new WedgeMeasuredValue(this, QStringLiteral("measuredDelay"), WedgeMeasuredValue::Quantity::Delay,
                                             scan, this, m_measuredHeight);
    m_tangentMode = new TangentMode(this, QStringLiteral("tangentMode"));
    // The mode chooses how the line is fitted.
    m_fitLine->addInput(m_tangentMode);
    m_plainDouble = new PlainDouble(this, QStringLiteral("plainDouble"));
    m_plainDouble->setValue(m_plainDouble->defaultValue());
    m_lengthA = new MeasurementLength(this, QStringLiteral("lengthA"));
    m_lengthA->setValue(m_lengthA->defaultValue());
    m_lengthB = new MeasurementLength(this, QStringLiteral("lengthB"));
    m_lengthB->setValue(m_lengthB->defaultValue());
    m_radialOffset = 0.0;
}

// The members go last first; the measurement list, a child of the scan
// element, goes with them unless the element deleted it already.
ExtendedScanMembers::~ExtendedScanMembers()
{
    hmi::param::ParamLocker locker;
    // Reverse order of construction: the delay goes before the height it was given, and the height
    // and angle before the fit line.
    delete m_lengthB;
    delete m_lengthA;
    delete m_plainDouble;
    delete m_tangentMode;
    delete m_measuredDelay;
    delete m_measuredHeight;
    delete m_measuredAngle;
    delete m_fitLine;
    delete m_measurementRecords;
}

// Replaces the three inputs together under one lock.
void ExtendedScanMembers::setTangentData(const QPointF &origin, double radialOffset,
                                         const QVector<QPointF> &elementPoints)
{
    hmi::param::ParamLocker locker;
    m_referenceOrigin = origin;
    m_radialOffset = radialOffset;
    m_elementPoints = elementPoints;
    // The notification comes last, so that the line finds the new origin, offset and points
    // already stored.
    m_fitLine->watchedParamChanged(this);
}
