#include "layout/viewframe/fixedscaledepthviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewpapa.h"

void registerFixedScaleDepthViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewPapa::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewPapa(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
