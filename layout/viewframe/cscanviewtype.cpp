#include "layout/viewframe/cscanviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewecho.h"

void registerCScanViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewEcho::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewEcho(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
