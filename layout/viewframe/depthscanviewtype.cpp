#include "layout/viewframe/depthscanviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewsierra.h"

void registerDepthScanViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewSierra::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewSierra(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
