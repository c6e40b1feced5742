/*
 * Builds the part section as a tree of named members and wires the dependencies between them. The
 * constructor creates sources before the members that watch them: geometry leads to direction and
 * diameter, diameter to radius, radius to thickness, and the last three sources feed the surface
 * model. Reading sends elements of another version through an upgrade first. The weld queries all
 * start from the first entry of the weld list, which can be empty later on.
 */
#include "config/part/partconfig.h"

#include "config/part/materials.h"
#include "config/part/partfileboundwriters.h"
#include "config/part/parttextchoices.h"
#include "config/part/partupgrade.h"
#include "config/part/quadgroups.h"
#include "config/part/welddirectionleaf.h"
#include "config/part/weldlist.h"
#include "config/part/weldtypeleaf.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QDomElement>

#define QUILLON_PART_MEMBER_DEFINITION(Name, Parent, members)                                                          \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(PartConfig, Name, Parent, members)
QUILLON_PART_SECTION_ENTRIES(QUILLON_PART_MEMBER_DEFINITION)
#undef QUILLON_PART_MEMBER_DEFINITION

PartConfig::PartConfig(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
    using namespace partsection;
    hmi::param::ParamLocker locker;
    // The material must come before both velocities, because their constructors look up the
    // sibling named "material" and watch it.
    auto *material = new Material(this, QStringLiteral("material"));
    material->setValue(partmaterials::defaultMaterial());
    auto *condition = new SurfaceCondition(this, QStringLiteral("surfaceCondition"), &parttextchoices::textChoicesB);
    condition->setValue(QString());
    auto *temperature = new SurfaceTemperature(this, QStringLiteral("surfaceTemperature"));
    temperature->setValue(0.0);
    new Component(this, QStringLiteral("component"));
    new PartSerialNumber(this, QStringLiteral("partSerialNumber"));
    new LocationRef(this, QStringLiteral("locationRef"));
    // The start values are constants of the section and are not looked up in the table passed
    // along.
    new LongWaveVelocity(this, QStringLiteral("longWaveVelocity"), kLongWaveVelocity,
                         &partmaterials::longWaveVelocityTable());
    new ShearWaveVelocity(this, QStringLiteral("shearWaveVelocity"), kShearWaveVelocity,
                          &partmaterials::shearWaveVelocityTable());
    auto *haz = new Haz(this, QStringLiteral("haz"));
    haz->setValue(kHeatAffectedZone);
    new CalBlockType(this, QStringLiteral("calBlockType"), &parttextchoices::textChoicesA);
    new CalBlockSerial(this, QStringLiteral("calBlockSerial"));
    new SensibilityReference(this, QStringLiteral("sensibilityReference"));
    new RejectionCriteria(this, QStringLiteral("rejectionCriteria"));
    auto *extraLength = new ExtraLength(this, QStringLiteral("extraLength"));
    extraLength->setTraits(new KappaDerivedLeaf(extraLength));
    m_geometry = new PartGeometry(this, QStringLiteral("partGeometry"));
    auto *direction = new StreamDirection(this, QStringLiteral("streamDirection"));
    direction->watch(m_geometry);
    auto *diameter = new Diameter(this, QStringLiteral("diameter"));
    diameter->setValue(kDiameter);
    diameter->watch(m_geometry);
    // The radius takes the diameter as a constructor argument, so the diameter has to exist by
    // now.
    m_radius = new Radius(this, QStringLiteral("radius"), diameter);
    m_thickness = new Thickness(this, QStringLiteral("thickness"));
    setFileBoundDoubleOtherKindInPartUnit(*m_thickness, kThickness);
    // Watched only after the start value is stored, so the thickness begins at its constant.
    m_thickness->watch(m_radius);
    m_surfaceModel = new SurfaceModel(this, QStringLiteral("surfaceModel"));
    m_surfaceModel->addInput(m_thickness);
    m_surfaceModel->addInput(m_geometry);
    m_surfaceModel->addInput(m_radius);
    new SurfaceOption(this, QStringLiteral("surfaceOption"), m_surfaceModel);
    m_welds = new WeldList(this, QStringLiteral("weld"));
    // A new section starts with one weld, so firstWeld finds one until the list is emptied.
    m_welds->append(QString());
}

PartConfig::~PartConfig() = default;

void PartConfig::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // Only version 5 is read as it stands; any other number takes the upgrade path.
    if (hmi::param::readXmlVersion(element) == currentVersion) {
        readChildrenXml(element);
        return;
    }
    readChildrenXml(partupgrade::upgradedPartElement(element));
}

hmi::param::Param *PartConfig::firstWeld() const
{
    hmi::param::ParamLocker locker;
    return m_welds->childCount() > 0 ? m_welds->childAt(0) : nullptr;
}

int PartConfig::firstWeldType() const
{
    hmi::param::ParamLocker locker;
    const auto *weld = dynamic_cast<const QuadGroupBase *>(firstWeld());
    // The cast gives null for an empty list and also for a first entry that is not a
    // QuadGroupBase; both yield -1.
    return weld ? int(weld->weldTypeLeaf()->value()) : -1;
}

int PartConfig::firstWeldDirection() const
{
    hmi::param::ParamLocker locker;
    const auto *weld = dynamic_cast<const QuadGroupBase *>(firstWeld());
    return weld ? int(weld->direction()->value()) : -1;
}

PartConfig *PartConfig::enclosingPart(const hmi::param::Param *weld)
{
    hmi::param::ParamLocker locker;
    // A weld's parent is the list and the list's parent is the section, hence two steps up. The
    // weld itself must not be null.
    const hmi::param::Param *list = weld->parentParam();
    return list ? dynamic_cast<PartConfig *>(list->parentParam()) : nullptr;
}
