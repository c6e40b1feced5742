#include "document/documentmodel.h"

#include "document/filelist.h"
#include "document/filestoreframecount.h"

#include "config/registeredtypes.h"
#include "param/core/paramlocker.h"

void registerConfigurationTypes()
{
    groupTypes();
    probeTypes();
    wedgeTypes();
    scanTypes();
}

void initDocumentModel()
{
    registerConfigurationTypes();
    installFileStoreFrameCount();
    hmi::param::ParamLocker locker;
    // An empty type name makes the list's own element type, a file node.
    fileList()->append(QString());
}

void removeAllFileNodes()
{
    hmi::param::ParamLocker locker;
    FileList *files = fileList();
    while (files->count() > 0)
        files->remove(nullptr);
}
