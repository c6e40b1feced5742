#pragma once

#include "param/catalogue/pairparams.h" // base class

// A reference to a probe of a probe list, with an integer tag fixed when it
// is built that tells its readers what it is for (6 a probe's master, 7 and
// 8 the probes of plain and extended scans). A name that vanishes from the
// container is not kept: the reference empties and is invalid. The base of
// the scans' probe references.
class TaggedParamRef : public PairParamTau
{
    HMI_PARAM_TYPE(TaggedParamRef, PairParamTau)

public:
    // Starts with the container's first child unless startEmpty is set.
    TaggedParamRef(hmi::param::Param *parent, const QString &name, hmi::param::Param *container, int tag,
                   bool startEmpty);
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
