/*
 * Makes the tree that holds a layer file, finds the layer list in it and appends layers of a
 * chosen class to that list. The tree from makeLayerFileTree goes to layerListOf, and the list
 * found there to appendLayer, which needs a first layer already in place.
 */
#include "layerxmlinput.h"

#include "mixedtree.h"

#include "config/layers/annotationcursorproperties.h"
#include "config/layers/axispair.h"
#include "config/layers/layerproperties.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/twopointcursorproperties.h"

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

// Neither the path nor the cast is checked, so the tree must have these three levels under these
// names.
ParamList *layerListOf(Param *tree)
{
    return static_cast<ParamList *>(tree->child(QStringLiteral("layerFile"))
                                        ->child(QStringLiteral("viewCollection"))
                                        ->child(QStringLiteral("layers")));
}

LayerProperties *appendLayer(ParamList *layers, int kind, int id, LayerClass layerClass)
{
    const auto *fileLayer = static_cast<LayerProperties *>(layers->childAt(0));
    layers->takeSnapshot();
    LayerProperties *layer = nullptr;
    // Pads the id to three digits: 2 gives "layer002".
    const QString name = QStringLiteral("layer%1").arg(id, 3, 10, QLatin1Char('0'));
    const QString view = fileLayer->source()->valueText();
    try {
        // There is no default: a value outside the four classes would leave the pointer null.
        // layerClassOf stays inside them by its modulo, as size 30 gives 30 / 12 = 2, a region.
        switch (layerClass) {
        case LayerClass::plain:
            layer = new LayerProperties(layers, name, id, kind, AxisPair(true), view);
            break;
        case LayerClass::twoPoint:
            layer = new TwoPointCursorProperties(layers, name, id, kind, AxisPair(true), view);
            break;
        case LayerClass::region:
            layer = new RegionCursorProperties(layers, name, id, kind, AxisPair(true), view);
            break;
        case LayerClass::annotation:
            layer = new AnnotationCursorProperties(layers, name, id, kind, AxisPair(true), view);
            break;
        }
    } catch (const HException &e) {
        std::fprintf(stderr, "No layer of kind %d can be made: %s\n", kind, qPrintable(e.message()));
        // Ends the process, so a failed construction reaches neither the commit nor the caller.
        std::abort();
    }
    layers->commitStructure();
    return layer;
}

} // namespace layerxmlinput
