#include "layout/viewframe/beamsectionviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewbravo.h"

void registerBeamSectionViewType()
{
    ViewTypeRegistry::registerCreator(
        HViewBravo::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewBravo(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
