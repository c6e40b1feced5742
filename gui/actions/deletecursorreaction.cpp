#include "gui/actions/deletecursorreaction.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"

#include "layout/items/layoutitem.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include <QAction>

#include <exception>
#include <optional>

namespace hmi {
namespace gui {

namespace {

// Whether the cursor of the id is one of the file's annotations; none when
// the file is not there.
std::optional<bool> isAnnotationOf(const QString &fileId, const QString &cursorId)
{
    try {
        hmi::param::ParamLocker locker;
        FileList *files = fileList();
        if (!files || fileId.isEmpty() || !files->hasChild(fileId))
            return std::nullopt;
        auto *file = dynamic_cast<FileNode *>(files->child(fileId));
        if (!file)
            return std::nullopt;
        return file->liveDataSource()->moreCursors()->hasChild(cursorId);
    } catch (const std::exception &) {
        // A file that went while it was looked up holds no cursor.
        return std::nullopt;
    }
}

} // namespace

DeleteCursorReaction::DeleteCursorReaction(QAction *action, ActiveObjects &active, bool annotations)
    : Reaction(action, active)
    , m_annotations(annotations)
{
    connect(&active, &ActiveObjects::viewChanged, this, &DeleteCursorReaction::followView);
    connect(&active, &ActiveObjects::cursorChanged, this, &DeleteCursorReaction::followCursor);
    updateEnableState();
}

DeleteCursorReaction::~DeleteCursorReaction() = default;

bool DeleteCursorReaction::allowsCommand() const
{
    const LayoutItem *view = activeObjects().activeView();
    if (m_focusedCursorId.isEmpty())
        return dataViewOf(view) != nullptr;
    const QString fileId = view ? view->fileId() : activeObjects().activeFileId();
    const std::optional<bool> annotation = isAnnotationOf(fileId, m_focusedCursorId);
    return annotation && *annotation == m_annotations;
}

void DeleteCursorReaction::followView()
{
    m_focusedCursorId.clear();
    updateEnableState();
}

void DeleteCursorReaction::followCursor(const QString &cursorId)
{
    // A cursor that loses the focus leaves the kind of the last one.
    if (cursorId.isEmpty())
        return;
    m_focusedCursorId = cursorId;
    updateEnableState();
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
