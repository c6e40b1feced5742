/*
 * Turns configuration changes into flags and a single delayed pass. The subscriptions connect
 * configuration nodes to the mark slots; each slot raises its flag and calls refresh, which queues
 * runPendingPass unless one already waits. The pass runs from the event loop or from paintGL,
 * whichever comes first, and calls the derived widget's applyPendingChanges before it places the
 * legend and renders. The legend travels from its widget into an image, then through source and
 * mapper to the actor. subscribeToFile has to come before subscribeToPartGeometry, which looks up
 * the file by the id stored there.
 */
#include "scene3d/widgets/view3dwidgetbase.h"

#include "scene3d/widgets/view3dwidgetbaseprivate.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/part/partconfig.h"
#include "config/part/quadgroups.h"
#include "config/part/welddirectionleaf.h"
#include "config/part/weldlist.h"
#include "config/part/weldtypeleaf.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QGestureEvent>
#include <QLayout>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPinchGesture>

#include <vtkRenderWindow.h>

#include <exception>
#include <initializer_list>

namespace {

using hmi::param::Param;

// The legend image shows in its own colours.
constexpr double kLegendColorWindow = 255.0;
// The window reaches half its width to each side of the level, 127.5 ± 127.5, so the values 0 to
// 255 map onto themselves.
constexpr double kLegendColorLevel = 127.5;

// The macro only marks the texts for translation; the legend widget keeps the English source and
// translates it for display.
const char *const kMillimetreEntry = QT_TRANSLATE_NOOP("View3DLegendWidget", "Units: mm");
const char *const kInchEntry = QT_TRANSLATE_NOOP("View3DLegendWidget", "Units: inches");

// A missing file list becomes an exception, so subscribeToFile logs it like any other failed
// lookup.
FileNode &openFileNamed(const QString &fileId)
{
    FileList *files = fileList();
    if (!files)
        throw hmi::param::ParamException(QStringLiteral("no file is open"));
    return *files->typedChild(fileId);
}

// The slot is a SLOT() string, which the compiler does not check against the receiver: renaming a
// mark slot means changing these strings too.
void connectAll(std::initializer_list<Param *> nodes, QObject *receiver, const char *slot)
{
    for (Param *node : nodes)
        node->connectAffected(receiver, slot);
}

// The members that shape the bevels of a weld of the two bevelled families.
void followAngledBevels(QuadGroupAlpha &weld, QObject *receiver)
{
    connectAll({weld.direction(), weld.rootGap()}, receiver, SLOT(markPartDirty()));
    for (BevelSide side : {BevelSide::TopLeft, BevelSide::TopRight, BevelSide::BottomLeft, BevelSide::BottomRight}) {
        QuadGroupAlpha::Slot *bevel = weld.bevel(side);
        connectAll({bevel->width(), bevel->angle()}, receiver, SLOT(markPartDirty()));
    }
}

// The counterpart of followAngledBevels for welds whose corners have four members each: with
// direction and root gap that makes 2 + 4 × 4 = 18 nodes, against 2 + 4 × 2 = 10 there.
void followDimensionedBevels(QuadGroupBeta &weld, QObject *receiver)
{
    connectAll({weld.direction(), weld.rootGap()}, receiver, SLOT(markPartDirty()));
    for (BevelSide side : {BevelSide::TopLeft, BevelSide::TopRight, BevelSide::BottomLeft, BevelSide::BottomRight}) {
        QuadGroupBeta::Slot *bevel = weld.bevel(side);
        connectAll({bevel->radius(), bevel->offset(), bevel->offsetX(), bevel->width()}, receiver,
                   SLOT(markPartDirty()));
    }
}

// Exceptions of the program's own base class carry a QString; the text of others is read in the
// local 8-bit encoding.
QString failureText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const HException *>(&error))
        return own->message();
    return QString::fromLocal8Bit(error.what());
}

} // namespace

View3DWidgetBase::View3DWidgetBase(QWidget *parent)
    : QVTKOpenGLNativeWidget(parent)
    , d(new View3DWidgetBasePrivate)
{
    // Without the grab Qt sends this widget no pinch gesture events.
    grabGesture(Qt::PinchGesture);
    // The pipeline is joined once here; later renderings only hand the source a new image.
    d->legendMapper->SetInputConnection(d->legendSource->GetOutputPort());
    d->legendMapper->SetColorWindow(kLegendColorWindow);
    d->legendMapper->SetColorLevel(kLegendColorLevel);
    d->legendActor->SetMapper(d->legendMapper);
}

// Defaulted here and not in the header, because the scoped pointer needs the complete private
// struct to delete it.
View3DWidgetBase::~View3DWidgetBase() = default;

void View3DWidgetBase::requestRefresh()
{
    refresh();
}

QString View3DWidgetBase::fileId() const
{
    // The stored id may belong to a failed attempt, so it is given out only once subscribed.
    return d->subscribed ? d->fileId : QString();
}

bool View3DWidgetBase::isSubscribed() const
{
    return d->subscribed;
}

void View3DWidgetBase::subscribeToFile(const QString &fileId)
{
    // A widget stays with its first file: later calls return here, even with another id.
    if (d->subscribed)
        return;
    d->fileId = fileId;
    try {
        // Held until the end of the block, so all lookups and connections are made under one lock.
        hmi::param::ParamLocker locker;
        FileNode &file = openFileNamed(fileId);
        ConfigRoot &config = *file.configRoot();
        // The scenes follow the encoders' leaves themselves.
        config.encoders()->connectAffected(this, SLOT(refresh()));
        connectAll({config.probes(), config.scans()}, this, SLOT(markItemsDirty()));
        // Without a TFM scan there is no region of interest to follow, and the legend then depends
        // on the unit system alone.
        if (TfmScan *scan = config.firstTfmScan()) {
            TfmConfig &tfm = *scan->scanParameters()->tfm();
            connectAll({tfm.roiMinIndex(), tfm.roiMaxIndex(), tfm.roiMinDepth(), tfm.roiMaxDepth()}, this,
                       SLOT(markItemsDirty()));
            // The legend shows the inspection's picture by the first mode; a
            // data file's picture follows whether the modes are combined.
            Param *picture = file.hasAcquisitionData() ? static_cast<Param *>(tfm.intermodeToggle())
                                                       : static_cast<Param *>(tfm.propagationMode(0));
            picture->connectAffected(this, SLOT(markLegendDirty()));
        }
        PartConfig &part = *config.part();
        connectAll({part.partGeometry(), part.child(QStringLiteral("haz")), part.weldList(), part.thickness(),
                    part.child(QStringLiteral("diameter"))},
                   this, SLOT(markPartDirty()));
        // Thickness is also in the list above, so one change raises both the part and the items
        // flag, yet still leads to a single pass.
        part.thickness()->connectAffected(this, SLOT(markItemsDirty()));
        EncodersConfig &encoders = *config.encoders();
        connectAll({encoders.scanAxis()->start(), encoders.scanAxis()->distance(), encoders.indexAxis()->start(),
                    encoders.indexAxis()->distance()},
                   this, SLOT(markPartDirty()));
        hmi::param::unitSystemLeaf()->connectAffected(this, SLOT(markLegendDirty()));
    } catch (const std::exception &error) {
        logError(QStringLiteral("The 3D view could not follow the configuration of the file ") + fileId
                 + QStringLiteral(": ") + failureText(error));
        return;
    }
    // Reached only when every lookup and connection went through; a failure returns above and
    // leaves the widget unsubscribed.
    d->subscribed = true;
}

void View3DWidgetBase::subscribeToPartGeometry()
{
    try {
        hmi::param::ParamLocker locker;
        FileList *files = fileList();
        // A file that is not open is an ordinary case here and ends quietly, whereas
        // subscribeToFile logs it.
        if (!files || !files->hasChild(d->fileId))
            return;
        Param *first = files->typedChild(d->fileId)->configRoot()->part()->firstWeld();
        if (!first)
            return;
        // A cast to a reference throws std::bad_cast when the class does not match, and the
        // handler below logs it; the casts in the branches rely on the same.
        auto &weld = dynamic_cast<QuadGroupBase &>(*first);
        const int type = weld.weldType();
        // The range test relies on the order of the weld type enum: types from BetaZWeldType to
        // BetaXWeldType, both included, must be QuadGroupBeta welds, and any remaining type is
        // taken as QuadGroupAlpha.
        if (type == NoBevelWeldType)
            weld.weldTypeLeaf()->connectAffected(this, SLOT(markPartDirty()));
        else if (type >= BetaZWeldType && type <= BetaXWeldType)
            followDimensionedBevels(dynamic_cast<QuadGroupBeta &>(weld), this);
        else
            followAngledBevels(dynamic_cast<QuadGroupAlpha &>(weld), this);
    } catch (const std::exception &error) {
        logError(QStringLiteral("The 3D view could not follow the weld of the file ") + d->fileId + QStringLiteral(": ")
                 + failureText(error));
    }
}

bool View3DWidgetBase::gestureEvent(QGestureEvent *event)
{
    if (QGesture *pinch = event->gesture(Qt::PinchGesture))
        pinchTriggered(static_cast<QPinchGesture *>(pinch));
    // The event counts as handled even when it holds no pinch.
    return true;
}

void View3DWidgetBase::pinchTriggered(QPinchGesture *gesture)
{
    if (gesture->changeFlags() & QPinchGesture::ScaleFactorChanged) {
        d->gestureActive = true;
        // Qt's scaleFactor is the step since the last change, not the total, so successive zooms
        // multiply: two steps of 1.1 give 1.21.
        zoom(gesture->property("scaleFactor").toReal());
        refresh();
    }
    // A cancelled pinch ends too, or the mouse would stay shut out.
    if (gesture->state() == Qt::GestureFinished || gesture->state() == Qt::GestureCanceled)
        d->gestureActive = false;
}

bool View3DWidgetBase::itemsDirty() const
{
    return d->itemsDirty;
}

bool View3DWidgetBase::partDirty() const
{
    return d->partDirty;
}

bool View3DWidgetBase::legendDirty() const
{
    return d->legendDirty;
}

void View3DWidgetBase::clearItemsDirty()
{
    d->itemsDirty = false;
}

void View3DWidgetBase::clearPartDirty()
{
    d->partDirty = false;
}

bool View3DWidgetBase::isReferenceBackground() const
{
    return d->referenceBackground;
}

void View3DWidgetBase::setReferenceBackground(bool reference)
{
    // Only stores the choice; the legend's text colour follows at the next renderLegend.
    d->referenceBackground = reference;
}

View3DLegendWidget *View3DWidgetBase::legendWidget() const
{
    return d->legendWidget.get();
}

vtkActor2D *View3DWidgetBase::legendActor() const
{
    return d->legendActor;
}

const QImage *View3DWidgetBase::legendImage() const
{
    return d->legendImage.get();
}

void View3DWidgetBase::showUnitLegend()
{
    // Stands when the unit system cannot be read, so the legend then says millimetres.
    bool imperial = false;
    try {
        hmi::param::ParamLocker locker;
        imperial = hmi::param::unitSystemValue() == ImperialUnitSystem;
    } catch (const HException &error) {
        logError(QStringLiteral("The 3D view's legend could not read the unit system: ") + error.message());
    }
    // Adds a row on each call and removes none, so the legend has to be cleared before it is built
    // again.
    d->legendWidget->addEntry(QLatin1String(imperial ? kInchEntry : kMillimetreEntry), QString());
    renderLegend();
}

void View3DWidgetBase::renderLegend()
{
    View3DLegendWidget &legend = *d->legendWidget;
    // Set on every rendering, since labels added since the last one have no colour of their own
    // yet.
    legend.setContrast(d->referenceBackground);
    // The legend is never shown: its layout takes its place only when asked.
    legend.layout()->activate();
    // The image below takes its size from the widget, so the widget must first fit its current
    // entries.
    legend.adjustSize();
    QImage image(legend.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show wherever the legend paints
    // nothing.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is copied.
        QPainter painter(&image);
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        legend.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    auto rendered = std::make_unique<QImage>(image);
    // The source reads the image it is given: the old one goes after.
    d->legendSource->SetQImage(rendered.get());
    d->legendImage = std::move(rendered);
    // Cleared here and not by the derived widget, as any rendering brings the image up to date.
    d->legendDirty = false;
}

// In a window of 800 by 600 pixels, a legend image of 120 by 40 gets the position (680, 560).
void View3DWidgetBase::placeLegend(int width, int height)
{
    if (!d->legendImage)
        return;
    // Display coordinates start at the bottom left; VTK stores a new
    // position only.
    d->legendActor->SetPosition(width - d->legendImage->width(), height - d->legendImage->height());
}

void View3DWidgetBase::renderNow()
{
    renderWindow()->Render();
}

void View3DWidgetBase::runPendingPass()
{
    if (!d->passPending)
        return;
    // Cleared before the changes are applied: a refresh asked for during the pass then queues
    // another one instead of being lost.
    d->passPending = false;
    applyPendingChanges();
    const int *size = renderWindow()->GetSize();
    // Follows applyPendingChanges because that may render the legend anew with another size, which
    // moves its position.
    placeLegend(size[0], size[1]);
    renderNow();
}

void View3DWidgetBase::markItemsDirty()
{
    // The flag goes up before the refresh; if a pass already waits, refresh does nothing and that
    // pass finds the flag.
    d->itemsDirty = true;
    refresh();
}

void View3DWidgetBase::markPartDirty()
{
    d->partDirty = true;
    refresh();
}

void View3DWidgetBase::markLegendDirty()
{
    d->legendDirty = true;
    refresh();
}

void View3DWidgetBase::refresh()
{
    if (d->passPending)
        return;
    d->passPending = true;
    // Queued, so the pass runs after the current handler has returned and further marks can join
    // it. If a paint has run the pass by then, the queued call finds nothing pending and returns.
    QMetaObject::invokeMethod(this, &View3DWidgetBase::runPendingPass, Qt::QueuedConnection);
}

bool View3DWidgetBase::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Gesture:
        return gestureEvent(static_cast<QGestureEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // VTK reads the mouse in the base's event handler: what is dropped
        // here never reaches it. The right button is the parent's.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            // Ignored and reported as unhandled, so that Qt offers the event to the parent widget.
            event->ignore();
            return false;
        }
        // Reported as handled, so the press goes neither to VTK nor to the parent. Mouse moves are
        // not among the cases and still pass during a pinch.
        if (d->gestureActive)
            return true;
        break;
    default:
        break;
    }
    return QVTKOpenGLNativeWidget::event(event);
}

void View3DWidgetBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // New texts change the labels' widths, so the image is rendered again and the refresh then
        // moves it back into the corner.
        d->legendWidget->retranslate();
        renderLegend();
        refresh();
    }
    QVTKOpenGLNativeWidget::changeEvent(event);
}

void View3DWidgetBase::paintGL()
{
    // Runs before the base class paints, so the picture it puts on screen already holds the
    // pending changes.
    runPendingPass();
    QVTKOpenGLNativeWidget::paintGL();
}

void View3DWidgetBase::resizeEvent(QResizeEvent *event)
{
    // The legend keeps to the corner of the new size: marked first, the
    // pass runs in the paint that the resize makes of a shown widget.
    refresh();
    QVTKOpenGLNativeWidget::resizeEvent(event);
}
