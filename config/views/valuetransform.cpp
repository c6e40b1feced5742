#include "config/views/valuetransform.h"

#include "support/fuzzycompare.h"
#include "support/linearmapping.h"
#include "support/partgeometrymapping.h"

#include <QtGlobal>

#include <exception>

namespace valuetransform {

constexpr double kValueTransformOffsetTolerance = 1e-9;

// The linear kind's mapping: the shared straight-line map.
class LinearTransformMapping : public ValueTransform::Mapping
{
public:
    LinearTransformMapping(const Point2D &p0, const Point2D &p1)
        : m_line(p0, p1)
    {
    }

    double forward(double value) const override { return m_line.map(value); }
    double inverse(double value) const override { return m_line.mapBack(value); }
    double derivative(double) const override { return m_line.slope(); }
    bool equals(const AxisConversion *other) const override
    {
        const auto *linear = dynamic_cast<const LinearTransformMapping *>(other);
        return linear && m_line.equals(&linear->m_line);
    }

private:
    LinearMapping m_line;
};

// The part-geometry kind's mapping: single values along its linear base.
class PartGeometryTransformMapping : public ValueTransform::Mapping
{
public:
    explicit PartGeometryTransformMapping(const PartGeometryMapping &part)
        : m_part(part)
    {
    }

    const PartGeometryMapping &part() const { return m_part; }
    double forward(double value) const override { return m_part.map(value); }
    double inverse(double value) const override { return m_part.mapBack(value); }
    double derivative(double) const override { return m_part.slope(); }
    bool equals(const AxisConversion *other) const override
    {
        const auto *part = dynamic_cast<const PartGeometryTransformMapping *>(other);
        return part && m_part.equals(&part->m_part);
    }

private:
    PartGeometryMapping m_part;
};

} // namespace valuetransform

bool ValueTransform::operator==(const ValueTransform &other) const
{
    if (m_kind != other.m_kind || m_flag != other.m_flag
        || !fuzzyEqual(m_offset, other.m_offset, valuetransform::kValueTransformOffsetTolerance))
        return false;
    if (!m_mapping || !other.m_mapping)
        return !m_mapping && !other.m_mapping;
    return m_mapping->equals(other.m_mapping.data());
}

double ValueTransform::forward(double value) const
{
    return m_mapping ? m_mapping->forward(value) : 0.0;
}

double ValueTransform::inverse(double value) const
{
    return m_mapping ? m_mapping->inverse(value) : 0.0;
}

double ValueTransform::derivative(double value) const
{
    return m_mapping ? m_mapping->derivative(value) : 0.0;
}

void ValueTransform::clear()
{
    m_kind = None;
    m_mapping.reset();
}

void ValueTransform::setFunction(Mapping *mapping)
{
    if (m_mapping)
        qCritical("A value transform's mapping is replaced");
    clear();
    if (mapping)
        m_mapping.reset(mapping);
}

void ValueTransform::setLinear(const Point2D &p0, const Point2D &p1)
{
    setFunction(new valuetransform::LinearTransformMapping(p0, p1));
    m_kind = Linear;
}

void ValueTransform::setPartGeometry(double wallThickness, double outerRadius, double beamAngle, double start,
                                     double range, const Point2D &p0, const Point2D &p1)
{
    setFunction(new valuetransform::PartGeometryTransformMapping(
        PartGeometryMapping(wallThickness, outerRadius, beamAngle, start, range, p0, p1)));
    m_kind = PartGeometry;
}

const PartGeometryMapping *ValueTransform::partMapping() const
{
    if (!isPartGeometry())
        return nullptr;
    const auto *mapping = dynamic_cast<const valuetransform::PartGeometryTransformMapping *>(m_mapping.data());
    return mapping ? &mapping->part() : nullptr;
}

QList<double> ValueTransform::unfoldList(const QList<double> &values) const
{
    QList<double> result;
    const PartGeometryMapping *part = partMapping();
    if (!part)
        return result;
    try {
        result = part->mapList(values);
        part->unfoldSkips(result);
    } catch (const std::exception &e) {
        qCritical("A list of values cannot be unfolded through the part geometry: %s", e.what());
    }
    return result;
}

double ValueTransform::partStart() const
{
    const PartGeometryMapping *part = partMapping();
    return part ? part->start() : 0.0;
}

double ValueTransform::partDepthLimit() const
{
    const PartGeometryMapping *part = partMapping();
    return part ? part->depthLimit() : 0.0;
}

double ValueTransform::partRange() const
{
    const PartGeometryMapping *part = partMapping();
    return part ? part->range() : 0.0;
}
