#include "corpusseeds.h"

#include "seedwriting.h"

#include "app/frames/panepayload.h"
#include "layout/records/layoutcontext.h"
#include "layout/xml/hxmldoc.h"
#include "param/model/parampathpayload.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

using namespace hmi::param;

namespace corpuswriter {

// Drags onto panes as the views tree, the view extraction and the dragged
// image of a pane write them, the parameter paths of a drag from the
// parameter tree, and the shapes no writer makes: a payload cut short, a
// content nested past the depth limit, a view of as many cursors as a view
// holds. The "drag_" seeds lead with the byte that puts the rest under
// the pane formats of its low three bits.
void writePanePayloadSeeds()
{
    const QString target = QStringLiteral("pane_payload");
    const auto document = [](const QString &text) {
        QDomDocument made;
        made.setContent(text);
        return made;
    };
    const auto layer = [&document](int kind, int id, const QString &state) {
        LayoutDocLayer made;
        made.kind = kind;
        made.id = id;
        made.content = document(state);
        return made;
    };
    StLayoutContext context;
    context.encoderSetup = 1;
    context.configOnly = false;
    context.fileId = QStringLiteral("file_1");
    context.scanName = QStringLiteral("Scan 1");

    LayoutDocItem view;
    view.nodeId = 3;
    view.fileIndex = 0;
    view.itemType = QStringLiteral("HViewFrame");
    view.subtype = 2;
    view.cursors = {layer(5, 12, QStringLiteral("<layer kind=\"5\"><start>1.5</start></layer>")),
                    layer(10, 13, QString())};
    view.secondLayers = {layer(6, 14, QStringLiteral("<layer kind=\"6\"><corner x=\"3\" y=\"-2\"/></layer>"))};
    view.content = document(QStringLiteral("<!DOCTYPE options><options zoom=\"2\"><ruler on=\"1\"/></options>"));
    const PanePayload extraction = PanePayload::extraction(QStringLiteral("file_1"), view, 12, context);
    writeSeed(target, QStringLiteral("item_extracted_view"), extraction.toBytes());

    PanePayload summary;
    summary.format = PanePayload::Format::NewItem;
    summary.sourceFileId = QStringLiteral("file_1");
    summary.itemTypeName = QStringLiteral("LayoutItemSummary");
    summary.context = context;
    summary.context.probeName = QStringLiteral("Sonde \u00e9");
    writeSeed(target, QStringLiteral("item_summary"), summary.toBytes());

    PanePayload layout;
    layout.format = PanePayload::Format::NewLayout;
    layout.sourceFileId = QStringLiteral("file_1");
    layout.layoutPath = QStringLiteral("C:/Users/inspector/My Quillon+ Files/db/layouts/Weld.xml");
    layout.context = context;
    writeSeed(target, QStringLiteral("layout_file"), layout.toBytes());
    layout.layoutPath.clear();
    writeSeed(target, QStringLiteral("layout_acquisition"), layout.toBytes());

    PanePayload content;
    content.format = PanePayload::Format::PaneContent;
    content.sourceFileId = QStringLiteral("file_1");
    writeSeed(target, QStringLiteral("pane_content"), content.toBytes());

    writeSeed(target, QStringLiteral("parameter_paths"),
              hmi::param::ParamPathPayload::toBytes({QStringLiteral("/files/file_1/config/part/thickness"),
                                                     QStringLiteral("/files/file_1/config/scans/#0/gates/#1/start")}));
    writeSeed(target, QStringLiteral("drag_item_and_layout"), QByteArray(1, '\x05') + extraction.toBytes());
    writeSeed(target, QStringLiteral("drag_layout_only"), QByteArray(1, '\x04') + layout.toBytes());
    const QByteArray whole = extraction.toBytes();
    writeSeed(target, QStringLiteral("item_cut_short"), whole.left(whole.size() - 5));

    PanePayload deep = extraction;
    QString nested;
    for (int i = 0; i <= HXmlDoc::kMaxDepth; ++i)
        nested += QStringLiteral("<a>");
    for (int i = 0; i <= HXmlDoc::kMaxDepth; ++i)
        nested += QStringLiteral("</a>");
    deep.record.content = document(nested);
    writeSeed(target, QStringLiteral("item_content_too_deep"), deep.toBytes());

    PanePayload wide = extraction;
    wide.record.cursors.clear();
    for (int id = 1; id <= 61; ++id)
        wide.record.cursors.push_back(layer(id % 12, id, QStringLiteral("<layer kind=\"%1\"/>").arg(id % 12)));
    writeSeed(target, QStringLiteral("item_61_cursors"), wide.toBytes());
}

} // namespace corpuswriter
