// The 2D view container's frame: the view it hosts, the bars under the
// view, zoom by steps and the question before a view with extracted views
// closes.
#include "app/containers/layoutcontainerviewdata2d.h"

#include "app/frames/windowcontext.h"
#include "app/panels/cursorbarspec.h"

#include "gui/actions/zoomreaction.h"
#include "gui/editors/scanzoombar.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/hviewframe.h"

#include "views/framework/datadimension.h"
#include "views/framework/hview.h"

#include "config/layers/axiskindid.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewdependency.h"
#include "config/views/viewlist.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/viewtype.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"

#include <QAction>
#include <QBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

namespace keys = dataviewoptionkeys;

// An A-scan view that reads a layer it was given shows no replay of the
// index steps of that layer (its scan and plain axes).
bool showsReplayBar(const HView &view, int kind)
{
    return !(view.viewTypeId() == AScanViewType && !view.ownsDataSource()
             && (kind == SecondYAxisKind || kind == PlainAxisKind));
}

CursorBarSpec barSpecOf(const DataDimension &dimension)
{
    CursorBarSpec spec;
    spec.flag = dimension.shown;
    spec.cursorKind = dimension.axisKind;
    spec.fileId = dimension.fileKey;
    // The bar's viewName receives the data source path of the dimension, not the key of the view.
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

LayoutContainerViewData2D::LayoutContainerViewData2D(QWidget *parent, WindowContext *context)
    : LayoutFrame(parent, context)
{
    setTitle(tr(" View Data 2D "));
}

LayoutContainerViewData2D::~LayoutContainerViewData2D() = default;

HViewFrame *LayoutContainerViewData2D::viewFrame() const
{
    return qobject_cast<HViewFrame *>(hostedItem());
}

FileNode *LayoutContainerViewData2D::hostedFile() const
{
    LayoutItem *item = hostedItem();
    FileList *files = fileList();
    if (!item || !files)
        return nullptr;
    return dynamic_cast<FileNode *>(files->child(item->fileId()));
}

DataViewParams *LayoutContainerViewData2D::hostedViewParams() const
{
    FileNode *file = hostedFile();
    if (!file)
        return nullptr;
    // hostedItem() needs no check of its own, since hostedFile() returns a file only when there is
    // an item. The views are read from the file's live data source, so the pointer returned is to
    // be used only while the caller's lock is held.
    return dynamic_cast<DataViewParams *>(file->liveDataSource()->views()->child(hostedItem()->id()));
}

QString LayoutContainerViewData2D::dataSourcePath() const
{
    HViewFrame *frame = viewFrame();
    return frame && frame->view() ? frame->view()->dataSourcePath() : QString();
}

QString LayoutContainerViewData2D::scanKey() const
{
    HViewFrame *frame = viewFrame();
    return frame && frame->view() ? frame->view()->scanKey() : QString();
}

void LayoutContainerViewData2D::applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request,
                                                   bool flag)
{
    // The base class goes first because it takes the record; the hosted frame and its view are
    // looked up only afterwards.
    LayoutFrame::applyLayoutElement(element, request, flag);
    HViewFrame *frame = viewFrame();
    if (!frame || !frame->view() || request.configOnly)
        return;
    const HView &view = *frame->view();
    for (const DataDimension &dimension : view.dataDimensions()) {
        if (showsReplayBar(view, dimension.axisKind))
            addCursorReplayBar(barSpecOf(dimension), true);
    }
    addScanZoomBar();
}

void LayoutContainerViewData2D::addScanZoomBar()
{
    // A record applied again decides anew.
    delete m_ptrScanZoomBar;
    // The delete above has already cleared the QPointer, so each early return below leaves the
    // container without a zoom bar and scanZoomBar() null.
    bool shown = false;
    try {
        // The lock covers only the reading of the option. Its value is copied into shown, and the
        // widget is built after the lock is released, so no parameter pointer is used outside the
        // block.
        hmi::param::ParamLocker locker;
        DataViewParams *params = hostedViewParams();
        if (!params)
            return;
        const auto *option =
            qobject_cast<const hmi::param::Leaf *>(params->options()->child(QLatin1String(keys::scanZoomBar)));
        // An option node that is not a Leaf counts as switched off.
        shown = option && option->variantValue().toBool();
    } catch (const HException &exception) {
        logException("applyLayoutElement", exception.message());
        return;
    } catch (const std::exception &exception) {
        logException("applyLayoutElement", QString::fromLocal8Bit(exception.what()));
        return;
    }
    if (!shown)
        return;
    // The container is the parent and so owns the bar; the QPointer turns null by itself if Qt
    // deletes the bar first.
    m_ptrScanZoomBar = new ScanZoomBar(this);
    m_ptrScanZoomBar->bindToScan(hostedItem()->fileId(), hostedItem()->id());
    // A bar made while the frame is already active has missed the setActive() call, so it takes
    // the current state here.
    m_ptrScanZoomBar->setHighlighted(isActive());
    // Directly under the view, above the replay bars.
    static_cast<QBoxLayout *>(layout())->insertWidget(1, m_ptrScanZoomBar, 0);
}

ScanZoomBar *LayoutContainerViewData2D::scanZoomBar() const
{
    return m_ptrScanZoomBar;
}

void LayoutContainerViewData2D::setActive(bool active)
{
    LayoutFrame::setActive(active);
    if (m_ptrScanZoomBar)
        m_ptrScanZoomBar->setHighlighted(active);
}

void LayoutContainerViewData2D::zoomBySteps(int steps)
{
    if (HViewFrame *frame = viewFrame())
        hmi::gui::ZoomReaction::zoomBySteps(*frame, steps);
}

int LayoutContainerViewData2D::extractedViewCount() const
{
    HViewFrame *frame = viewFrame();
    if (!frame || !frame->view())
        return 0;
    try {
        // The lock is held until the count is finished, because own and the children are pointers
        // into the parameter tree. It is released on return, so canClose() does not hold it while
        // its question is open.
        hmi::param::ParamLocker locker;
        FileNode *file = hostedFile();
        if (!file)
            return 0;
        ViewList *views = file->liveDataSource()->views();
        const auto *own = dynamic_cast<const ViewParams *>(views->child(frame->view()->viewKey()));
        if (!own)
            return 0;
        const QList<hmi::param::Param *> others = views->children();
        // The hosted view is in the list too and is left out by the pointer comparison. With B
        // extracted from the hosted view and C extracted from B, the result is 2, since dependent
        // views count through others as well.
        return int(std::count_if(others.begin(), others.end(), [own](const hmi::param::Param *other) {
            return other != own && dependsOnView(own, other);
        }));
    } catch (const HException &exception) {
        logException("extractedViewCount", exception.message());
    } catch (const std::exception &exception) {
        logException("extractedViewCount", QString::fromLocal8Bit(exception.what()));
    }
    // A failed lookup gives the same 0 as a view without extracted views, so canClose() then
    // answers yes without asking.
    return 0;
}

bool LayoutContainerViewData2D::canClose() const
{
    const int count = extractedViewCount();
    if (count == 0)
        return true;
    //: To translator: you can write a singular and plural form for this message.
    const QString text = tr("%n views is/are extracted from this view. The extracted view(s) will be closed at the "
                            "same time. Do you want to continue?",
                            nullptr, count);
    // Only an explicit Yes lets the view close; any other answer counts as a refusal.
    return askYesNoQuestion(text, tr("Closing view"), UserMessage::No, window()) == UserMessage::Yes;
}

bool LayoutContainerViewData2D::acceptsLayoutDrop() const
{
    // The base class is asked first, so the user sees the question only for a drop that the frame
    // would otherwise take. As the call can open a dialog, it is no cheap test to repeat, for
    // example on each mouse move.
    return LayoutFrame::acceptsLayoutDrop() && canClose();
}

void LayoutContainerViewData2D::slotCloseEvent(bool force)
{
    // The order matters: force is tested first, so a forced close never reaches the question.
    // After a refusal the base slot is not called, and the close button is enabled again so that
    // the user can still close the pane later.
    if (force || canClose())
        LayoutFrame::slotCloseEvent(force);
    else
        enableCloseButton();
}

QAction *LayoutContainerViewData2D::namedAction(const char *name) const
{
    const WindowContext *context = windowContext();
    return context ? context->findAction(QLatin1String(name)) : nullptr;
}

void LayoutContainerViewData2D::logException(const char *method, const QString &message) const
{
    // Both arguments go into one arg() call, which replaces the two markers in a single pass; with
    // chained calls a "%1" or "%2" inside the inserted text could be taken for a marker.
    logWarning(
        QStringLiteral("Exception received in LayoutContainerViewData2D::%1 : %2").arg(QLatin1String(method), message));
}
