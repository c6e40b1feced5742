/*
 * Walks from the file list through the file's live data source and views to the target of the
 * view's master cursor, raising HException for a missing file list, a view of another type or a
 * target that is no layer, so the result is never null.
 */
#include "views/framework/datamappinglookups.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/layerproperties.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramref.h"

#include "support/hexception.h"

#include <QCoreApplication>

namespace datamapping {

LayerProperties *dataSourceLayerOf(const QString &fileKey, const QString &viewKey)
{
    FileList *files = fileList();
    if (!files)
        throw HException(QCoreApplication::translate("DataMapping", "there is no list of open files"),
                         HException::MissingObject);
    // child() raises the parameter system's exception for a missing key.
    auto *file = static_cast<FileNode *>(files->child(fileKey));
    // The checked cast turns a view of another type into null, which the next test reports by its
    // key.
    auto *view = dynamic_cast<DataViewParams *>(file->liveDataSource()->views()->child(viewKey));
    if (!view)
        throw HException(
            QCoreApplication::translate("DataMapping", "view %1 of file %2 is not a data view").arg(viewKey, fileKey),
            HException::MissingObject);
    // A null target also casts to null, so a link without a target ends in the same exception as a
    // wrong one.
    auto *layer = dynamic_cast<LayerProperties *>(view->masterCursor()->target());
    if (!layer)
        throw HException(
            QCoreApplication::translate("DataMapping", "the data source of view %1 of file %2 is not a layer")
                .arg(viewKey, fileKey),
            HException::MissingObject);
    return layer;
}

} // namespace datamapping
