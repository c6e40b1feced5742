/*
 * Resolves the stored keys anew at each call, first from the file key to the file node and from
 * there through its view list or scan list. No node pointer is kept between calls, so each lookup
 * answers for the tree as it stands then.
 */
#include "views/scene/sceneoverlaykeys.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

FileNode *SceneOverlayKeys::fileNode() const
{
    FileList *files = fileList();
    return files && !fileKey.isEmpty() && files->hasChild(fileKey) ? files->typedChild(fileKey) : nullptr;
}

DataViewParams *SceneOverlayKeys::viewParams() const
{
    FileNode *file = fileNode();
    if (!file || viewKey.isEmpty())
        return nullptr;
    ViewList *views = file->liveDataSource()->views();
    // The cast gives null as well when the child under this key has another type.
    return views->hasChild(viewKey) ? dynamic_cast<DataViewParams *>(views->child(viewKey)) : nullptr;
}

KindTaggedNode *SceneOverlayKeys::scan() const
{
    FileNode *file = fileNode();
    if (!file || scanKey.isEmpty())
        return nullptr;
    ScanList *scans = file->configRoot()->scans();
    return scans->hasChild(scanKey) ? dynamic_cast<KindTaggedNode *>(scans->child(scanKey)) : nullptr;
}
