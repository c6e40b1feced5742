#include "config/layers/axispair.h"

#include "config/layers/layeraxis.h"

namespace axispair {

std::unique_ptr<LayerAxis> cloneAxis(const LayerAxis *axis)
{
    return std::unique_ptr<LayerAxis>(axis ? axis->clone() : nullptr);
}

} // namespace axispair

LayerAxis::~LayerAxis() = default;

AxisPair::AxisPair(bool option1, bool option2, bool option3)
    : m_options{option1, option2, option3}
{
}

AxisPair::AxisPair(const LayerAxis &first, const LayerAxis &second, bool option1, bool option2, bool option3)
    : m_first(first.clone())
    , m_second(second.clone())
    , m_options{option1, option2, option3}
{
}

AxisPair::AxisPair(const AxisPair &other)
    : m_first(axispair::cloneAxis(other.m_first.get()))
    , m_second(axispair::cloneAxis(other.m_second.get()))
    , m_options{other.m_options[0], other.m_options[1], other.m_options[2]}
{
}

AxisPair &AxisPair::operator=(const AxisPair &other)
{
    if (this == &other)
        return *this;
    // The copies are made before the old axes go.
    std::unique_ptr<LayerAxis> first = axispair::cloneAxis(other.m_first.get());
    std::unique_ptr<LayerAxis> second = axispair::cloneAxis(other.m_second.get());
    m_first = std::move(first);
    m_second = std::move(second);
    for (int i = 0; i < 3; ++i)
        m_options[i] = other.m_options[i];
    return *this;
}

AxisPair::~AxisPair()
{
    m_second.reset();
    m_first.reset();
}

const LayerAxis *AxisPair::axis(int side) const
{
    return side == 1 ? m_first.get() : m_second.get();
}

void AxisPair::clampValues(CursorMeasurements &point) const
{
    if (m_first)
        m_first->clampValue(point);
    if (m_second)
        m_second->clampValue(point);
}
