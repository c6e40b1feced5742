/*
 * Keeps a guarded pointer to the options of the active view, looked up again whenever the active
 * view changes. The lookup runs under the parameter lock, and optionsChanged() follows it whether
 * or not options were found.
 */
#include "gui/actions/activeviewoptions.h"

#include "gui/actions/activeobjects.h"

#include "layout/items/layoutitem.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <exception>

namespace hmi {
namespace gui {

namespace {

// Under the lock: the options of the item's 2D view structure. A file or a
// structure that is not there throws the tree's missing-child exception.
DataViewOptions *optionsOf(const LayoutItem &item)
{
    FileList *files = fileList();
    if (!files)
        return nullptr;
    auto *file = dynamic_cast<FileNode *>(files->child(item.fileId()));
    if (!file)
        return nullptr;
    // A structure of another type fails the cast and gives null without a log entry, unlike a
    // missing child, whose exception followView() logs.
    auto *params = dynamic_cast<DataViewParams *>(file->liveDataSource()->views()->child(item.id()));
    return params ? params->options() : nullptr;
}

void logFailure(const QString &message)
{
    logWarning(QStringLiteral("Exception received in ActiveViewOptions::followView : %1").arg(message));
}

} // namespace

ActiveViewOptions::ActiveViewOptions(ActiveObjects &active)
    : QObject(&active)
{
    connect(&active, &ActiveObjects::viewChanged, this, &ActiveViewOptions::followView);
    // Picks up a view that is already active. Nobody can be connected to optionsChanged() yet, so
    // an object made later reads options() for the starting state.
    followView(active.activeView());
}

ActiveViewOptions::~ActiveViewOptions() = default;

DataViewOptions *ActiveViewOptions::options() const
{
    return m_ptrOptions;
}

void ActiveViewOptions::followView(LayoutItem *view)
{
    // Cleared first, so that a skipped or failed lookup leaves null and not the options of the
    // previous view.
    m_ptrOptions = nullptr;
    if (view && !view->fileId().isEmpty() && !view->id().isEmpty()) {
        try {
            hmi::param::ParamLocker locker;
            m_ptrOptions = optionsOf(*view);
        } catch (const HException &exception) {
            logFailure(exception.message());
        } catch (const std::exception &exception) {
            logFailure(QString::fromLocal8Bit(exception.what()));
        }
    }
    // Emitted after the block that holds the lock has ended, and also when the result is null
    // again.
    emit optionsChanged();
}

} // namespace gui
} // namespace hmi
