#pragma once

#include "config/part/materials.h"

#include "param/catalogue/doubleiotaparamchild.h" // base of the velocities
#include "param/values/stringleaf.h"

class QDomElement;

// The part's material: a text that offers the listed materials.
class MaterialChoiceLeaf : public StringLeaf
{
    HMI_PARAM_TYPE(MaterialChoiceLeaf, StringLeaf)

public:
    using StringLeaf::StringLeaf;
    ~MaterialChoiceLeaf() override;

    hmi::param::NamedValueList allowedValues(bool filter) const override;
};

// A sound velocity of the part that follows the material: when the sibling
// "material" names a material of the leaf's table, the velocity becomes the
// table's; any other material leaves it as it stands.
class MaterialVelocityLeaf : public DoubleIotaParamChild
{
    HMI_PARAM_TYPE(MaterialVelocityLeaf, DoubleIotaParamChild)

public:
    // Value and committed value start at initial; the leaf then watches the
    // material, which must exist already.
    MaterialVelocityLeaf(hmi::param::Param *parent, const QString &name, double initial,
                         const partmaterials::VelocityTable *table);
    ~MaterialVelocityLeaf() override;

    void watchedParamChanged(hmi::param::Param *source) override;
    // A stored velocity out of range is refused and the velocity kept.
    void readXml(const QDomElement &element) override;

private:
    const partmaterials::VelocityTable *m_table;
};
