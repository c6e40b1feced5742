#pragma once

#include "param/catalogue/catalogueparents.h" // LengthLeaf, ComputedLengthLeaf

class QDomElement;

// The radius of the part: half its diameter, computed on read.
class PartRadiusLeaf : public ComputedLengthLeaf
{
    HMI_PARAM_TYPE(PartRadiusLeaf, ComputedLengthLeaf)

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
class PartThicknessLeaf : public LengthLeaf
{
    HMI_PARAM_TYPE(PartThicknessLeaf, LengthLeaf)

public:
    static constexpr double storedMaximum = 1000.0;
    // How much of the radius a curved part's wall cannot take: none, so that
    // a solid bar (a wall as thick as the radius) is a valid part.
    static constexpr double radiusMargin = 0.0;

    using LengthLeaf::LengthLeaf;
    ~PartThicknessLeaf() override;

    double maximum() const override;
    // A stored thickness out of range is refused and the thickness kept.
    void readXml(const QDomElement &element) override;
};

// The heat-affected zone: only while the part's first weld has a weld type.
class HeatAffectedZoneLeaf : public LengthLeaf
{
    HMI_PARAM_TYPE(HeatAffectedZoneLeaf, LengthLeaf)

public:
    using LengthLeaf::LengthLeaf;
    ~HeatAffectedZoneLeaf() override;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
};
