/*
 * Builds the reflecting surfaces of the part from its geometry, thickness, radius and first weld
 * direction, and keeps the model's mode in step with a preference. The first node owns the model
 * and fills it in compute; readers go through model(), which updates it first. The second node
 * takes the first as an input and writes the mode into that same stored model, so both nodes share
 * one object.
 */
#include "config/part/partsurfacenodes.h"

#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/part/partlengthleaves.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/cylindersurface.h"
#include "support/planesurface.h"

namespace {

const QString kOptionPreferencePath = QStringLiteral("prefs/countPreference");
// The weld direction that lays the axis along x.
constexpr int kAxisAlongX = 2;

} // namespace

PartSurfaceModelNode::PartSurfaceModelNode(PartConfig *section, const QString &name)
    : ComputedParam(section, name)
    , m_section(section)
{
}

PartSurfaceModelNode::~PartSurfaceModelNode() = default;

bool PartSurfaceModelNode::compute()
{
    hmi::param::ParamLocker locker;
    const double thickness = m_section->thickness()->value();
    const auto t = float(thickness);
    QVector<ReflectingSurface *> surfaces;
    const PartGeometryLeaf &geometry = *m_section->partGeometry();
    if (!isCurvedPartGeometry(geometry)) {
        surfaces.append(new PlaneSurface(Vec3f(0, 0, 0), Vec3f(0, -1, 0)));
        surfaces.append(new PlaneSurface(Vec3f(0, -t, 0), Vec3f(0, 1, 0)));
    } else {
        const double radius = m_section->radius()->value();
        const bool probeOutside = isFirstCurvedPartGeometry(geometry);
        // Puts the entry surface through the origin in both cases. With radius 50 and thickness
        // 10, a probe outside gives a centre at y = -50: the outer cylinder touches y = 0 and the
        // bore y = -10. A probe inside gives a centre at y = 40: the bore of radius 40 touches y =
        // 0 and the outer cylinder y = -10.
        const auto height = float(probeOutside ? -radius : radius - thickness);
        const Vec3f centre(0, height, 0);
        // Any weld direction other than kAxisAlongX lays the axis along z.
        const Vec3f axisEnd = m_section->firstWeldDirection() == kAxisAlongX ? Vec3f(axisLength, height, 0)
                                                                             : Vec3f(0, height, axisLength);
        // A beam inside the wall meets the outer cylinder on its far side
        // and the bore on its near side.
        auto *outer = new CylinderSurface(centre, axisEnd, float(radius), true);
        // A wall as thick as the radius is valid and leaves 50 - 50 = 0, which would make a
        // cylinder of no radius; such a bar gets the outer surface alone, whichever side the probe
        // is on.
        if (radius - thickness > smallestBore) {
            auto *inner = new CylinderSurface(centre, axisEnd, float(radius - thickness), false);
            // The surface the probe sits on comes first.
            if (probeOutside)
                surfaces << outer << inner;
            else
                surfaces << inner << outer;
        } else {
            surfaces << outer;
        }
    }
    m_model.setSurfaces(surfaces, thickness);
    return true;
}

const BeamPathModel &PartSurfaceModelNode::model()
{
    updateIfNeeded();
    return m_model;
}

PartSurfaceOptionNode::PartSurfaceOptionNode(hmi::param::Param *parent, const QString &name,
                                             PartSurfaceModelNode *surfaceModel)
    : ComputedParam(parent, name)
    , m_surfaceModel(surfaceModel)
{
    hmi::param::ParamLocker locker;
    // The preference is looked up only here. If it is not found, the pointer stays null and
    // compute keeps the mode the model already has.
    if (hmi::param::Param *root = hmi::param::ParamSys::rootNode()) {
        m_preference = root->findByPath(kOptionPreferencePath);
        if (m_preference)
            addInput(m_preference);
    }
    addInput(surfaceModel);
}

PartSurfaceOptionNode::~PartSurfaceOptionNode() = default;

bool PartSurfaceOptionNode::compute()
{
    hmi::param::ParamLocker locker;
    const auto *preference = qobject_cast<const hmi::param::Leaf *>(m_preference);
    // The surfaces are brought up to date before the mode is touched, because storedModel() hands
    // out the model without updating it.
    m_surfaceModel->updateIfNeeded();
    BeamPathModel &model = m_surfaceModel->storedModel();
    const int option = preference ? int(preference->integerValue()) : model.mode();
    if (model.mode() != option)
        model.setMode(option);
    return true;
}
