#include "config/views/view3dparams.h"

#include "config/views/view3doptions.h"

#include "param/core/paramlocker.h"

View3DParams::View3DParams(hmi::param::Param *parent, const QString &name)
    : ViewParams(parent, name)
{
    hmi::param::ParamLocker locker;
    m_options = new View3DOptions(this, QStringLiteral("options"));
    invalidateKind();
}

View3DParams::~View3DParams() = default;
