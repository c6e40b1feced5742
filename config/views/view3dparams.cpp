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

View3DOptions *View3DParams::optionsOf(const hmi::param::Param *node)
{
    const auto *view = dynamic_cast<const View3DParams *>(node);
    return view ? view->options() : nullptr;
}

hmi::param::Leaf *View3DParams::optionOf(const hmi::param::Param *node, const QString &key)
{
    hmi::param::ParamLocker locker;
    View3DOptions *options = optionsOf(node);
    return options ? qobject_cast<hmi::param::Leaf *>(options->findChild(key)) : nullptr;
}
