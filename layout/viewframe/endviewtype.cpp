#include "layout/viewframe/endviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewhotel.h"

void registerEndViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewHotel::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewHotel(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
