/*
 * Derives the radius from the diameter, and limits the wall thickness and the heat-affected zone
 * by the part section that holds them. Those two leaves look their section up through the parent
 * on each call, under the parameter lock. Without a section, the thickness falls back to its
 * stored maximum and the zone to the base class's answer.
 */
#include "config/part/partlengthleaves.h"

#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/part/storedvaluecheck.h"

#include "param/core/paramlocker.h"
#include "param/enums/weldtype.h"

#include <algorithm>

PartRadiusLeaf::PartRadiusLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *diameter)
    : ComputedDoubleLeafAlpha(parent, name, true)
    , m_diameter(diameter)
{
    addDependency(diameter);
}

PartRadiusLeaf::~PartRadiusLeaf() = default;

bool PartRadiusLeaf::recompute()
{
    const auto *diameter = dynamic_cast<const LengthLeaf *>(m_diameter);
    if (!diameter)
        return false;
    setComputedValue(diameter->value() * 0.5);
    return true;
}

PartThicknessLeaf::~PartThicknessLeaf() = default;

double PartThicknessLeaf::maximum() const
{
    hmi::param::ParamLocker locker;
    const auto *section = dynamic_cast<const PartConfig *>(parentParam());
    if (!section || !isCurvedPartGeometry(*section->partGeometry()))
        return storedMaximum;
    // With a margin of 0, a diameter of 100 gives a radius of 50 and a wall of at most 50; a
    // diameter of 3000 gives 1500, and the stored maximum of 1000 wins.
    return std::min(storedMaximum, section->radius()->value() - radiusMargin);
}

void PartThicknessLeaf::readXml(const QDomElement &element)
{
    readRefusingInvalidValue(*this, [&] { UnitLinkedLength::readXml(element); });
}

HeatAffectedZoneLeaf::~HeatAffectedZoneLeaf() = default;

bool HeatAffectedZoneLeaf::isEnabled(const hmi::param::Param *askingChild) const
{
    {
        // The inner braces end the locker's life before the base class is asked.
        hmi::param::ParamLocker locker;
        const auto *section = dynamic_cast<const PartConfig *>(parentParam());
        if (section && section->firstWeldType() == NoBevelWeldType)
            return false;
    }
    return UnitLinkedLength::isEnabled(askingChild);
}
