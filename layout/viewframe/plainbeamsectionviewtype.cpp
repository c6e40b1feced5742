/*
 * Registers a creator that builds an HViewOscar from the request's file key, scan key and data
 * source name, releasing the descriptor unused.
 */
#include "layout/viewframe/plainbeamsectionviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewoscar.h"

void registerPlainBeamSectionViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewOscar::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewOscar(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
