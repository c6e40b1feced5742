#include "layout/viewframe/beamtopviewtype.h"

#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/types/hviewtango.h"
#include "views/types/hviewuniform.h"

void registerBeamTopViewTypes()
{
    ViewTypeRegistry::registerCreator(
        HViewTango::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewTango(request.fileKey, request.scanKey, request.dataSourceName);
        });
    ViewTypeRegistry::registerCreator(
        HViewUniform::typeId, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new HViewUniform(request.fileKey, request.scanKey, request.dataSourceName);
        });
}
