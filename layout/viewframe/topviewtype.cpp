/*
 * Ties HViewGolf::topViewType to a creator that passes on the request's two keys and data-source
 * name; the descriptor is dropped unused.
 */
#include "layout/viewframe/topviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewgolf.h"

void registerTopViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewGolf::topViewType, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewGolf(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
