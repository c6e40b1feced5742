#pragma once

#include "config/probe/probeconfig.h" // the enclosing class

#include "param/catalogue/computedleafparamext.h"

#include <QPointer>

// A length of the probe that only a probe placed by its own footprint and
// the wedge's distances uses (ProbeConfig::usesWedgePlacement): in any other
// probe it is disabled. Its display member shows the value, or a word while
// it holds its default.
class ProbeConfig::ProbeOptionalDouble : public LengthLeaf
{
    HMI_PARAM_TYPE(ProbeOptionalDouble, LengthLeaf)

public:
    static constexpr double kMaximum = 100.0;
    static constexpr double kMinimum = -100.0;

    using LengthLeaf::LengthLeaf;
    ~ProbeOptionalDouble() override;

    QString elementTypeName() const override { return typeName(); }
    QString displayName() const override;
    int extraFlags() const override;
    double maximum() const override { return kMaximum; }
    double minimum() const override { return kMinimum; }
    // Disabled outside a probe and in a probe that does not place itself on
    // its wedge; else as its parents say.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

    // The member's value as shown: the source's value, and the word
    // "default" while that equals the rounded default.
    class Display : public hmi::param::ComputedLeafParamExt<LengthLeaf>
    {
        HMI_PARAM_TYPE(Display, hmi::param::ComputedLeafParamExt<LengthLeaf>)

    public:
        Display(hmi::param::Param *parent, const QString &name, ProbeOptionalDouble *source);
        ~Display() override;

        QString elementTypeName() const override { return typeName(); }
        QString displayName() const override;
        QString translatedSecondText() const override;
        QString descriptionText() const override;
        QString displayText() const override;

    protected:
        bool recompute() override;

    private:
        QPointer<ProbeOptionalDouble> m_source;
    };
};
