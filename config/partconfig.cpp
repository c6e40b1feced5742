/*
 * Builds the part section as a node whose children are created one after the other in the
 * constructor. The member classes come from the section's entry table, expanded once here for
 * their definitions, while the child names come from a separate key array read in step with the
 * constructions. The list of welds closes the section.
 */
#include "config/partconfig.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#define QUILLON_PART_MEMBER_DEFINITION(Name, Parent, members)                                      \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(PartConfig, Name, Parent, members)
QUILLON_PART_SECTION_ENTRIES(QUILLON_PART_MEMBER_DEFINITION)
#undef QUILLON_PART_MEMBER_DEFINITION

namespace {

// The member keys, in the order of the section's table.
const char *const kPartMemberKeys[] = {
    "name",        "reference",  "surfaceTemperature", "material",      "grade",       "heatNumber",
    "velocityL",   "velocityT",  "thickness",          "owner",         "site",        "drawing",
    "comment",     "attenuation", "shape",             "inspectedSide", "length",      "diameter",
};

} // namespace

PartConfig::PartConfig(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    int key = 0;
    // Each call hands out the next key, so the order of the constructions below must match the
    // array: the first gets "name", the third "surfaceTemperature", the eighteenth and last
    // "diameter". A member added on one side only shifts the later names or reads past the array.
    auto next = [&key] { return QString::fromLatin1(kPartMemberKeys[key++]); };
    new PartName(this, next());
    new PartReference(this, next());
    new SurfaceTemperature(this, next(), initialTemperature);
    new MaterialName(this, next());
    new MaterialGrade(this, next());
    new HeatNumber(this, next());
    LongitudinalVelocity *longitudinal = new LongitudinalVelocity(this, next());
    // The velocities, thickness, length and diameter are set to their class's own default.
    longitudinal->setValue(longitudinal->defaultValue());
    ShearVelocity *shear = new ShearVelocity(this, next());
    shear->setValue(shear->defaultValue());
    PartThickness *thickness = new PartThickness(this, next());
    thickness->setValue(thickness->defaultValue());
    new PartOwner(this, next());
    new PartSite(this, next());
    new PartDrawing(this, next());
    new PartComment(this, next());
    new Attenuation(this, next());
    new PartShape(this, next());
    new InspectedSide(this, next());
    PartLength *length = new PartLength(this, next());
    length->setValue(length->defaultValue());
    PartDiameter *diameter = new PartDiameter(this, next());
    diameter->setValue(diameter->defaultValue());
    // Named directly, as it has no entry in the key array.
    new hmi::param::ParamList(this, QStringLiteral("welds"), 0, hmi::param::ParamList::NoLimit);
}

PartConfig::~PartConfig() = default;
