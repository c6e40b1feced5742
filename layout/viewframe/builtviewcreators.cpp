#include "layout/viewframe/builtviewcreators.h"

#include "views/framework/viewcontentdescriptor.h"
#include "views/scene/graphicssceneview.h"
#include "views/types/hviewalpha.h"
#include "views/types/hviewbravo.h"
#include "views/types/hviewcharlie.h"
#include "views/types/hviewdelta.h"
#include "views/types/hviewecho.h"
#include "views/types/hviewfoxtrot.h"
#include "views/types/hviewgolf.h"
#include "views/types/hviewhotel.h"
#include "views/types/hviewindia.h"
#include "views/types/hviewjuliett.h"
#include "views/types/hviewkilo.h"
#include "views/types/hviewlima.h"
#include "views/types/hviewmike.h"
#include "views/types/hviewnovember.h"
#include "views/types/hviewoscar.h"
#include "views/types/hviewpapa.h"
#include "views/types/hviewquebec.h"
#include "views/types/hviewromeo.h"
#include "views/types/hviewsierra.h"
#include "views/types/hviewtango.h"
#include "views/types/hviewuniform.h"
#include "views/types/hviewvictor.h"
#include "views/types/hviewwhiskey.h"
#include "views/types/hviewxray.h"
#include "views/types/hviewyankee.h"
#include "views/types/hviewzulu.h"

#include "param/enums/viewtype.h"

namespace {

template <typename View>
HView *makeView(const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>)
{
    return new View(request.fileKey, request.scanKey, request.dataSourceName);
}

// The scene view serves two ids and takes the descriptor its frame made.
template <>
HView *makeView<GraphicsSceneView>(const ViewTypeRegistry::Request &request,
                                   std::unique_ptr<ViewContentDescriptor> descriptor)
{
    if (!descriptor)
        descriptor = std::make_unique<ViewContentDescriptor>(true);
    return new GraphicsSceneView(request.fileKey, request.scanKey, request.dataSourceName, request.viewTypeId,
                                 descriptor.release());
}

template <typename View>
constexpr bool carriesId(int id)
{
    return View::typeId == id;
}

template <>
constexpr bool carriesId<GraphicsSceneView>(int id)
{
    return id == SceneViewType || id == ContentSceneViewType;
}

} // namespace

ViewTypeRegistry::Creator builtViewCreator(int viewTypeId)
{
    switch (viewTypeId) {
#define QUILLON_BUILT_VIEW_CASE(id, meaning, viewClass, title, actions, traits)                                        \
    case meaning##ViewType:                                                                                            \
        static_assert(carriesId<viewClass>(meaning##ViewType), #viewClass " carries the id of its row");               \
        return &makeView<viewClass>;
#define QUILLON_UNBUILT_VIEW_CASE(id, meaning, viewClass, title, actions, traits)
        QUILLON_VIEW_TYPES(QUILLON_BUILT_VIEW_CASE, QUILLON_UNBUILT_VIEW_CASE)
#undef QUILLON_BUILT_VIEW_CASE
#undef QUILLON_UNBUILT_VIEW_CASE
    default:
        return ViewTypeRegistry::Creator();
    }
}

bool registerBuiltViewType(int viewTypeId)
{
    ViewTypeRegistry::Creator creator = builtViewCreator(viewTypeId);
    return creator && ViewTypeRegistry::registerCreator(viewTypeId, std::move(creator));
}
