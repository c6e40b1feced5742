#include "layout/viewframe/beamprofileimageviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewcharlie.h"

void registerBeamProfileImageViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewCharlie::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewCharlie(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
