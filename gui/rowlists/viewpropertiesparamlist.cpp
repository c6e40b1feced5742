/*
 * Builds the ordered row paths for one view's properties from menu sections: first the common
 * section, then the ones that fit the node behind the view key. The view's class and type, and the
 * kind of its scan, pick those sections. All rows collect in one vector that the helper extends in
 * place, so what it added before an exception survives. Group entries are ensured before any
 * expansion and row flags are applied after the last, all under one parameter lock.
 */
#include "gui/rowlists/viewpropertiesparamlist.h"

#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/ensureparamlistentry.h"
#include "gui/menudefinition/menudefinition.h"
#include "gui/menudefinition/menurowflags.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "document/filelist.h"
#include "document/live/livedatasource.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"
#include "param/enums/viewstructurekind.h"
#include "param/enums/viewtype.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

namespace hmi {
namespace gui {

// The header's extern declaration gives this constant external linkage; without it a const pointer
// at namespace scope would be local to this file. The leading slash lets it follow a file path
// directly, as in files/7/action/exportviewdatatofiles for the file id 7.
const char *const viewDataExportRowTail = "/action/exportviewdatatofiles";

// File-local names, unique in a unity build.
namespace viewrowsdetail {

// Must equal the context literal in the table's QT_TRANSLATE_NOOP entries, because translate()
// looks captions up by context and source text.
const char *const kViewContext = "ViewPropertiesParamList";

struct ViewGroup
{
    const char *name;
    // Source text, not yet translated: the table is static, so translation waits until a call,
    // when the translators are installed.
    const char *caption;
    bool expanded;
};

const ViewGroup kViewGroups[] = {
    {"view_data_extraction", QT_TRANSLATE_NOOP("ViewPropertiesParamList", "Data extraction"), true},
    {"view_overlays", QT_TRANSLATE_NOOP("ViewPropertiesParamList", "Overlays"), true},
    {"view_rulers", QT_TRANSLATE_NOOP("ViewPropertiesParamList", "Rulers"), false},
    {"view_palette_properties", QT_TRANSLATE_NOOP("ViewPropertiesParamList", "Palette"), true},
    {"view_scroll_zoom", QT_TRANSLATE_NOOP("ViewPropertiesParamList", "Scrolling and zoom"), true},
    {"view_graph_option", QT_TRANSLATE_NOOP("ViewPropertiesParamList", "Graph options"), true},
    {"view_display", QT_TRANSLATE_NOOP("ViewPropertiesParamList", "Display"), true},
    {"view_beams", QT_TRANSLATE_NOOP("ViewPropertiesParamList", "Beams"), true},
    {"view_measurements", QT_TRANSLATE_NOOP("ViewPropertiesParamList", "Measurements"), true},
    {"view_references", QT_TRANSLATE_NOOP("ViewPropertiesParamList", "References"), true},
};

// The view types whose data the file row exports.
bool hasDataExportRow(int viewType)
{
    // A new view type falls to the default and gets no export row until it is listed here.
    switch (viewType) {
    case SceneViewType:
    case AScanViewType:
    case BeamSectionViewType:
    case CScanViewType:
    case MetalPathViewType:
    case SceneRequestAViewType:
    case TopViewType:
    case EndViewType:
    case SceneRequestCViewType:
    case BeamTopTableViewType:
    case ContentSceneViewType:
        return true;
    default:
        return false;
    }
}

// Both types are also in hasDataExportRow, so a view with the A-scan section has the export row
// too.
bool isAScanLike(int viewType)
{
    return viewType == AScanViewType || viewType == SceneRequestCViewType;
}

// A view of a full-matrix-capture scan shows no data until the file holds
// some.
bool isDataless(const DataViewParams &view, const FileNode &file)
{
    KindTaggedNode *scan = view.scan();
    // A view without a scan counts as having data, and the null test also guards the calls behind
    // it. The file is asked last, and only for a full-matrix-capture scan.
    return scan && scan->scanParameters()->scanKind()->currentKind() == FmcScanKind && !file.hasAcquisitionData();
}

// The rows of the view's own sections.
void appendViewRows(QVector<MenuRow> &rows, const QString &fileId, const QString &viewKey)
{
    const MenuDefinition &definition = applicationMenuDefinition();
    const QString filePath = QStringLiteral("files/") + fileId;
    auto *file = static_cast<FileNode *>(fileList()->child(fileId));
    hmi::param::Param *node = file->liveDataSource()->views()->child(viewKey);
    const QString viewPath = node->path();
    const QString marker = QStringLiteral("%VIEW%");
    // Replaces the marker with the node's path, so one section definition serves any view.
    const auto append = [&](const char *section) {
        rows += definition.expandSection(QLatin1String(section), filePath, marker, viewPath);
    };
    auto *view = dynamic_cast<ViewParams *>(node);
    // A node that is no ViewParams falls back to the base structure, which matches neither branch
    // and adds no rows.
    const int viewClass = view ? int(view->kindLeaf()->value()) : BaseViewStructure;
    if (viewClass == DataViewStructure) {
        // The unchecked downcast rests on the kind leaf tested just above: that kind must be set
        // on DataViewParams nodes only.
        const auto &dataView = static_cast<const DataViewParams &>(*view);
        append("view2dtop");
        const int viewType = dataView.viewType();
        // Gates the export row and the A-scan section, but not the top and bottom sections. A
        // C-scan view with data gets top, export row, bottom; an A-scan view gets top, export row,
        // A-scan section, bottom; without data either gets top and bottom.
        const bool dataless = isDataless(dataView, *file);
        if (!dataless && hasDataExportRow(viewType))
            rows.append(MenuRow{filePath + QLatin1String(viewDataExportRowTail)});
        if (!dataless && isAScanLike(viewType))
            append("view_ascan");
        append("view2dbottom");
    } else if (viewClass == View3DStructure) {
        append("view3d");
    }
}

} // namespace viewrowsdetail

using namespace viewrowsdetail;

QStringList viewPropertiesParamList(const QString &fileId, const QString &viewKey)
{
    hmi::param::ParamLocker locker;
    for (const ViewGroup &group : kViewGroups)
        ensureParamListEntry(fileId, QLatin1String(group.name),
                             QCoreApplication::translate(kViewContext, group.caption), group.expanded);
    // Marker and replacement are empty because this section depends on the file alone, not on a
    // view.
    QVector<MenuRow> rows = applicationMenuDefinition().expandSection(
        QStringLiteral("view"), QStringLiteral("files/") + fileId, QString(), QString());
    try {
        // Sections are appended whole: one that throws while it is expanded adds nothing, and the
        // earlier ones stay.
        appendViewRows(rows, fileId, viewKey);
    } catch (const HException &error) {
        // The three-argument arg() fills all markers in one pass, so a view key that itself
        // contains %2 is not substituted again.
        logWarning(QCoreApplication::translate(kViewContext, "The view properties of %1 in file %2 are incomplete: %3")
                       .arg(viewKey, fileId, error.message()));
    }
    // Runs after the catch, so the flags are written for a shortened list as well.
    applyMenuRowFlags(rows);
    return menuRowPaths(rows);
}

} // namespace gui
} // namespace hmi
