#include "gui/actions/deletecursorreaction.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include <QAction>

#include <exception>

namespace hmi {
namespace gui {

namespace {

// Whether the cursor of the id is one of the file's annotations; false when
// the file or the cursor is not there.
bool isAnnotationOf(const QString &fileId, const QString &cursorId)
{
    try {
        hmi::param::ParamLocker locker;
        FileList *files = fileList();
        if (!files || fileId.isEmpty() || !files->hasChild(fileId))
            return false;
        auto *file = dynamic_cast<FileNode *>(files->child(fileId));
        return file && file->liveDataSource()->moreCursors()->hasChild(cursorId);
    } catch (const std::exception &) {
        // A file that went while it was looked up holds no annotation.
        return false;
    }
}

} // namespace

DeleteCursorReaction::DeleteCursorReaction(QAction *action, ActiveObjects &active, bool annotations)
    : Reaction(action, active)
    , m_annotations(annotations)
{
    connect(&active, &ActiveObjects::viewChanged, this, &DeleteCursorReaction::updateEnableState);
    connect(&active, &ActiveObjects::cursorChanged, this, &DeleteCursorReaction::followCursor);
    updateEnableState();
}

DeleteCursorReaction::~DeleteCursorReaction() = default;

void DeleteCursorReaction::updateEnableState()
{
    action()->setEnabled(dataViewOf(activeObjects().activeView()) != nullptr);
}

void DeleteCursorReaction::followCursor(const QString &cursorId)
{
    if (cursorId.isEmpty())
        return;
    const LayoutItem *view = activeObjects().activeView();
    const QString fileId = view ? view->fileId() : activeObjects().activeFileId();
    action()->setEnabled(isAnnotationOf(fileId, cursorId) == m_annotations);
}

void DeleteCursorReaction::onTriggered()
{
    LayoutItem *item = activeObjects().activeView();
    HView *view = dataViewOf(item);
    if (!view)
        return;
    view->cursorManager().deleteSelectedCursor();
    refocusViewFrame(item);
}

} // namespace gui
} // namespace hmi
