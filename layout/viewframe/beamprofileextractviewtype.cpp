#include "layout/viewframe/beamprofileextractviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewnovember.h"

void registerBeamProfileExtractViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewNovember::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewNovember(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
