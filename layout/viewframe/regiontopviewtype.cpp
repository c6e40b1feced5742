/*
 * Ties HViewQuebec::typeId to a creator that passes the request's two keys and data-source name to
 * the constructor and lets the descriptor go unused.
 */
#include "layout/viewframe/regiontopviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewquebec.h"

void registerRegionTopViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewQuebec::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewQuebec(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
