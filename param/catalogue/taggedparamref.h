#pragma once

#include "param/catalogue/pairparams.h" // base class

// A reference to a probe of a probe list, restricted by an integer tag fixed
// when it is built (6 any probe); unresolved names are refused unless the
// reference is built to allow them. The base of the scans' probe references.
class TaggedParamRef : public PairParamTau
{
    HMI_PARAM_TYPE(TaggedParamRef, PairParamTau)

public:
    // Names that vanish from the container are not kept.
    TaggedParamRef(hmi::param::Param *parent, const QString &name, hmi::param::Param *container, int tag,
                   bool allowUnresolved);
    ~TaggedParamRef() override;

    QString elementTypeName() const override { return typeName(); }
    int extraFlags() const override;
    QString displayName() const override;
    QString translatedSecondText() const override;

    int tag() const { return m_tag; }

    // The translation context of the tagged references, the scans' among
    // them.
    static constexpr const char *translationContext = "TaggedParamRef";

private:
    int m_tag;
};
