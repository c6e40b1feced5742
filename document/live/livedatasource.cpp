#include "document/live/livedatasource.h"

#include "document/filelist.h"

#include "config/views/layermembernode.h"
#include "config/views/viewlist.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

namespace {

hmi::param::ParamList *liveCursorList(hmi::param::Param *owner, const QString &name)
{
    auto *list = new hmi::param::ParamList(owner, name, 0, hmi::param::ParamList::NoLimit);
    // Cursors of an open file are moved freely: they never fail a transaction.
    const hmi::param::Param *file = owner->parentParam();
    if (file && dynamic_cast<const FileNode *>(file) && file->parentParam() && file->parentParam() == fileList())
        list->setSecondEditState(hmi::param::Param::DoNotValidate);
    return list;
}

} // namespace

LiveDataSource::LiveDataSource(hmi::param::Param *owner)
{
    hmi::param::ParamLocker locker;
    m_cursors = liveCursorList(owner, QStringLiteral("layers"));
    m_moreCursors = liveCursorList(owner, QStringLiteral("moreLayers"));
    m_views = new ViewList(owner, QStringLiteral("views"));
    m_position = new LayerMemberNode(owner, QStringLiteral("position"));
}

LiveDataSource::~LiveDataSource()
{
    hmi::param::ParamLocker locker;
    delete m_position;
    delete m_views;
    delete m_moreCursors;
    delete m_cursors;
}

hmi::param::Param *LiveDataSource::findCursor(const QString &key) const
{
    hmi::param::ParamLocker locker;
    if (m_moreCursors->hasChild(key))
        return m_moreCursors->child(key);
    return m_cursors->child(key);
}
