#include "support/linearmapping.h"

#include "support/fuzzycompare.h"

#include <stdexcept>
#include <typeinfo>

namespace {

// Under this span the map would divide by (almost) zero.
constexpr double kDegenerate = 1e-15;

} // namespace

LinearMapping::LinearMapping(const Point2D &p0, const Point2D &p1)
    : LinearMapping(p0.x(), p1.x(), p0.y(), p1.y())
{
}

LinearMapping::LinearMapping(double x0, double x1, double y0, double y1)
    : m_x0(x0)
    , m_y0(y0)
    , m_x1(x1)
    , m_y1(y1)
{
}

LinearMapping::~LinearMapping() = default;

bool LinearMapping::equals(const AxisConversion *other) const
{
    // The exact dynamic type: a subclass with members of its own is never
    // equal to a plain mapping through the same points.
    if (!other || typeid(*other) != typeid(*this))
        return false;
    const auto &mapping = static_cast<const LinearMapping &>(*other);
    return m_x0 == mapping.m_x0 && m_y0 == mapping.m_y0 && m_x1 == mapping.m_x1 && m_y1 == mapping.m_y1;
}

double LinearMapping::map(double x) const
{
    if (isNearZero(m_x1 - m_x0, kDegenerate))
        throw std::invalid_argument("Linear mapping cannot map: its two x values coincide");
    return m_y0 + (x - m_x0) * (m_y1 - m_y0) / (m_x1 - m_x0);
}

double LinearMapping::mapBack(double y) const
{
    if (isNearZero(m_y1 - m_y0, kDegenerate))
        throw std::invalid_argument("Linear mapping cannot map back: its two y values coincide");
    return m_x0 + (y - m_y0) * (m_x1 - m_x0) / (m_y1 - m_y0);
}

double LinearMapping::slope() const
{
    return (m_y1 - m_y0) / (m_x1 - m_x0);
}
