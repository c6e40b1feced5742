#include "config/views/viewparams.h"

#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"

#include "param/core/creatorregistration.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/values/grandparentwatcher.h"
#include "support/hexception.h"

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

hmi::param::ParamFactory *const g_viewParamsRegistration = new hmi::param::CreatorRegistration<ViewParams>;

} // namespace

hmi::param::ParamFactory *viewParamsRegistration()
{
    return g_viewParamsRegistration;
}

ViewParams::StructureKind::~StructureKind() = default;

QString ViewParams::StructureKind::valueText() const
{
    return structureTypeName(int(value()));
}

bool ViewParams::StructureKind::recompute()
{
    ParamLocker locker;
    const auto *structure = dynamic_cast<const ViewParams *>(parentParam());
    if (!structure)
        return false;
    setComputedValue(ThreeWayChoiceU(structure->structureKind()));
    return true;
}

ViewParams::ViewParams(Param *parent, const QString &name)
    : NodeKindB(parent, name)
{
    ParamLocker locker;
    m_kind = new StructureKind(this, QStringLiteral("kind"));
    m_title = new hmi::param::LeafParam<hmi::param::TextKind>(this, QStringLiteral("title"));
    new hmi::param::GrandparentWatcher(this, QStringLiteral("index"));
    m_scanKey = new hmi::param::LeafParam<hmi::param::TextKind>(this, QStringLiteral("sourceId"));
    invalidateKind();
    m_kind->setEditState(LockedEdit);
}

ViewParams::~ViewParams() = default;

void ViewParams::invalidateKind()
{
    m_kind->invalidate();
}

QString ViewParams::scanKey() const
{
    ParamLocker locker;
    return m_scanKey->valueText();
}

bool ViewParams::setScanKey(const QString &key)
{
    ParamLocker locker;
    return static_cast<hmi::param::LeafParam<hmi::param::TextKind> *>(m_scanKey)->setValue(key);
}

const QString &structureTypeName(int kind)
{
    switch (kind) {
    case ViewParams::BaseKind:
        return ViewParams::typeName();
    case ViewParams::DataViewKind:
        return DataViewParams::typeName();
    case ViewParams::View3DKind:
        return View3DParams::typeName();
    default:
        throw HException(QStringLiteral("The structure kind %1 %2")
                             .arg(hmi::param::enumValueName<ThreeWayChoiceU>(kind),
                                  QStringLiteral("names no view structure")),
                         HException::Internal);
    }
}
