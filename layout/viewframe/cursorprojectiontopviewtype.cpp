#include "layout/viewframe/cursorprojectiontopviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewvictor.h"

void registerCursorProjectionTopViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewVictor::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewVictor(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
