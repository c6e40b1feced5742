/*
 * Binds the bar to the leaf at a path, looking it up afresh on each call; qobject_cast turns a
 * missing node or one of another type into null.
 */
#include "app/panels/analysisbarparam.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

AnalysisBarParam::AnalysisBarParam(const QString &path, QWidget *parent, const QString &objectName, bool showPlayButton)
    : AnalysisBar(parent, objectName, showPlayButton)
    , m_path(path)
{
    bindToLeaf();
    slotParamSysChanged();
}

AnalysisBarParam::~AnalysisBarParam() = default;

hmi::param::Leaf *AnalysisBarParam::boundParam() const
{
    hmi::param::ParamLocker locker;
    return qobject_cast<hmi::param::Leaf *>(hmi::param::ParamSys::findByPath(m_path));
}
