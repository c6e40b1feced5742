// The panes' records of layout XML text, each loaded into a view frame on
// an open file: a record's scan index, view type, source flag and layer ids,
// its cursor and second-layer records of any kinds and the saved settings of
// the view's options and of the layers. The records are those of the first sheet; their
// ids are aimed at the file's layers or left stale. A view type is
// registered under every id the frames know. Any text is refused with
// HException or loaded; each frame is then destroyed, and the file's layers
// get their first settings back, so each input starts from the same tree.
#include "fuzzenvironment.h"
#include "openfileenvironment.h"
#include "views/framework/renderstagekind.h"
#include "widgetfuzzenvironment.h"

#include "layout/records/layoutcontext.h"
#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"

#include "views/framework/axis.h"
#include "views/framework/hview.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/viewcontentdescriptor.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"
#include "document/stages/softwaregainstage.h"

#include "config/configroot.h"
#include "config/layers/axispair.h"
#include "config/layers/layerproperties.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include <memory>

namespace layoutitemframefuzzer {

// The panes of an input that are loaded, one frame after the other.
constexpr size_t kMaxFrames = 8;

// A view of two stages on the first axes, of whatever type it is asked for.
class FuzzView : public HView
{
public:
    FuzzView(const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor> descriptor)
        : HView(request.viewTypeId, request.fileKey, request.scanKey,
                descriptor ? descriptor.release() : new ViewContentDescriptor(true), false, Axis(XAxisKind),
                Axis(ZAxisKind), request.dataSourceName, stages())
    {
    }
    ~FuzzView() override { shutdown(); }

    static const StageList &stages()
    {
        static const HViewStage<SoftwareGainStage, LineStageKind> first;
        static const HViewStage<SoftwareGainStage, RenderStageKind(7)> last;
        static const StageList list{&first, &last};
        return list;
    }
};

struct Environment
{
    QString fileKey;
    QList<LayerProperties *> layers;
    QList<QDomDocument> layerSettings;
    // The id counter after the set-up: every input starts from it, so that
    // the ids the reader gives, and the layers they are aimed at, are the
    // same whatever ran before.
    int firstFreeId = 0;
};

// Layers of several kinds on a view structure of the file's first scan, and
// their settings as they start.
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
        for (int kind : {0, 1, 5, 6, 11}) {
            cursors->takeSnapshot();
            auto *layer = new LayerProperties(cursors, QStringLiteral("layer%1").arg(kind), -1, kind, AxisPair(false),
                                              QStringLiteral("view1"));
            cursors->commitStructure();
            env->layers << layer;
            env->layerSettings << hmi::param::XmlSnapshot(layer).cloneNode(true).toDocument();
        }
        env->firstFreeId = LayerProperties::layerIdCounter();
        for (int id = ViewTypeRegistry::firstId; id <= ViewTypeRegistry::lastId; ++id) {
            ViewTypeRegistry::registerCreator(
                id, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor> descriptor) {
                    return new FuzzView(request, std::move(descriptor));
                });
        }
        return env;
    }();
    return *made;
}

void setUp()
{
    setUpWidgetFuzzEnvironment();
    setUpOpenFileEnvironment();
}

// An id of the record names one of the file's layers, or, one in seven and
// -1, none.
int aimedId(int id, const Environment &env)
{
    if (id < 0 || id % 7 == 6)
        return id;
    return env.layers.at(id % env.layers.size())->layerId();
}

void aim(LayoutDocItem &item, const Environment &env)
{
    item.fileKey = env.fileKey;
    item.sourceCursorId = aimedId(item.sourceCursorId, env);
    item.secondSourceCursorId = aimedId(item.secondSourceCursorId, env);
    for (LayoutDocLayer &layer : item.cursors)
        layer.id = aimedId(layer.id, env);
    for (LayoutDocLayer &layer : item.secondLayers)
        layer.id = aimedId(layer.id, env);
}

void resetLayers(const Environment &env)
{
    hmi::param::ParamLocker locker;
    for (int i = 0; i < env.layers.size(); ++i) {
        try {
            hmi::param::XmlSnapshot(env.layerSettings.at(i), 0).restoreInto(env.layers.at(i));
        } catch (const HException &) {
            // The first settings of a layer restore into it.
        }
    }
}

} // namespace layoutitemframefuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace layoutitemframefuzzer;
    setUp();
    Environment &env = environment();
    LayerProperties::layerIdCounter() = env.firstFreeId;
    LayoutContext context;
    try {
        context.loadFromXmlText(fuzzBytes(data, size));
    } catch (const HException &) {
        return 0;
    }
    if (context.sheets.empty() || context.sheets.front().empty())
        return 0;
    const std::vector<LayoutDocItem> &items = context.sheets.front().front().items;
    for (size_t i = 0; i < items.size() && i < kMaxFrames; ++i) {
        LayoutDocItem item = items[i];
        aim(item, env);
        StLayoutContext request;
        request.fileId = env.fileKey;
        request.configOnly = item.fileIndex < 0;
        request.encoderSetup = item.nodeId % 3;
        HViewFrame frame;
        try {
            frame.applyLayoutElement(item, request, false);
        } catch (const HException &) {
            // A scan the file lacks or a view that is not made ends the load.
        }
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    resetLayers(env);
    dropUserMessages();
    return 0;
}
