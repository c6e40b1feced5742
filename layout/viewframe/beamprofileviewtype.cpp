#include "layout/viewframe/beamprofileviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewdelta.h"

void registerBeamProfileViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewDelta::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewDelta(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
