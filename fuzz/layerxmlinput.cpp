#include "layerxmlinput.h"

#include "mixedtree.h"

#include "config/layers/axispair.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"

#include "support/hexception.h"

#include <cstdio>
#include <cstdlib>

using namespace hmi::param;

namespace layerxmlinput {

Param *makeLayerFileTree(Param *parent)
{
    return makeMixedTree(parent, QStringLiteral("layerTree"), {QStringLiteral("layerFile")});
}

ParamList *layerListOf(Param *tree)
{
    return static_cast<ParamList *>(tree->child(QStringLiteral("layerFile"))
                                        ->child(QStringLiteral("viewCollection"))
                                        ->child(QStringLiteral("layers")));
}

LayerProperties *appendLayer(ParamList *layers, int kind, int id)
{
    const auto *fileLayer = static_cast<LayerProperties *>(layers->childAt(0));
    layers->takeSnapshot();
    LayerProperties *layer = nullptr;
    try {
        layer = new LayerProperties(layers, QStringLiteral("layer%1").arg(id, 3, 10, QLatin1Char('0')), id, kind,
                                    AxisPair(true), fileLayer->source()->valueText());
    } catch (const HException &e) {
        std::fprintf(stderr, "No layer of kind %d can be made: %s\n", kind, qPrintable(e.message()));
        std::abort();
    }
    layers->commitStructure();
    return layer;
}

} // namespace layerxmlinput
