#include "app/containers/csvexportreaction.h"

#include "app/dialogs/getsavefilenameinlastdirectory.h"

#include "gui/actions/activedataview.h"
#include "gui/actions/activeobjects.h"
#include "gui/actions/viewtypeactions.h"

#include "layout/viewframe/hviewframe.h"

#include "views/framework/hview.h"
#include "views/scene/graphicssceneview.h"
#include "views/types/framerangeexport.h"
#include "views/types/hviewalpha.h"
#include "views/types/hviewbravo.h"
#include "views/types/hviewcursorline.h"
#include "views/types/hviewgolf.h"
#include "views/types/hviewtango.h"
#include "views/types/viewdataexport.h"

#include "config/configroot.h"
#include "config/scan/scanlist.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumtyperegistry.h"
#include "param/enums/viewtype.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaType>

namespace {

// The folder of the last CSV export is proposed again.
const char *const kCsvFolderKey = "lastdirectorycsv";

// In the translation context of the view container, which had the command
// first.
QString translated(const char *text)
{
    return QCoreApplication::translate("LayoutContainerViewData2D", text);
}

// The name of the view's type, "/" made "-" so that it stays one part of a
// file name; an id past the enumeration names the enumeration and the id.
QString viewTypeNamePart(int viewTypeId)
{
    const int typeId = qMetaTypeId<ThirtyFourWayChoice>();
    const QStringList *labels = hmi::param::EnumTypeRegistry::labels(typeId);
    QString name;
    if (labels && viewTypeId >= 0 && viewTypeId < labels->size()) {
        name = labels->at(viewTypeId);
    } else {
        const QString type = QString::fromLatin1(QMetaType::typeName(typeId));
        name = QStringLiteral("%1::%2(BAD)").arg(type.section(QStringLiteral("::"), -1)).arg(viewTypeId);
    }
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
}

// The file name first proposed for the view's export: its frame's number
// + 1, the base name of its file, the text of its scan when it shows one,
// and its type's name. A failure of a lookup is logged and the name built
// so far is proposed.
QString proposedCsvName(const HViewFrame &frame, const HView &view)
{
    QStringList parts{QString::number(frame.frameNumber() + 1)};
    try {
        hmi::param::ParamLocker locker;
        FileNode *file = fileList() ? fileList()->typedChild(view.fileKey()) : nullptr;
        if (!file)
            throw HException(QStringLiteral("no open file %1").arg(view.fileKey()), HException::MissingObject);
        parts << QFileInfo(file->filePath()).completeBaseName();
        if (!view.scanKey().isEmpty())
            parts << file->configRoot()->scans()->child(view.scanKey())->displayText();
        parts << viewTypeNamePart(view.viewTypeId());
    } catch (const HException &error) {
        logError(QStringLiteral("void LayoutContainerViewData2D::slotExportToCSV()") + error.message());
    }
    return parts.join(QLatin1Char('_')) + QStringLiteral(".csv");
}

// The CSV export of the view types that have one; false, without a file,
// for the others. Each export names the file in its own error lines.
bool exportViewToCsv(HView &view, const QString &path, bool &exportable)
{
    exportable = true;
    if (auto *ascan = qobject_cast<HViewAlpha *>(&view))
        return ascan->exportToCsv(path);
    if (auto *section = qobject_cast<HViewBravo *>(&view))
        return section->exportToCsv(path);
    if (auto *top = qobject_cast<HViewGolf *>(&view))
        return top->exportToCsv(path);
    if (auto *beams = qobject_cast<HViewTango *>(&view))
        return beams->exportToCsv(path);
    if (auto *line = qobject_cast<HViewCursorLine *>(&view))
        return line->exportToCsv(path);
    if (auto *scene = qobject_cast<GraphicsSceneView *>(&view))
        return scene->exportToCsv(path);
    exportable = false;
    return false;
}

// Whether the exporter that the view's export asks for now is missing. A
// view of a class without an export asks for none; its trigger says so.
bool exporterMissing(const HView &view)
{
    if (qobject_cast<const HViewAlpha *>(&view) || qobject_cast<const GraphicsSceneView *>(&view))
        return !FrameRangeExport::hasMaker();
    if (qobject_cast<const HViewBravo *>(&view))
        return !ViewDataExport::hasMaker(HViewBravo::csvExportRole());
    if (auto *top = qobject_cast<const HViewGolf *>(&view))
        return !ViewDataExport::hasMaker(top->csvExportRole());
    if (auto *beams = qobject_cast<const HViewTango *>(&view))
        return !ViewDataExport::hasMaker(beams->csvExportRole());
    if (auto *line = qobject_cast<const HViewCursorLine *>(&view))
        return !ViewDataExport::hasMaker(line->csvExportRole());
    return false;
}

} // namespace

CsvExportReaction::CsvExportReaction(QAction *action, hmi::gui::ActiveObjects &active)
    : Reaction(action, active)
{
    updateEnableState();
}

CsvExportReaction::~CsvExportReaction() = default;

bool CsvExportReaction::viewTypeExports(int viewTypeId)
{
    return hmi::gui::viewTypeOffersAction(viewTypeId, QStringLiteral("view_exportToCSV"));
}

bool CsvExportReaction::allowsCommand() const
{
    const HView *view = hmi::gui::dataViewOf(activeObjects().activeView());
    return view && viewTypeExports(view->viewTypeId()) && !exporterMissing(*view);
}

void CsvExportReaction::onTriggered()
{
    auto *frame = qobject_cast<HViewFrame *>(activeObjects().activeView());
    HView *view = frame ? frame->view() : nullptr;
    if (!view)
        return;
    const QString path =
        getSaveFileNameInLastDirectory(frame, proposedCsvName(*frame, *view), translated("Save to CSV file"),
                                       QStringLiteral("*.csv"), QLatin1String(kCsvFolderKey));
    if (path.isEmpty())
        return;
    bool exportable = true;
    if (exportViewToCsv(*view, path, exportable))
        return;
    const QString text = exportable
        ? translated("The data of view %1 were not written to %2; the log says why.").arg(view->viewKey(), path)
        : translated("View %1 has no CSV export; nothing was written to %2.").arg(view->viewKey(), path);
    postUserMessage(UserMessage::Warning, text, translated("Export to CSV"), QString(), frame);
}
