// The 2D view container's cursor commands, the link between cursors of two
// views, and the extraction of a view from a cursor into another pane.
#include "app/containers/layoutcontainerviewdata2d.h"

#include "app/frames/panepayload.h"
#include "app/frames/windowcontext.h"
#include "app/sheets/utchildsheet.h"

#include "gui/actions/actions.h"
#include "gui/actions/activedataview.h"
#include "gui/actions/cursorcommand.h"

#include "layout/records/layoutcontext.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/hviewframe.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/hviewwidget.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewparams.h"

#include "document/filenode.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include <stdexcept>

using hmi::gui::CursorCommand;

UTChildSheet *enclosingChildSheet(const QWidget *widget)
{
    for (QWidget *ancestor = widget ? widget->parentWidget() : nullptr; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *pane = qobject_cast<UTChildSheet *>(ancestor))
            return pane;
    }
    return nullptr;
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
    const WindowContext *window = windowContext();
    const CursorCommand command =
        act && window ? hmi::gui::cursorCommandOfAction(window->actions().nameOf(act)) : CursorCommand::None;
    switch (command) {
    case CursorCommand::DeleteSelected:
        cursors.deleteSelectedCursor();
        break;
    case CursorCommand::Link:
        beginLink(cursors.selectedCursorId());
        break;
    case CursorCommand::Unlink:
        hmi::gui::unlinkSelectedCursor(*view);
        break;
    default:
        hmi::gui::addCursorOfCommand(*view, command);
        break;
    }
    hmi::gui::refocusViewFrame(viewFrame());
}

void LayoutContainerViewData2D::grabPointer(const QCursor &pointer)
{
    grabMouse(pointer);
    grabKeyboard();
}

void LayoutContainerViewData2D::beginLink(const QString &sourceCursorId)
{
    m_linkSourceCursorId = sourceCursorId;
    grabPointer(QCursor(QPixmap(QStringLiteral(":/icons/menus/cursors/linkarrow.png")), 0, 0));
}

void LayoutContainerViewData2D::slotCreateExtractedView()
{
    auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    const QHash<QString, QVariant> data = entry->data().toHash();
    for (const QString &key : extractionKeys()) {
        if (!data.contains(key))
            return;
    }
    m_extractionData = data;
    // The pointer's hot spot is the middle of the icon.
    grabPointer(QCursor(QPixmap(data.value(QStringLiteral("pixmap")).toString())));
}

void LayoutContainerViewData2D::endPendingStates()
{
    releaseMouse();
    releaseKeyboard();
    m_extractionData.clear();
    m_linkSourceCursorId.clear();
}

void LayoutContainerViewData2D::keyPressEvent(QKeyEvent *event)
{
    if (m_extractionData.isEmpty() && m_linkSourceCursorId.isEmpty() && mouseGrabber() != this) {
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
    if (event->button() == Qt::LeftButton) {
        if (!m_extractionData.isEmpty())
            dropExtraction(event->globalPos());
        else if (!m_linkSourceCursorId.isEmpty())
            completeLink(event->globalPos());
    }
    endPendingStates();
    event->accept();
}

void LayoutContainerViewData2D::completeLink(const QPoint &globalPosition)
{
    auto *target = qobject_cast<HViewWidget *>(QApplication::widgetAt(globalPosition));
    HView *targetView = target ? target->view() : nullptr;
    HViewFrame *frame = viewFrame();
    if (!targetView || !frame || !frame->view())
        return;
    const QString hitId = targetView->cursorManager().cursorIdAt(target->mapFromGlobal(globalPosition));
    if (!hitId.isEmpty())
        frame->view()->linkLayers(targetView, hitId, m_linkSourceCursorId);
}

void LayoutContainerViewData2D::dropExtraction(const QPoint &globalPosition)
{
    UTChildSheet *target = enclosingChildSheet(QApplication::widgetAt(globalPosition));
    UTChildSheet *own = enclosingChildSheet(this);
    if (!target || !own || target == own || !target->isLeaf())
        return;
    QMimeData payload;
    QString createdCursor;
    if (createMimeDataForExtraction(m_extractionData, payload, createdCursor) && target->handleDrop(&payload))
        return;
    // No cursor made for a refused extraction stays on this view.
    HViewFrame *frame = viewFrame();
    HView *view = frame ? frame->view() : nullptr;
    if (createdCursor.isEmpty() || !view)
        return;
    HViewCursorManager &cursors = view->cursorManager();
    const int index = cursors.indexOfCursor(createdCursor);
    if (index >= 0)
        view->deleteCursor(cursors.cursorAt(index));
}

int LayoutContainerViewData2D::makeExtractionCursor(HView &view, int cursorType, QString &createdCursor)
{
    // The layer takes the next id of the program's one counter of layer
    // ids, so that it names no layer of the file that exists already.
    const int layerId = ++LayerProperties::layerIdCounter();
    if (view.cursorManager().count() >= HViewCursorManager::maxCursors) {
        postUserMessage(UserMessage::Warning,
                        tr("You have reached the maximum number of cursors. Extract the view from an existing cursor "
                           "or delete an unused cursor."),
                        tr("Unable to add cursor"));
        return -1;
    }
    QString id;
    switch (cursorType) {
    case HView::gateCursorKind:
        id = view.addGateCursor(layerId);
        break;
    case HView::rectangleBoxCursorKind:
        id = view.addRectangleBoxCursor(layerId, false);
        break;
    case HView::frameExtractorCursorKind:
        id = view.addFrameExtractorCursor(layerId);
        break;
    case HView::angularCursorKind:
        id = view.addAngularCursor(layerId);
        break;
    default:
        break;
    }
    view.cursorManager().unselectAllCursors();
    if (id.isEmpty()) {
        showCriticalMessage(tr("Can't create cursor for extraction, too many cursors!"));
        return -1;
    }
    createdCursor = id;
    return layerId;
}

bool LayoutContainerViewData2D::createMimeDataForExtraction(QHash<QString, QVariant> &inExtractionData,
                                                            QMimeData &mimeData, QString &createdCursor)
{
    int layerId = -1;
    if (inExtractionData.value(QStringLiteral("cursorId")).toString() == newCursorId()) {
        HViewFrame *frame = viewFrame();
        if (!frame || !frame->view())
            return false;
        layerId = makeExtractionCursor(*frame->view(), inExtractionData.value(QStringLiteral("cursorType")).toInt(),
                                       createdCursor);
        if (layerId == -1)
            return false;
    } else {
        layerId = inExtractionData.value(QStringLiteral("cursorLayoutId")).toInt();
    }
    const QString layoutFile = inExtractionData.value(QStringLiteral("layoutfile")).toString();
    try {
        const LayoutContext layout(layoutFile);
        if (layout.sheets.empty() || layout.sheets.front().empty() || layout.sheets.front().front().items.empty())
            throw HException(tr("The layout %1 holds no view").arg(layoutFile), HException::MissingElement);
        StLayoutContext context;
        {
            hmi::param::ParamLocker locker;
            FileNode *file = hostedFile();
            if (!file)
                return false;
            context.encoderSetup = file->configRoot()->encoders()->encodedAxisCount();
            context.configOnly = !file->hasAcquisitionData();
            context.fileId = hostedItem()->fileId();
        }
        context.scanName = scanKey();
        const WindowContext *window = windowContext();
        PanePayload::extraction(window ? window->currentFileId() : QString(),
                                layout.sheets.front().front().items.front(), layerId, context)
            .addTo(mimeData);
        return true;
    } catch (const HException &exception) {
        logException("createMimeDataForExtraction", exception.message());
    } catch (const std::exception &exception) {
        logException("createMimeDataForExtraction", QString::fromLocal8Bit(exception.what()));
    }
    return false;
}
