#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedDoubleLeafAlpha
#include "param/values/unitlinkedlength.h"    // base of the lengths

class QDomElement;

// The radius of the part: half its diameter, computed on read; its
// companion shows it in mm or in by the unit system.
class PartRadiusLeaf : public ComputedDoubleLeafAlpha
{
    HMI_PARAM_TYPE(PartRadiusLeaf, ComputedDoubleLeafAlpha)

public:
    // Dirty and depending on the diameter from the start.
    PartRadiusLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *diameter);
    ~PartRadiusLeaf() override;

protected:
    bool recompute() override;

private:
    hmi::param::Param *m_diameter;
};

// The wall thickness: never above its stored maximum, and on a curved part
// never above the radius less a margin.
class PartThicknessLeaf : public UnitLinkedLength
{
    HMI_PARAM_TYPE(PartThicknessLeaf, UnitLinkedLength)

public:
    static constexpr double storedMaximum = 1000.0;
    // How much of the radius a curved part's wall cannot take: none, so that
    // a solid bar (a wall as thick as the radius) is a valid part.
    static constexpr double radiusMargin = 0.0;

    using UnitLinkedLength::UnitLinkedLength;
    ~PartThicknessLeaf() override;

    double maximum() const override;
    // A stored thickness out of range is refused and the thickness kept.
    void readXml(const QDomElement &element) override;
};

// The heat-affected zone: only while the part's first weld has a weld type.
class HeatAffectedZoneLeaf : public UnitLinkedLength
{
    HMI_PARAM_TYPE(HeatAffectedZoneLeaf, UnitLinkedLength)

public:
    using UnitLinkedLength::UnitLinkedLength;
    ~HeatAffectedZoneLeaf() override;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
};
