/*
 * Ties the two sound velocities to the chosen material. A change of the "material" sibling reaches
 * watchedParamChanged, which looks the new text up in the leaf's table and stores the velocity
 * found there. Construction only sets up the watch and looks nothing up, so the initial value
 * stands until the material changes.
 */
#include "config/part/materialleaves.h"

#include "config/part/storedvaluecheck.h"

#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"

namespace {

const QString kMaterialKey = QStringLiteral("material");

} // namespace

MaterialChoiceLeaf::~MaterialChoiceLeaf() = default;

hmi::param::NamedValueList MaterialChoiceLeaf::allowedValues(bool) const
{
    return partmaterials::materialChoices();
}

MaterialVelocityLeaf::MaterialVelocityLeaf(hmi::param::Param *parent, const QString &name, double initial,
                                           const partmaterials::VelocityTable *table)
    : DoubleIotaParamChild(parent, name, initial)
    , m_table(table)
{
    hmi::param::ParamLocker locker;
    setTraits(new ComputedDoubleIotaParam(this));
    watch(hmi::param::typedChild<StringLeaf>(requireParent(), kMaterialKey));
}

MaterialVelocityLeaf::~MaterialVelocityLeaf() = default;

void MaterialVelocityLeaf::watchedParamChanged(hmi::param::Param *source)
{
    if (source->isSuspended())
        return;
    const auto *material = dynamic_cast<StringLeaf *>(source);
    if (!material)
        return;
    hmi::param::ParamLocker locker;
    // A missing entry is an ordinary case: going from Steel to Water sets the longitudinal
    // velocity to 1.480, while the shear table has no Water and 3.230 stays.
    const auto found = m_table->constFind(material->value());
    if (found != m_table->constEnd())
        setValue(found.value());
}

void MaterialVelocityLeaf::readXml(const QDomElement &element)
{
    readRefusingInvalidValue(*this, [&] { DoubleIotaParamChild::readXml(element); });
}
