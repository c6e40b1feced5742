#include "app/window/propertiespagereaction.h"

#include "app/panels/propertiesdock.h"

#include "gui/actions/activeobjects.h"
#include "gui/editors/paramtreeview.h"

#include "layout/items/layoutitem.h"

#include "config/views/viewlist.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"
#include "param/core/paramlocker.h"

namespace {

// Whether the item shows a view structure of an open file: an empty pane's
// item, or a view of a file closed meanwhile, has no properties.
bool showsViewOfOpenFile(const LayoutItem *item)
{
    if (!item || item->fileId().isEmpty() || item->id().isEmpty())
        return false;
    hmi::param::ParamLocker locker;
    FileList *files = fileList();
    if (!files || !files->hasChild(item->fileId()))
        return false;
    ViewList *views = files->typedChild(item->fileId())->liveDataSource()->views();
    return views && views->hasChild(item->id());
}

} // namespace

PropertiesPageReaction::PropertiesPageReaction(QAction *action, hmi::gui::ActiveObjects &active, PropertiesDock &dock,
                                               Page page)
    : Reaction(action, active)
    , m_dock(dock)
    , m_page(page)
{
    updateEnableState();
}

PropertiesPageReaction::~PropertiesPageReaction() = default;

bool PropertiesPageReaction::allowsCommand() const
{
    return showsViewOfOpenFile(activeObjects().activeView())
        || (m_page == Page::Cursor && !activeObjects().activeCursorId().isEmpty());
}

void PropertiesPageReaction::onTriggered()
{
    m_dock.showPage(m_page == Page::View ? static_cast<QWidget *>(m_dock.viewTree()) : m_dock.cursorTree());
}
