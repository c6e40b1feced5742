#include "layout/viewframe/ascanviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewalpha.h"

void registerAScanViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewAlpha::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewAlpha(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
