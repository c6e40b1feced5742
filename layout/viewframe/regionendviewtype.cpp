/*
 * Registers, under HViewRomeo::typeId, a creator that builds the view from the request's two keys
 * and data-source name; the descriptor passed along is destroyed unused.
 */
#include "layout/viewframe/regionendviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewromeo.h"

void registerRegionEndViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewRomeo::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewRomeo(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
