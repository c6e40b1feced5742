#include "config/views/valuetransform.h"

#include "support/fuzzycompare.h"
#include "support/linearmapping.h"

#include <QtGlobal>

namespace {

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

} // namespace

bool ValueTransform::operator==(const ValueTransform &other) const
{
    if (m_kind != other.m_kind || m_flag != other.m_flag
        || !fuzzyEqual(m_offset, other.m_offset, kValueTransformOffsetTolerance))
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
    setFunction(new LinearTransformMapping(p0, p1));
    m_kind = Linear;
}
