#include "app/containers/layoutcontainerviewdata2d.h"

#include "app/dialogs/getsavefilenameinlastdirectory.h"
#include "app/panels/cursorbarspec.h"
#include "app/window/mainwindowlookup.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/hviewframe.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/datadimension.h"
#include "views/framework/hview.h"
#include "views/framework/hviewwidget.h"
#include "views/types/hviewbravo.h"
#include "views/types/hviewtango.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessage.h"
#include "support/usermessages.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>
#include <initializer_list>

namespace {

namespace keys = dataviewoptionkeys;

// The actions that show an option of the view, and the option's key.
struct OptionBinding
{
    const char *action;
    const char *option;
};

const OptionBinding kOptionBindings[] = {
    {"view_rulertop", keys::rulerFlagA},
    {"view_rulerbottom", keys::rulerFlagB},
    {"view_rulerleft", keys::rulerFlagC},
    {"view_rulerright", keys::rulerFlagD},
    {"view_rulercircular", keys::circularRuler},
    {"view_gridvertical", keys::gridFlagA},
    {"view_griddots", keys::gridFlagC},
    {"view_gridhorizontal", keys::gridFlagB},
    {"view_tag", keys::viewTag},
    {"view_depthAmpl", keys::depthAmplitude},
    {"view_rotate", keys::orientation},
    {"view_overlay", keys::partOverlay},
    {"view_fixedaspectratio", keys::aspectRatioModeToggle},
    {"view_nbSkips", keys::nbSkips},
    {"view_palette", keys::palette},
    // Both palette actions show the one palette of the view.
    {"sync_palettes", keys::palette},
    {"view_paletteposition", keys::palettePos},
};

// The actions that a view of one of the types offers beyond the common ones.
struct ViewTypeActions
{
    std::initializer_list<int> viewTypes;
    std::initializer_list<const char *> actions;
};

const ViewTypeActions kViewTypeActions[] = {
    {{0, 8},
     {"cursor_freehand", "cursor_cartesian", "cursor_angular", "cursor_rectbox", "view_overlay", "view_nbSkips",
      "annotation_rectbox", "view_exportToCSV"}},
    {{1, 23},
     {"cursor_cartesian", "cursor_gate", "view_exportToCSV", "view_saveReferenceAScan", "view_saveEnvelopeToRefAScan"}},
    {{3}, {"view_exportToCSV", "cursor_cartesian", "cursor_freehand"}},
    {{6, 7, 9, 10, 25}, {"view_exportToCSV", "annotation_rectbox", "cursor_cartesian", "cursor_freehand"}},
    {{2, 21, 26}, {"annotation_rectbox", "cursor_cartesian", "cursor_freehand"}},
    {{4, 5, 11, 13, 15, 16, 17, 19, 20, 22}, {"cursor_cartesian", "cursor_freehand"}},
    {{24}, {"cursor_freehand", "cursor_hyperbolic", "cursor_cartesian", "annotation_rectbox"}},
    {{32}, {"cursor_cartesian", "cursor_angular"}},
};

const char *const kCursorEditActions[] = {"cursor_delete", "cursor_link", "cursor_unlink", "annotation_delete"};
const char *const kCommonActions[] = {"view_exportToPNG", "view_rulers", "cursor_all", "view_viewproperties",
                                      "view_cursorproperties"};

// Every view and cursor action that an active container may have enabled.
const char *const kDisabledActions[] = {"cursor_cartesian",
                                        "view_rulers",
                                        "cursor_all",
                                        "cursor_angular",
                                        "cursor_frameextractor",
                                        "cursor_hyperbolic",
                                        "cursor_gate",
                                        "cursor_freehand",
                                        "cursor_rectbox",
                                        "cursor_delete",
                                        "cursor_link",
                                        "cursor_unlink",
                                        "annotation_rectbox",
                                        "annotation_delete",
                                        "view_overlay",
                                        "view_fixedaspectratio",
                                        "view_nbSkips",
                                        "view_rotate",
                                        "view_zoomin",
                                        "view_zoomout",
                                        "view_exportToCSV",
                                        "view_saveReferenceAScan",
                                        "view_saveEnvelopeToRefAScan",
                                        "view_exportToPNG",
                                        "view_viewproperties",
                                        "view_cursorproperties"};

// A view of type 1 that reads a layer it was given shows no replay of the
// index steps of that layer (kinds 6 and 8).
bool showsReplayBar(const HView &view, int kind)
{
    return !(view.viewTypeId() == 1 && !view.ownsDataSource() && (kind == 6 || kind == 8));
}

// The folder of the last CSV export is proposed again.
const char *const kCsvFolderKey = "lastdirectorycsv";

// The CSV export of the view types that have one; false, without a file,
// for the others. Each export names the file in its own error lines.
bool exportViewToCsv(HView &view, const QString &path, bool &exportable)
{
    exportable = true;
    if (auto *section = qobject_cast<HViewBravo *>(&view))
        return section->exportToCsv(path);
    if (auto *top = qobject_cast<HViewTango *>(&view))
        return top->exportToCsv(path);
    exportable = false;
    return false;
}

CursorBarSpec barSpecOf(const DataDimension &dimension)
{
    CursorBarSpec spec;
    spec.flag = dimension.shown;
    spec.cursorKind = dimension.axisKind;
    spec.fileId = dimension.fileKey;
    spec.viewName = dimension.dataSourcePath;
    spec.cursorIndex = dimension.first;
    spec.extra = dimension.count;
    return spec;
}

} // namespace

QString LayoutContainerViewData2D::typeName()
{
    return QStringLiteral("LayoutContainerViewData2D");
}

void LayoutContainerViewData2D::registerContainerType()
{
    LayoutContainerFactory::registerCreator<LayoutContainerViewData2D>(typeName());
}

LayoutContainerViewData2D::LayoutContainerViewData2D(QWidget *parent)
    : LayoutFrame(parent)
{
    setTitle(tr(" View Data 2D "));
}

LayoutContainerViewData2D::~LayoutContainerViewData2D() = default;

HViewFrame *LayoutContainerViewData2D::viewFrame() const
{
    return qobject_cast<HViewFrame *>(hostedItem());
}

DataViewParams *LayoutContainerViewData2D::hostedViewParams() const
{
    LayoutItem *item = hostedItem();
    FileList *files = fileList();
    if (!item || !files)
        return nullptr;
    auto *file = dynamic_cast<FileNode *>(files->child(item->fileId()));
    if (!file)
        return nullptr;
    return dynamic_cast<DataViewParams *>(file->liveDataSource()->views()->child(item->id()));
}

void LayoutContainerViewData2D::applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request,
                                                   bool flag)
{
    LayoutFrame::applyLayoutElement(element, request, flag);
    HViewFrame *frame = viewFrame();
    if (!frame || !frame->view() || request.configOnly)
        return;
    const HView &view = *frame->view();
    for (const DataDimension &dimension : view.dataDimensions()) {
        if (showsReplayBar(view, dimension.axisKind))
            addCursorReplayBar(barSpecOf(dimension), true);
    }
}

void LayoutContainerViewData2D::enableAction()
{
    if (!hostedItem())
        return;
    // A repeated activation binds anew rather than twice.
    deleteActionBindings();
    try {
        hmi::param::ParamLocker locker;
        DataViewParams *params = hostedViewParams();
        if (!params)
            return;
        setNamedActionEnabled("view3d_options", false);
        bindOptionActions(params);
        auto *view = qobject_cast<HView *>(params->widget());
        if (!view)
            return;
        enableActionsOfViewType(view->viewTypeId());
        setNamedActionEnabled("view_zoomin", view->zoomModeCapable());
        setNamedActionEnabled("view_zoomout", view->zoomModeCapable());
        for (const char *name : kCursorEditActions)
            setNamedActionEnabled(name, true);
        connectActions();
        for (const char *name : kCommonActions)
            setNamedActionEnabled(name, true);
    } catch (const HException &exception) {
        logException("enableAction", exception.message());
    } catch (const std::exception &exception) {
        logException("enableAction", QString::fromLocal8Bit(exception.what()));
    }
}

void LayoutContainerViewData2D::bindOptionActions(DataViewParams *params)
{
    DataViewOptions *options = params->options();
    for (const OptionBinding &binding : kOptionBindings) {
        if (QAction *action = namedAction(binding.action))
            bindActionToOption(options->child(QLatin1String(binding.option)), action);
    }
}

void LayoutContainerViewData2D::enableActionsOfViewType(int viewTypeId)
{
    for (const ViewTypeActions &row : kViewTypeActions) {
        if (std::find(row.viewTypes.begin(), row.viewTypes.end(), viewTypeId) == row.viewTypes.end())
            continue;
        for (const char *name : row.actions)
            setNamedActionEnabled(name, true);
        return;
    }
}

void LayoutContainerViewData2D::connectActions()
{
    const auto queuedOnce = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    QAction *cartesian = namedAction("cursor_cartesian");
    if (QActionGroup *cursorActions = cartesian ? cartesian->actionGroup() : nullptr)
        connect(cursorActions, &QActionGroup::triggered, this, &LayoutContainerViewData2D::slotCursorActionTriggered,
                queuedOnce);
    if (QAction *zoomIn = namedAction("view_zoomin"))
        connect(zoomIn, &QAction::triggered, this, &LayoutContainerViewData2D::slotZoomInView, queuedOnce);
    if (QAction *zoomOut = namedAction("view_zoomout"))
        connect(zoomOut, &QAction::triggered, this, &LayoutContainerViewData2D::slotZoomOutView, queuedOnce);
    if (QAction *csv = namedAction("view_exportToCSV"))
        connect(csv, &QAction::triggered, this, &LayoutContainerViewData2D::slotExportToCsv, queuedOnce);
}

void LayoutContainerViewData2D::disconnectActions()
{
    QAction *cartesian = namedAction("cursor_cartesian");
    if (QActionGroup *cursorActions = cartesian ? cartesian->actionGroup() : nullptr)
        disconnect(cursorActions, &QActionGroup::triggered, this,
                   &LayoutContainerViewData2D::slotCursorActionTriggered);
    if (QAction *zoomIn = namedAction("view_zoomin"))
        disconnect(zoomIn, &QAction::triggered, this, &LayoutContainerViewData2D::slotZoomInView);
    if (QAction *zoomOut = namedAction("view_zoomout"))
        disconnect(zoomOut, &QAction::triggered, this, &LayoutContainerViewData2D::slotZoomOutView);
    if (QAction *csv = namedAction("view_exportToCSV"))
        disconnect(csv, &QAction::triggered, this, &LayoutContainerViewData2D::slotExportToCsv);
}

void LayoutContainerViewData2D::disableAction()
{
    LayoutFrame::disableAction();
    disconnectActions();
    for (const char *name : kDisabledActions)
        setNamedActionEnabled(name, false);
}

void LayoutContainerViewData2D::slotZoomInView()
{
    zoomBySteps(1);
}

void LayoutContainerViewData2D::slotZoomOutView()
{
    zoomBySteps(-1);
}

void LayoutContainerViewData2D::slotExportToCsv()
{
    HViewFrame *frame = viewFrame();
    HView *view = frame ? frame->view() : nullptr;
    if (!view)
        return;
    const QString path =
        getSaveFileNameInLastDirectory(this, QStringLiteral("%1.csv").arg(view->viewKey()), tr("Export to CSV"),
                                       tr("CSV files (*.csv)"), QLatin1String(kCsvFolderKey));
    if (path.isEmpty())
        return;
    bool exportable = true;
    if (exportViewToCsv(*view, path, exportable))
        return;
    const QString text = exportable
        ? tr("The data of view %1 were not written to %2; the log says why.").arg(view->viewKey(), path)
        : tr("View %1 has no CSV export; nothing was written to %2.").arg(view->viewKey(), path);
    postUserMessage(UserMessage::Warning, text, tr("Export to CSV"), QString(), this);
}

void LayoutContainerViewData2D::zoomBySteps(int steps)
{
    HViewFrame *frame = viewFrame();
    HViewWidget *widget = frame ? frame->viewWidget() : nullptr;
    if (!widget)
        return;
    const QPoint centre(widget->geometry().width() / 2, widget->geometry().height() / 2);
    // Made here, the event is not spontaneous.
    QWheelEvent wheel(QPointF(centre), QPointF(widget->mapToGlobal(centre)), QPoint(), QPoint(0, steps * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &wheel);
}

void LayoutContainerViewData2D::slotCursorActionTriggered(QAction *act)
{
    HView *view = nullptr;
    try {
        hmi::param::ParamLocker locker;
        DataViewParams *params = hostedViewParams();
        if (!params)
            return;
        view = qobject_cast<HView *>(params->widget());
    } catch (const std::exception &) {
        logWarning(QStringLiteral("Session invalid received in LayoutContainerViewData2D::slotCursorActionTriggered"));
        return;
    }
    if (!view) {
        logWarning(QStringLiteral("No hviewPtr in LayoutContainerViewData2D::slotCursorActionTriggered"));
        return;
    }
    HViewCursorManager &cursors = view->cursorManager();
    QString cursorId;
    if (act && (act == namedAction("cursor_delete") || act == namedAction("annotation_delete"))) {
        cursors.deleteSelectedCursor();
    } else if (act && act == namedAction("cursor_link")) {
        beginLink(cursors.selectedCursorId());
    } else if (addCursorOfAction(*view, act, cursorId)) {
        if (cursorId.isEmpty())
            postUserMessage(UserMessage::Warning, tr("You have reached the maximum number of cursors."),
                            tr("Unable to add cursor"));
        else
            cursors.unselectAllCursors();
    }
    if (HViewFrame *frame = viewFrame()) {
        frame->setFocus(Qt::OtherFocusReason);
        if (HViewWidget *widget = frame->viewWidget())
            widget->update();
    }
}

bool LayoutContainerViewData2D::addCursorOfAction(HView &view, const QAction *act, QString &cursorId) const
{
    // The cursor manager numbers the new cursor's layer itself.
    constexpr int freshLayer = -1;
    if (!act)
        return false;
    if (act == namedAction("cursor_cartesian"))
        cursorId = view.addCartesianCursor(freshLayer);
    else if (act == namedAction("cursor_angular"))
        cursorId = view.addAngularCursor(freshLayer);
    else if (act == namedAction("cursor_frameextractor"))
        cursorId = view.addFrameExtractorCursor(freshLayer);
    else if (act == namedAction("cursor_freehand"))
        cursorId = view.addFreehandCursor(freshLayer);
    else if (act == namedAction("cursor_gate"))
        cursorId = view.addGateCursor(freshLayer);
    else if (act == namedAction("cursor_rectbox"))
        cursorId = view.addRectangleBoxCursor(freshLayer);
    else
        return false;
    return true;
}

void LayoutContainerViewData2D::beginLink(const QString &sourceCursorId)
{
    m_linkSourceCursorId = sourceCursorId;
    grabMouse(QCursor(QPixmap(QStringLiteral(":/icons/menus/cursors/linkarrow.png")), 0, 0));
    grabKeyboard();
}

void LayoutContainerViewData2D::endPendingStates()
{
    releaseMouse();
    releaseKeyboard();
    m_linkSourceCursorId.clear();
}

void LayoutContainerViewData2D::keyPressEvent(QKeyEvent *event)
{
    if (m_linkSourceCursorId.isEmpty() && mouseGrabber() != this) {
        LayoutFrame::keyPressEvent(event);
        return;
    }
    endPendingStates();
    event->accept();
}

void LayoutContainerViewData2D::mouseReleaseEvent(QMouseEvent *event)
{
    releaseMouse();
    releaseKeyboard();
    if (!m_linkSourceCursorId.isEmpty() && event->button() == Qt::LeftButton) {
        auto *target = qobject_cast<HViewWidget *>(QApplication::widgetAt(event->globalPos()));
        HView *targetView = target ? target->view() : nullptr;
        HViewFrame *frame = viewFrame();
        if (targetView && frame && frame->view()) {
            const QString hitId = targetView->cursorManager().cursorIdAt(target->mapFromGlobal(event->globalPos()));
            if (!hitId.isEmpty())
                frame->view()->linkLayers(targetView, hitId, m_linkSourceCursorId);
        }
    }
    endPendingStates();
    event->accept();
}

bool LayoutContainerViewData2D::isAnnotation(const QString &cursorId) const
{
    auto *file = dynamic_cast<FileNode *>(fileList()->child(hostedItem()->fileId()));
    return file && file->liveDataSource()->moreCursors()->findChild(cursorId);
}

void LayoutContainerViewData2D::contextMenuEvent(QContextMenuEvent *event)
{
    HViewFrame *frame = viewFrame();
    HView *view = frame ? frame->view() : nullptr;
    if (!view || !frame->viewWidget())
        return;
    event->accept();
    bool cursorHit = false;
    bool annotation = false;
    try {
        const QString cursorId =
            view->cursorManager().cursorIdAt(frame->viewWidget()->mapFromGlobal(event->globalPos()));
        cursorHit = !cursorId.isEmpty();
        hmi::param::ParamLocker locker;
        annotation = cursorHit && isAnnotation(cursorId);
    } catch (const HException &exception) {
        logException("contextMenuEvent", exception.message());
        return;
    } catch (const std::exception &exception) {
        logException("contextMenuEvent", QString::fromLocal8Bit(exception.what()));
        return;
    }
    QMenu menu(this);
    if (cursorHit)
        fillCursorMenu(menu, annotation);
    else
        fillViewMenu(menu);
    menu.exec(event->globalPos());
}

void LayoutContainerViewData2D::fillCursorMenu(QMenu &menu, bool annotation) const
{
    addNamedAction(menu, "cursor_all");
    addNamedAction(menu, "annotation_rectbox");
    menu.addSeparator();
    if (annotation) {
        addNamedAction(menu, "annotation_delete");
    } else {
        addNamedAction(menu, "cursor_link");
        addNamedAction(menu, "cursor_unlink");
        menu.addSeparator();
        addNamedAction(menu, "cursor_delete");
    }
    menu.addSeparator();
    QAction *triggeredBy = namedAction("cursorprop_triggeredby");
    if (triggeredBy && triggeredBy->isEnabled())
        menu.addAction(triggeredBy);
    addNamedAction(menu, "cursorprop_lock");
    addNamedAction(menu, "cursorprop_color");
    menu.addSeparator();
    addNamedAction(menu, "view_cursorproperties");
}

void LayoutContainerViewData2D::fillViewMenu(QMenu &menu) const
{
    menu.addSeparator();
    addNamedAction(menu, "cursor_all");
    addNamedAction(menu, "annotation_rectbox");
    menu.addSeparator();
    for (const char *name :
         {"view_exportToCSV", "view_exportToPNG", "view_saveReferenceAScan", "view_saveEnvelopeToRefAScan"})
        addNamedAction(menu, name);
    menu.addSeparator();
    for (const char *name : {"layout_splitHor", "layout_splitVert", "layout_deleteArea"})
        addNamedAction(menu, name);
    menu.addSeparator();
    QMenu *quick = menu.addMenu(tr("&Quick Properties"));
    for (const char *name : {"view_rulers", "view_paletteposition", "view_palette", "view_depthAmpl"})
        addNamedAction(*quick, name);
    quick->addSeparator();
    for (const char *name : {"view_tag", "view_overlay", "view_fixedaspectratio"})
        addNamedAction(*quick, name);
    quick->addSeparator();
    addNamedAction(*quick, "view_rotate");
    addNamedAction(menu, "view_viewproperties");
}

void LayoutContainerViewData2D::addNamedAction(QMenu &menu, const char *name) const
{
    if (QAction *action = namedAction(name))
        menu.addAction(action);
}

QAction *LayoutContainerViewData2D::namedAction(const char *name) const
{
    return findActionOfWidget(QLatin1String(name), this);
}

void LayoutContainerViewData2D::setNamedActionEnabled(const char *name, bool enabled) const
{
    setActionEnabledOfWidget(QLatin1String(name), this, enabled);
}

void LayoutContainerViewData2D::logException(const char *method, const QString &message) const
{
    logWarning(
        QStringLiteral("Exception received in LayoutContainerViewData2D::%1 : %2").arg(QLatin1String(method), message));
}
