#pragma once

#include "config/wedge/wedgeparams.h" // base class
#include "param/enums/wedgetype.h"    // the kind it answers

class ProbeConfig;

// The block wedge, the wedge of type 2: zero angles, its back as high as the
// block, and, in a probe and while it is not customized, sized from the
// probe's footprint plus a margin and following it. Editing the height sets
// the back height with it.
class WedgeVariantAlpha : public WedgeParams
{
    HMI_PARAM_TYPE(WedgeVariantAlpha, WedgeParams)

public:
    // The margin around the probe's footprint and the height of a block
    // sized from it, in millimetres.
    static constexpr double footprintMargin = 10.0;
    static constexpr double blockHeight = 20.0;
    static constexpr int blockFlag = 2;
    // The share of the footprint or the block at which the probe's centre lies.
    static constexpr double centreShare = 0.5;

    WedgeVariantAlpha(hmi::param::Param *parent, const QString &name, int flag = blockFlag);
    ~WedgeVariantAlpha() override;

    QString elementTypeName() const override { return typeName(); }
    // On the part, at the middle of the probe's footprint moved by the probe
    // distances where the probe places itself so, else of the block.
    bool probeCentrePoint(Point3D &point) const override;
    int wedgeKind() const override { return SecondWedgeType; }
    void watchedParamChanged(hmi::param::Param *source) override;

protected:
    // The probe that places itself by its footprint; null outside a probe.
    const ProbeConfig *placingProbe() const;
    // The probe's footprint members, the width first; null outside a probe.
    hmi::param::Leaf *probeFootprint(bool width) const;
    // Stores the value unless it equals the current one within the tolerance.
    static void store(hmi::param::Leaf *leaf, double value);
    // Marks the type to be computed again, as the class gives it.
    void retype();
};
