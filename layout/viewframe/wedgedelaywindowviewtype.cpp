/*
 * Registers the creator for HViewYankee::typeId, which hands the constructor the request's two
 * keys and data-source name and leaves the descriptor unused.
 */
#include "layout/viewframe/wedgedelaywindowviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewyankee.h"

void registerWedgeDelayWindowViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewYankee::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewYankee(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
