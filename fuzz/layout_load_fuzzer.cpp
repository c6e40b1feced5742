// Layout XML text loaded into a sheet's tree of panes: the first document of
// the first sheet group becomes split panes of registered item types, and
// the links of the layout are made between the cursor layers of an open
// file through the real axis kinds. Any text is read or refused with
// HException; a load ends or throws HException, and never ends the
// program. Each input starts from the same tree: the chains that it linked
// are undone afterwards.
#include "fuzzenvironment.h"
#include "openfileenvironment.h"
#include "widgetfuzzenvironment.h"

#include "layout/items/layoutitem.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/records/layoutcontext.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/sheet/childsheet.h"
#include "layout/sheet/layouttree.h"
#include "layout/summary/layoutitemsummary.h"

#include "config/configroot.h"
#include "config/layers/axispair.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "document/filelist.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

#include <memory>

namespace layoutloadfuzzer {

// Stands in the panes for every item type that layouts name.
class FuzzItem : public LayoutItem
{
};

struct Environment
{
    QString fileKey;
    QList<LayerProperties *> layers;
    std::unique_ptr<LayoutTree<ChildSheet>> tree;
};

// A cursor of each of several kinds, with points, on a data view of the
// file's first scan.
Environment &environment()
{
    static Environment *made = [] {
        auto *env = new Environment;
        hmi::param::ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        env->fileKey = file->objectName();
        auto *view = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
        view->setScan(file->configRoot()->scans()->childListOf().value(0));
        hmi::param::ParamList *cursors = file->liveDataSource()->cursors();
        const int kinds[] = {1, 2, 3, 5, 11};
        for (int kind : kinds) {
            cursors->takeSnapshot();
            auto *layer = new LayerProperties(cursors, QStringLiteral("cursor%1").arg(kind), -1, kind, AxisPair(false),
                                              QStringLiteral("view1"));
            cursors->commitStructure();
            layer->pointCount()->resize(3);
            env->layers << layer;
        }
        LayoutItemFactory::init();
        const char *types[] = {"HViewFrame", "LayoutItemMeasurement", "LayoutItemModel3D"};
        for (const char *type : types)
            LayoutItemFactory::registerCreator<FuzzItem>(QLatin1String(type));
        // The summary binds itself to the file that a record names.
        LayoutItemFactory::registerCreator<LayoutItemSummary>(LayoutItemSummary::typeName());
        env->tree = std::make_unique<LayoutTree<ChildSheet>>();
        return env;
    }();
    return *made;
}

void setUp()
{
    setUpWidgetFuzzEnvironment();
    setUpOpenFileEnvironment();
}

// The links name the read layout's cursor ids: they are put onto the file's
// layers, so that the links reach real points.
void aimLinks(LayoutContext &context, const Environment &env)
{
    const auto layerFor = [&env](int id) {
        const int count = env.layers.size();
        return env.layers.at(((id % count) + count) % count)->layerId();
    };
    for (LayoutCursorLink &link : context.cursorLinks) {
        link.ownerLayerId = layerFor(link.ownerLayerId);
        link.referencedLayerId = layerFor(link.referencedLayerId);
    }
}

void unlinkAll(const Environment &env)
{
    hmi::param::ParamLocker locker;
    for (LayerProperties *layer : env.layers) {
        for (int index = 0; index < 3; ++index)
            unlinkCursorChains(layer->point(index));
    }
}

} // namespace layoutloadfuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace layoutloadfuzzer;
    setUp();
    Environment &env = environment();
    LayoutContext context;
    try {
        context.loadFromXmlText(fuzzBytes(data, size));
    } catch (const HException &) {
        return 0;
    }
    if (context.sheets.empty() || context.sheets.front().empty())
        return 0;
    aimLinks(context, env);
    StLayoutContext request;
    request.fileId = env.fileKey;
    try {
        env.tree->resetAndLoadLayoutDoc(context, context.sheets.front().front(), request);
    } catch (const HException &) {
        // An unknown item type ends the load; the panes stay.
    }
    env.tree->toLayoutDoc();
    unlinkAll(env);
    dropUserMessages();
    return 0;
}
