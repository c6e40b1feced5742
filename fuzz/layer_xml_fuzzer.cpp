// The XML form of a cursor layer with its point elements, read into a fresh
// layer of a file that holds a scan of four beams shown by a 2D data view.
// The input's length picks the layer's kind, so that the point rules of
// gates, boxes and free cursors all meet the points read, whether the
// read's transaction is rejected or committed, and the layer's structure:
// plain, a gate's with the upgrades of its older versions, a box's with its
// readings or an annotation's with its texts (layerxmlinput.h). The layer
// goes after each input: the list must be left as it was.
#include "fuzzenvironment.h"
#include "layerxmlinput.h"
#include "readdocument.h"

#include "config/layers/layerproperties.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include <cstdio>
#include <cstdlib>

using namespace hmi::param;

namespace layerxmlfuzzer {

// The file's own layer, beside which each input's layer is made.
constexpr int kFileLayers = 1;
constexpr int kInputLayerId = 2;

// Made once: the tree stays for the process.
ParamList *layerList()
{
    static ParamList *layers = nullptr;
    if (!layers) {
        ParamLocker locker;
        layers = layerxmlinput::layerListOf(layerxmlinput::makeLayerFileTree(ParamSys::rootNode()));
    }
    return layers;
}

void removeLayer(ParamList *layers, LayerProperties *layer)
{
    {
        ParamLocker locker;
        layers->takeSnapshot();
        layers->remove(layer);
        layers->commitStructure();
    }
    if (layers->childCount() != kFileLayers) {
        std::fprintf(stderr, "The layer list holds %d layers after the input\n", layers->childCount());
        std::abort();
    }
}

} // namespace layerxmlfuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    XmlSnapshot document;
    if (parseDocument(fuzzBytes(data, size), document)) {
        ParamList *layers = layerxmlfuzzer::layerList();
        LayerProperties *layer = nullptr;
        {
            ParamLocker locker;
            layer = layerxmlinput::appendLayer(layers, layerxmlinput::layerKindOf(size), layerxmlfuzzer::kInputLayerId,
                                               layerxmlinput::layerClassOf(size));
        }
        restoreDocumentInto(document, layer, layerxmlinput::rejectsRead(size));
        layerxmlfuzzer::removeLayer(layers, layer);
    }
    dropUserMessages();
    return 0;
}
