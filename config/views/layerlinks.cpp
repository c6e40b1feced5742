#include "config/views/layerlinks.h"

#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramexception.h"
#include "param/core/paramref.h"
#include "support/hexception.h"

namespace {

// The keys of the layer members read here.
const char *const kLayerKindKey = "kind";
const char *const kLayerSourceKey = "source";

HException unresolvedSource(const hmi::param::Param &layer, const QString &reason)
{
    return HException(layer.path() + QStringLiteral(": the layer's data source ") + reason, HException::MissingObject);
}

} // namespace

namespace layerlinks {

int layerKindOf(hmi::param::Param &layer)
{
    const auto *kind = qobject_cast<const hmi::param::Leaf *>(layer.findChild(QString::fromLatin1(kLayerKindKey)));
    return kind ? kind->integerValue() : -1;
}

ViewParams *sourceViewOf(hmi::param::Param &layer)
{
    auto *source = qobject_cast<hmi::param::ParamRef *>(layer.findChild(QString::fromLatin1(kLayerSourceKey)));
    if (!source)
        throw unresolvedSource(layer, QStringLiteral("link is missing"));
    hmi::param::Param *target = nullptr;
    try {
        target = source->target();
    } catch (const hmi::param::ParamException &error) {
        throw unresolvedSource(layer, QStringLiteral("does not resolve: ") + error.message());
    }
    auto *view = dynamic_cast<ViewParams *>(target);
    if (!view)
        throw unresolvedSource(layer, QStringLiteral("is no view structure"));
    return view;
}

KindTaggedNode *sourceScanOf(hmi::param::Param &layer)
{
    auto *view = dynamic_cast<DataViewParams *>(sourceViewOf(layer));
    KindTaggedNode *scan = view ? view->scan() : nullptr;
    if (!scan)
        throw unresolvedSource(layer, QStringLiteral("view shows no scan"));
    return scan;
}

} // namespace layerlinks
