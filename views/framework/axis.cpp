/*
 * Gives a layer axis its behaviour by forwarding to an AxisKind object that it owns and that the
 * factory makes from the kind's number. Copies get a kind object of their own, so changing the
 * limits or the offset correction of one axis leaves its copies alone.
 */
#include "views/framework/axis.h"

#include "views/framework/axisfactory.h"
#include "views/framework/axiskind.h"

#include "support/hexception.h"

namespace axis {

// Darker by a factor of 200: half the value.
constexpr int kDarkFactor = 200;

// Throws for an unknown number instead of returning null, which is why the forwarding methods use
// the kind without a check.
std::unique_ptr<AxisKind> kindOf(int kindId)
{
    std::unique_ptr<AxisKind> kind = AxisFactory::create(kindId);
    if (!kind)
        throw HException(QStringLiteral("There is no display axis of kind %1.").arg(kindId), HException::Internal);
    return kind;
}

// The factory supplies an object of the same kind with its initial settings; copyFrom then takes
// over those of the original.
std::unique_ptr<AxisKind> copyOf(const AxisKind &kind)
{
    std::unique_ptr<AxisKind> copy = kindOf(kind.kindId());
    copy->copyFrom(kind);
    return copy;
}

} // namespace axis

Axis::Axis(TenWayChoice kind)
    : m_kind(axis::kindOf(kind))
{
}

Axis::Axis(const Axis &other)
    : LayerAxis()
    , m_kind(axis::copyOf(*other.m_kind))
{
}

Axis &Axis::operator=(const Axis &other)
{
    // The copy is complete before the old kind is released, so an exception leaves this axis as it
    // was.
    if (this != &other)
        m_kind = axis::copyOf(*other.m_kind);
    return *this;
}

Axis::~Axis() = default;

// The new axis is handed over as a bare pointer; the caller has to take ownership.
LayerAxis *Axis::clone() const
{
    return new Axis(*this);
}

bool Axis::operator==(const Axis &other) const
{
    return m_kind->sameSettings(*other.m_kind);
}

int Axis::kind() const
{
    return m_kind->kindId();
}

int Axis::unit() const
{
    return m_kind->unitCode();
}

QColor Axis::color() const
{
    return m_kind->color();
}

QColor Axis::darkColor() const
{
    return m_kind->color().darker(axis::kDarkFactor);
}

bool Axis::showsLabels() const
{
    return m_kind->showsLabels();
}

void Axis::setOffsetCorrection(bool on)
{
    m_kind->setOffsetCorrection(on);
}

bool Axis::offsetCorrection() const
{
    return m_kind->offsetCorrection();
}

void Axis::setLimits(double a, double b)
{
    m_kind->setLimits(a, b);
}

void Axis::clampValue(CursorMeasurements &point) const
{
    m_kind->clamp(point);
}

void Axis::moveBy(CursorMeasurements &point, double delta) const
{
    // This value means no movement, so the point is not touched at all.
    if (delta == noMove)
        return;
    m_kind->moveBy(point, delta);
}

double Axis::value(CursorMeasurements &point) const
{
    return m_kind->value(point);
}

void Axis::setValue(CursorMeasurements &point, double value) const
{
    m_kind->setValue(point, value);
}

void Axis::copyValue(CursorMeasurements &leader, CursorMeasurements &follower) const
{
    m_kind->copyValue(leader, follower);
}

hmi::param::Param *Axis::watchNode(CursorMeasurements &point) const
{
    return m_kind->watchNode(point);
}

hmi::param::Param *Axis::valueNode(CursorMeasurements &point) const
{
    return m_kind->valueNode(point);
}

double Axis::step(CursorMeasurements &point) const
{
    return m_kind->step(point);
}
