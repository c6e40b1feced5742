#include "config/part/partsurfacenodes.h"

#include "config/part/partgeometryleaves.h"
#include "config/part/partlengthleaves.h"
#include "config/partconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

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
    PartSurfaceModel::Surfaces surfaces;
    const PartGeometryLeaf &geometry = *m_section->partGeometry();
    if (!isCurvedPartGeometry(geometry)) {
        surfaces.push_back(std::make_unique<PartPlaneSurface>(false, QVector3D(0, 0, 0), QVector3D(0, -1, 0)));
        surfaces.push_back(std::make_unique<PartPlaneSurface>(false, QVector3D(0, -t, 0), QVector3D(0, 1, 0)));
    } else {
        const double radius = m_section->radius()->value();
        const bool probeOutside = isFirstCurvedPartGeometry(geometry);
        const auto height = float(probeOutside ? -radius : radius - thickness);
        const QVector3D first(0, height, 0);
        const QVector3D second = m_section->firstWeldDirection() == kAxisAlongX
            ? QVector3D(axisLength, height, 0)
            : QVector3D(0, height, axisLength);
        auto outer = std::make_unique<PartCylinderSurface>(true, first, second, float(radius));
        if (radius - thickness > smallestBore) {
            auto inner = std::make_unique<PartCylinderSurface>(false, first, second, float(radius - thickness));
            // The surface the probe sits on comes first.
            if (probeOutside) {
                surfaces.push_back(std::move(outer));
                surfaces.push_back(std::move(inner));
            } else {
                surfaces.push_back(std::move(inner));
                surfaces.push_back(std::move(outer));
            }
        } else {
            surfaces.push_back(std::move(outer));
        }
    }
    m_model.update(std::move(surfaces), thickness);
    return true;
}

const PartSurfaceModel &PartSurfaceModelNode::model()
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
    m_surfaceModel->updateIfNeeded();
    PartSurfaceModel &model = m_surfaceModel->storedModel();
    const qint32 option = preference ? preference->integerValue() : model.option();
    if (model.option() != option)
        model.setOption(option);
    return true;
}
