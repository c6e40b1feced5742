#pragma once

#include "config/wedge/wedgevariantalpha.h" // base class

// The wedge of type 0, made for a flat part: no wedge at all. It has no
// height and the probe's own footprint, follows the footprint whatever its
// customization, and its identity and dimensions cannot be edited.
class WedgeVariantAlphaDerived : public WedgeVariantAlpha
{
    HMI_PARAM_TYPE(WedgeVariantAlphaDerived, WedgeVariantAlpha)

public:
    WedgeVariantAlphaDerived(hmi::param::Param *parent, const QString &name);
    ~WedgeVariantAlphaDerived() override;

    QString elementTypeName() const override { return typeName(); }
    int wedgeKind() const override { return NoWedgeType; }
    void watchedParamChanged(hmi::param::Param *source) override;
    // Not enabled: the identity, the customization, the velocity, the
    // contact face, the dimensions and the probe's place on the wedge.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

    // The second name the class is registered under, which documents may
    // give a wedge of a flat part.
    static const QString &noWedgeTypeName();
    // The keys of the members that are never enabled.
    static const QStringList &fixedKeys();
};
