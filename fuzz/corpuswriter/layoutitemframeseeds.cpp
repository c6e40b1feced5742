#include "corpusseeds.h"

#include "seedwriting.h"

#include "openfileenvironment.h"

#include "config/configroot.h"
#include "config/layers/axispair.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"
#include "layout/records/layoutcontext.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include <QDomDocument>
#include <QString>

#include <functional>

using namespace hmi::param;

namespace corpuswriter {

// A pane's record for the view frame, each in a layout of one pane: the saved
// options of a view and the saved settings of layers of an open file, taken
// from a view structure and layers of its first scan; a record that names
// existing layers, a scene view, a type and a scan no file has; and the
// options in the two shapes of the XML limits.
void writeLayoutItemFrameSeeds()
{
    const QString target = QStringLiteral("layout_item_frame");
    setUpOpenFileEnvironment();
    QDomDocument options;
    QList<QDomDocument> layerSettings;
    const int kinds[] = {1, 5, 6};
    {
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        auto *view = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
        view->setScan(file->configRoot()->scans()->childListOf().value(0));
        options = XmlSnapshot(view->options()).cloneNode(true).toDocument();
        ParamList *cursors = file->liveDataSource()->cursors();
        for (int kind : kinds) {
            cursors->takeSnapshot();
            auto *layer = new LayerProperties(cursors, QStringLiteral("layer%1").arg(kind), -1, kind, AxisPair(false),
                                              QStringLiteral("view1"));
            cursors->commitStructure();
            layer->pointCount()->resize(2);
            layer->blink()->setValue(true);
            layerSettings << XmlSnapshot(layer).cloneNode(true).toDocument();
        }
        fileList()->remove(file);
    }
    const auto layerRecord = [&layerSettings](int kind, int id, int settings) {
        LayoutDocLayer layer;
        layer.kind = kind;
        layer.id = id;
        if (settings >= 0)
            layer.content = layerSettings.at(settings).cloneNode(true).toDocument();
        return layer;
    };
    // The frame's record fills the first of two panes; the second owns the
    // cursors 11, 12 and 16 that a record may be extracted from.
    const auto pane = [&](int subtype, int scan, const std::function<void(LayoutDocItem &)> &fill) {
        LayoutContext context;
        HLayoutDoc sheet;
        sheet.name = QStringLiteral("Frame");
        LayoutDocSplit framePane, ownerPane;
        sheet.splitDescription.orientation = LayoutDocSplit::SideBySide;
        sheet.splitDescription.children = {LayoutDocSplitChild(framePane, 1), LayoutDocSplitChild(ownerPane, 1)};
        LayoutDocItem item;
        item.nodeId = framePane.id;
        item.itemType = QStringLiteral("HViewFrame");
        item.subtype = subtype;
        item.scanId = scan;
        item.fileKey = QStringLiteral("file-0");
        fill(item);
        LayoutDocItem owner;
        owner.nodeId = ownerPane.id;
        owner.itemType = QStringLiteral("HViewFrame");
        owner.subtype = 9;
        owner.scanId = 0;
        owner.fileKey = QStringLiteral("file-0");
        owner.cursors = {layerRecord(1, 11, -1), layerRecord(5, 12, -1), layerRecord(11, 16, -1)};
        sheet.items = {item, owner};
        context.sheets = {{sheet}};
        return context.toXmlText();
    };
    writeSeed(target, QStringLiteral("test_view.xml"), pane(9, 0, [&](LayoutDocItem &item) {
                  item.content = options.cloneNode(true).toDocument();
                  item.cursors = {layerRecord(1, 1, 0), layerRecord(5, 2, 1)};
                  item.secondLayers = {layerRecord(6, 3, 2), layerRecord(3, 4, 0), layerRecord(6, 6, -1)};
              }));
    writeSeed(target, QStringLiteral("existing_source.xml"), pane(3, 0, [&](LayoutDocItem &item) {
                  item.noSource = false;
                  item.sourceCursorId = 11;
                  item.secondSourceCursorId = 16;
                  item.secondLayers = {layerRecord(2, 13, 1)};
              }));
    writeSeed(target, QStringLiteral("scene_view.xml"), pane(0, 0, [&](LayoutDocItem &item) {
                  item.secondSourceCursorId = 12;
                  item.content = options.cloneNode(true).toDocument();
              }));
    writeSeed(target, QStringLiteral("unknown_type_and_scan.xml"),
              pane(33, 5, [](LayoutDocItem &item) { item.fileIndex = 0; }));
    writeShapeSeeds(target, QStringLiteral("test_view.xml"));
}

} // namespace corpuswriter
