/*
 * Finds the view behind a layout item by walking the parameter tree from the file list through the
 * file's live data source to the view structure, and gives an item's frame the focus back after a
 * command. The lock taken for the walk ends with it, so the caller receives the view pointer after
 * that lock is released.
 */
#include "gui/actions/activedataview.h"

#include "layout/items/layoutitem.h"
#include "layout/viewframe/hviewframe.h"

#include "views/framework/hview.h"
#include "views/framework/hviewwidget.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlocker.h"

#include <exception>

namespace hmi {
namespace gui {

HView *dataViewOf(const LayoutItem *item)
{
    if (!item)
        return nullptr;
    try {
        hmi::param::ParamLocker locker;
        FileList *files = fileList();
        // Asking hasChild() before child() lets an absent file or view end in null here instead of
        // through the catch below.
        if (!files || item->fileId().isEmpty() || !files->hasChild(item->fileId()))
            return nullptr;
        auto *file = dynamic_cast<FileNode *>(files->child(item->fileId()));
        ViewList *views = file ? file->liveDataSource()->views() : nullptr;
        if (!views || item->id().isEmpty() || !views->hasChild(item->id()))
            return nullptr;
        auto *params = dynamic_cast<DataViewParams *>(views->child(item->id()));
        // A structure without a widget, or with one that is not an HView, gives null as well.
        return params ? qobject_cast<HView *>(params->widget()) : nullptr;
    } catch (const std::exception &) {
        // A file or view that went while it was looked up: no view.
        return nullptr;
    }
}

void refocusViewFrame(LayoutItem *item)
{
    auto *frame = qobject_cast<HViewFrame *>(item);
    if (!frame)
        return;
    frame->setFocus(Qt::OtherFocusReason);
    if (HViewWidget *widget = frame->viewWidget())
        widget->update();
}

} // namespace gui
} // namespace hmi
