#include "layout/viewframe/hviewframe.h"

#include "layout/items/itempalette.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/viewframe/framenumbers.h"

#include "views/framework/gridoptions.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/optionapplicability.h"
#include "views/rulers/ruler.h"
#include "views/rulers/viewruler.h"
#include "views/toolpanel/viewtoolpanel.h"

#include "config/views/dataviewparams.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramlocker.h"
#include "param/values/flagsetleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPainter>
#include <QResizeEvent>

#include <array>

using hmi::param::ParamLocker;
using namespace optionapplicability;

namespace {

// The 2-D view container, which wraps every frame in a pane.
const char kContainerType[] = "LayoutContainerViewData2D";
const char kOptionsPendingName[] = "optsPending";

// The view types whose picture is laid out anew when a display switch
// changes.
bool relaysOutOnSwitches(int viewTypeId)
{
    static const int types[] = {2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 25, 26, 27};
    return std::find(std::begin(types), std::end(types), viewTypeId) != std::end(types);
}

int sidesOf(int notification)
{
    switch (notification) {
    case HViewFrame::updateAllRulers:
        return HViewFrame::allSides;
    case HViewFrame::updateTopAndBottomRulers:
        return HViewFrame::topSide | HViewFrame::bottomSide;
    case HViewFrame::updateLeftAndRightRulers:
        return HViewFrame::leftSide | HViewFrame::rightSide;
    default:
        return 0;
    }
}

} // namespace

QString HViewFrame::typeName()
{
    return QStringLiteral("HViewFrame");
}

void HViewFrame::registerItemType()
{
    LayoutItemFactory::registerCreator<HViewFrame>(typeName());
}

HViewFrame::Notification HViewFrame::notificationOfRequest(int code)
{
    // Code 0 is the view's general change, 8 its entry into the analysis
    // mode, which changes what the switches offer, and 9 a repaint, after
    // which the position markers move.
    static constexpr std::array<Notification, lastRequestCode + 1> table = {
        updateAllRulers,    updateTopAndBottomRulers, updateLeftAndRightRulers,
        updateRulerMarkers, reapplyDisplayOptions,    viewShown,
        hideViewWidget,     showViewWidget,           reapplyDisplayOptions,
        updateRulerMarkers,
    };
    return table[size_t(code)];
}

HViewFrame::HViewFrame(QWidget *parent)
    : LayoutItem(parent)
{
    {
        ParamLocker locker;
        auto *pending = new hmi::param::FlagSetLeaf(nullptr, QLatin1String(kOptionsPendingName));
        pending->setValue(false);
        m_optionsPending = pending;
    }
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setContentsMargins(2, 2, 2, 2);
    m_gridLayout->setSpacing(0);
    // A pane may squeeze the frame below its rulers' thickness: the frame
    // then shows what fits, and never makes its window bigger.
    m_gridLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_viewWidget = new HViewWidget(this);
    m_gridLayout->addWidget(m_viewWidget, 3, 3);
    m_viewWidget->installEventFilter(this);
    m_pollTimer.setSingleShot(true);
    connect(&m_pollTimer, &QTimer::timeout, this, &HViewFrame::slotUpdateRulerMarkers);
    setItemType(typeName());
    setContainerType(QLatin1String(kContainerType));
}

HViewFrame::~HViewFrame()
{
    FrameNumbers::release(m_frameNumber);
    m_pollTimer.stop();
    setUpdatesEnabled(false);
    disconnect(this, nullptr, nullptr, nullptr);
    // The rulers go before the view whose ranges their slots read.
    for (Ruler **ruler : {&m_ptrTopRuler, &m_ptrBottomRuler, &m_ptrLeftRuler, &m_ptrRightRuler}) {
        delete *ruler;
        *ruler = nullptr;
    }
    delete m_ptrPaletteBar;
    m_ptrPaletteBar = nullptr;
    delete m_ptrToolPanel;
    m_ptrToolPanel = nullptr;
    if (m_viewWidget)
        m_viewWidget->setView(nullptr);
    HView::release(m_view);
    m_view = nullptr;
    if (m_viewWidget) {
        m_gridLayout->removeWidget(m_viewWidget);
        delete m_viewWidget;
        m_viewWidget = nullptr;
    }
    ParamLocker locker;
    delete m_optionsPending;
    m_optionsPending = nullptr;
}

DataViewParams *HViewFrame::viewParams() const
{
    if (!m_view)
        return nullptr;
    ParamLocker locker;
    try {
        return m_view->viewParams();
    } catch (const HException &exception) {
        logError(QStringLiteral("The view frame finds no structure of view %1 in file %2: %3")
                     .arg(m_view->viewKey(), m_view->fileKey(), exception.message()));
        return nullptr;
    }
}

void HViewFrame::setDisplayOptions(int bits)
{
    if (!m_view) {
        logError(QStringLiteral("Display switches 0x%1 for view frame %2, which has loaded no view")
                     .arg(bits, 0, 16)
                     .arg(m_frameNumber));
        return;
    }
    {
        HViewLock lock(m_view);
        if (GridOptions *grid = m_view->geometry().gridOptions) {
            grid->verticalLines = (bits & VerticalGridSwitch) != 0;
            grid->horizontalLines = (bits & HorizontalGridSwitch) != 0;
            grid->crosses = (bits & GridDotsSwitch) != 0;
        }
    }
    const int type = m_view->viewTypeId();
    if (relaysOutOnSwitches(type))
        m_view->raiseLayoutFlag();
    m_displayOptions = bits;
    relayout(width(), height());
    {
        // The view is updated once, below, for the switches and the grid.
        const bool suppressed = m_view->updatesSuppressed();
        m_view->setUpdatesSuppressed(true);
        slotUpdateGridFromRulers();
        m_view->setUpdatesSuppressed(suppressed);
    }
    {
        ParamLocker locker;
        try {
            writeDisplaySwitches(viewParams(), bits, gridSwitchesOffered(type));
        } catch (const HException &) {
            // A switch option that cannot be written keeps its old value;
            // the view already follows the new switches.
        }
    }
    m_view->update();
}

void HViewFrame::slotApplyPendingDisplayOptions()
{
    int bits = 0;
    {
        ParamLocker locker;
        if (!m_optionsPending->value())
            return;
        m_optionsPending->setValue(false);
        try {
            DataViewParams *params = viewParams();
            if (!params)
                return;
            bits = displaySwitchesOf(params);
        } catch (const HException &exception) {
            logError(QStringLiteral("The view frame cannot read the display switches: ") + exception.message());
            return;
        }
    }
    if (bits != m_displayOptions)
        setDisplayOptions(bits);
}

void HViewFrame::slotApplyRenderSwitch()
{
    if (!m_view)
        return;
    bool on = false;
    {
        ParamLocker locker;
        try {
            on = envelopeModeOf(viewParams());
        } catch (const HException &exception) {
            logError(QStringLiteral("The view frame cannot read the envelope option: ") + exception.message());
        }
    }
    m_view->setOptionalPassA(on);
}

void HViewFrame::slotUpdateReferenceAScan()
{
    if (!m_view)
        return;
    QVector<qint16> samples;
    {
        ParamLocker locker;
        samples = referenceAScanSamplesOf(viewParams());
    }
    if (!samples.isEmpty())
        m_view->setReferenceCurve(samples);
    m_view->setOptionalPassB(!samples.isEmpty());
}

QList<DataDimension> HViewFrame::hostedItemList(double, double) const
{
    return m_view ? m_view->dataDimensions() : QList<DataDimension>();
}

bool HViewFrame::relayout(int width, int height)
{
    if (width < 2 || height < 2)
        return false;
    setUpdatesEnabled(false);
    showRulersBySwitches(m_view ? m_displayOptions : 0);
    if (m_ptrToolPanel)
        placeToolPanel(height);
    m_gridLayout->activate();
    slotUpdateValueLabels();
    // The rulers' pixels and their markers follow the new lengths.
    slotUpdateRulers();
    setUpdatesEnabled(true);
    return true;
}

void HViewFrame::changeCallback(void *context, int, int code, int)
{
    static_cast<HViewFrame *>(context)->requestChange(code);
}

void HViewFrame::requestChange(int code)
{
    if (code < 0 || code > lastRequestCode) {
        logError(QStringLiteral("View frame %1 got the unknown change code %2").arg(m_frameNumber).arg(code));
        return;
    }
    const Notification notification = notificationOfRequest(code);
    if (const int sides = sidesOf(notification)) {
        // One ruler notification stays posted; later requests widen it.
        const bool posted = m_pendingRulerSides != 0;
        m_pendingRulerSides |= sides;
        if (posted)
            return;
    }
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(notification)));
}

void HViewFrame::handleRulerNotification()
{
    const int sides = m_pendingRulerSides;
    m_pendingRulerSides = 0;
    if (sides & (topSide | bottomSide))
        updateHorizontalRulers();
    if (sides & (leftSide | rightSide))
        updateVerticalRulers();
    slotUpdateRulerMarkers();
}

void HViewFrame::customEvent(QEvent *event)
{
    switch (int(event->type())) {
    case updateAllRulers:
    case updateTopAndBottomRulers:
    case updateLeftAndRightRulers:
        handleRulerNotification();
        break;
    case updateRulerMarkers:
        slotUpdateRulerMarkers();
        break;
    case viewShown:
        if (m_view)
            m_view->shown();
        break;
    case hideViewWidget:
        m_viewWidget->hide();
        break;
    case showViewWidget:
        m_viewWidget->show();
        break;
    case reapplyDisplayOptions:
        setDisplayOptions(m_displayOptions);
        break;
    case updateRulersIfVisible:
        if (isVisible())
            slotUpdateRulers();
        break;
    default:
        LayoutItem::customEvent(event);
        break;
    }
}

void HViewFrame::notifyFocusIn()
{
    m_viewWidget->setFocus(relayFocusReason);
    setCursorId(m_view ? m_view->cursorManager().selectedCursorId() : QString());
    LayoutItem::notifyFocusIn();
}

void HViewFrame::paintEvent(QPaintEvent *event)
{
    QColor border(Qt::black);
    {
        ParamLocker locker;
        if (const auto *theme = dynamic_cast<const hmi::param::UiPaletteChoice *>(uiPalettePreference()))
            border = QColor::fromRgba(theme->foregroundRgb());
    }
    {
        QPainter painter(this);
        painter.setPen(QPen(border, 1));
        painter.drawRect(0, 0, width() - 2, height() - 2);
    }
    LayoutItem::paintEvent(event);
}

bool HViewFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The panel's mode follows the room of the view: checked once the
    // frame's layout has settled.
    if (watched == m_viewWidget && event->type() == QEvent::Resize && m_ptrToolPanel)
        QMetaObject::invokeMethod(this, &HViewFrame::slotUpdateToolPanelLayout, Qt::QueuedConnection);
    return LayoutItem::eventFilter(watched, event);
}

void HViewFrame::resizeEvent(QResizeEvent *event)
{
    setUpdatesEnabled(false);
    LayoutItem::resizeEvent(event);
    if (m_view)
        relayout(event->size().width(), event->size().height());
    setUpdatesEnabled(true);
}
