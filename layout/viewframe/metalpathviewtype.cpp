/*
 * Registers a creator that builds an HViewFoxtrot from the request's file key, scan key and data
 * source name, releasing the descriptor unused.
 */
#include "layout/viewframe/metalpathviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewfoxtrot.h"

void registerMetalPathViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewFoxtrot::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewFoxtrot(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
