// The tool panel of a view frame: the panel in the frame's grid, the labels
// of its two groups that a scene view or an A-scan shows of its scan, the
// labels that follow the view's cursors, and the panel's visibility and
// place as the view's options and the frame's room ask.
#include "layout/viewframe/hviewframe.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/kinds/datapositioncursor.h"
#include "views/framework/hview.h"
#include "views/framework/hviewwidget.h"
#include "views/toolpanel/paramvaluelabel.h"
#include "views/toolpanel/viewtoolpanel.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/encoders/encodersscanqueries.h"
#include "config/fmc/fmcscanparams.h"
#include "config/fmc/ownerboundintnode.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/coordinatereadings.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/beamscanparams.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/scantypes/secondarytfmscanparams.h"
#include "config/scantypes/secondarytfmvalueleaf.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/enums/gatetrigger.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"
#include "param/values/helddoubleleaf.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/unitname.h"

#include <QGridLayout>

#include <initializer_list>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace hviewframetoolpanel {

// A gate shows its peak or its crossing, by its trigger; the mark after its
// name says which.
const QChar kPeakMark(QLatin1Char('^'));
const QChar kCrossingMark(QLatin1Char('/'));

// The arrows that follow a cursor's name: across, down, along the path.
const QChar kAcross(0x21D2);
// Gate labels after the first carry only an arrow, without the gate's name; labels of the other
// cursors put the arrow behind the name.
const QChar kDown(0x21D3);
const QChar kAlongPath(0x21D8);
// Follows kDown where a gate's peak shows its depth, which sets that label apart from the
// crossing's, where kDown alone stands for the third data coordinate.
const QChar kDepthFold(0x22BB);

// The scan's members that the group labels show, and those the panel's
// mode follows.
const char kGainMember[] = "gain";
// These strings are lookup keys that memberOf hands to the scan's child(), so each must match the
// name of the scan's member exactly; they are not translated.
const char kVelocityMember[] = "soundVelocity";
const char kElementsMember[] = "usableElementCountTx";
const char kBeamsMember[] = "beamQty";
const char kRateControlMember[] = "prfControl";
const char kManualRateMember[] = "manualPrf";
const char kRateLimitMember[] = "prfLimit";
const char kRateMember[] = "prf";
// No label shows this member: buildOwnSourceLabels only follows it, because the panel's mode
// depends on it.
const char kStopPathMember[] = "stopPath";
// The rate control's choices of a rate set by hand and of the device's limit.
constexpr int manualRateControl = 1;
// Any other choice, or a scan without a readable rate control, falls to kRateMember in rateRowOf.
constexpr int limitRateControl = 2;

// The captions, in the frame's translation context.
const char kVelocityCaption[] = QT_TRANSLATE_NOOP("HViewFrame", "Vel");
// The macro only marks the text for translation; the lookup happens in caption(), each time a
// label is made.
const char kElementsCaption[] = QT_TRANSLATE_NOOP("HViewFrame", "Elem");
const char kBeamsCaption[] = QT_TRANSLATE_NOOP("HViewFrame", "Laws");
const char kApertureCaption[] = QT_TRANSLATE_NOOP("HViewFrame", "Apt");
const char kManualRateCaption[] = QT_TRANSLATE_NOOP("HViewFrame", "PRF m");
const char kRateLimitCaption[] = QT_TRANSLATE_NOOP("HViewFrame", "PRF x");
const char kRateCaption[] = QT_TRANSLATE_NOOP("HViewFrame", "PRF");
const char kPositionCaption[] = QT_TRANSLATE_NOOP("HViewFrame", "Pos");
// The cursor's name replaces %1, so a cursor named C1 reads "C1 ang" in the untranslated text.
const char kAnglePattern[] = QT_TRANSLATE_NOOP("HViewFrame", "%1 ang");
const char kPositionPattern[] = QT_TRANSLATE_NOOP("HViewFrame", "%1 pos");
const char kAmplitudeCaption[] = QT_TRANSLATE_NOOP("HViewFrame", "Amp");
// The captions of the data position cursor's five thickness readings, after
// the cursor's name.
const char *const kThicknessCaptions[CartesianCursor::thicknessReadingCount] = {
    QT_TRANSLATE_NOOP("HViewFrame", " T1"), QT_TRANSLATE_NOOP("HViewFrame", " T2"),
    QT_TRANSLATE_NOOP("HViewFrame", " T3"), QT_TRANSLATE_NOOP("HViewFrame", " pos"),
    QT_TRANSLATE_NOOP("HViewFrame", " diff")};

// The context of tr() must stay the HViewFrame that the QT_TRANSLATE_NOOP marks name; under
// another context the lookup would miss and the untranslated text would show.
QString caption(const char *text)
{
    return HViewFrame::tr(text);
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

Param *memberOf(KindTaggedNode *scan, const char *key)
{
    return scan->child(QLatin1String(key));
}

// The cast turns both a null child and a node of another class into null, so callers get either a
// usable scan or an exception. Each caller here already holds a ParamLocker, which must outlast
// the use of the returned pointer.
KindTaggedNode *scanElement(FileNode *file, const QString &scanKey)
{
    auto *scan = dynamic_cast<KindTaggedNode *>(file->configRoot()->scans()->child(scanKey));
    if (!scan)
        throw HException(QStringLiteral("%1 of file %2 is no scan").arg(scanKey, file->objectName()),
                         HException::MissingElement);
    return scan;
}

// Turns a view without a file node into an exception, so that callers can use the result
// unchecked. They call it under their own ParamLocker.
FileNode *fileOfView(const HView *view)
{
    FileNode *file = view->fileNode();
    if (!file)
        throw HException(QStringLiteral("file %1 is not open").arg(view->fileKey()), HException::MissingObject);
    return file;
}

// The aperture of a full-matrix capture, the leaf its extended structure
// adds to the scan.
Param *apertureOf(KindTaggedNode *scan)
{
    // The test is on the class of the scan's parameters, not on its kind, so a scan whose kind
    // says full matrix but whose parameters are of another class ends in the exception.
    auto *capture = dynamic_cast<FmcScanParams *>(scan->scanParameters());
    if (!capture)
        throw HException(scan->path() + QStringLiteral(" holds no full-matrix capture"), HException::MissingElement);
    return capture->receptionAperture();
}

// The rate the scan runs at, as its rate control chooses it.
QPair<const char *, const char *> rateRowOf(KindTaggedNode *scan)
{
    // A missing control, or one that is no leaf, gives -1, which matches neither choice and so
    // selects the plain rate. A control of 2, for example, yields the pair "PRF x" and "prfLimit".
    // The row is picked when the label is built; a later change of the control does not by itself
    // swap it.
    const auto *control = qobject_cast<const hmi::param::Leaf *>(memberOf(scan, kRateControlMember));
    const int choice = control ? control->integerValue() : -1;
    if (choice == manualRateControl)
        return {kManualRateCaption, kManualRateMember};
    if (choice == limitRateControl)
        return {kRateLimitCaption, kRateLimitMember};
    return {kRateCaption, kRateMember};
}

// Accepts null and answers false for it, since dynamic_cast of a null pointer is null;
// slotUpdateValueLabels relies on this for readings that do not exist.
bool isMeasurementNode(const Param *node)
{
    return dynamic_cast<const HeldDoubleLeaf *>(node) || dynamic_cast<const HeldPercentLeaf *>(node);
}

} // namespace hviewframetoolpanel

using namespace hviewframetoolpanel;

// Makes the panel hidden, in the top row across six columns. This place is provisional:
// placeToolPanel moves it by mode, and showToolPanelBySwitch shows it if the view's option says
// so. The event filter lets the frame see the panel's events before the panel does.
void HViewFrame::buildToolPanel()
{
    m_ptrToolPanel = new ViewToolPanel(this);
    m_ptrToolPanel->setObjectName(QStringLiteral("toolPanel"));
    m_ptrToolPanel->installEventFilter(this);
    m_gridLayout->addWidget(m_ptrToolPanel, 0, 0, 1, 6);
    m_ptrToolPanel->hide();
}

void HViewFrame::showToolPanelBySwitch()
{
    if (m_ptrToolPanel)
        m_ptrToolPanel->setVisible(m_toolPanelShown);
}

// Moves the panel between two places: the top row across six columns for a banner mode, or cell
// (3, 3) on top of the picture. The panel must exist, as it is used unchecked.
void HViewFrame::placeToolPanel(int height)
{
    const int mode = m_ptrToolPanel->choosePresentationMode(m_viewWidget->width(), height, 0);
    // The panel leaves its old cell first, so that the grid holds it in one place only.
    m_gridLayout->removeWidget(m_ptrToolPanel);
    // Without a view, or with a second metal path view, the panel goes over the picture even if
    // the mode is a banner.
    if (m_view && m_view->viewTypeId() != SecondMetalPathViewType && ViewToolPanel::isBannerMode(mode)) {
        m_gridLayout->addWidget(m_ptrToolPanel, 0, 0, 1, 6);
    } else {
        m_gridLayout->addWidget(m_ptrToolPanel, 3, 3);
        // Over the view's picture, which shares the cell.
        m_ptrToolPanel->raise();
    }
}

// Fills the two lasting groups, unlike the cursor labels that slotUpdateValueLabels clears and
// remakes. A view of the listed types with its own data source shows its scan; an A-scan without
// one shows the point of the layer it reads; other views get no group labels. A failure is logged
// here, and labels added before it stay.
void HViewFrame::buildGroupLabels(const Keys &keys)
{
    const int type = m_view->viewTypeId();
    try {
        if (isOneOf(type, {SceneViewType, AScanViewType, SceneRequestAViewType, ContentSceneViewType})
            && m_view->ownsDataSource())
            buildOwnSourceLabels(keys);
        else if (type == AScanViewType)
            buildLinkedSourceLabels(keys.scanKind);
    } catch (const HException &exception) {
        logWarning(QStringLiteral("The tool panel of view frame %1 shows only some of its labels: ").arg(m_frameNumber)
                   + exception.message());
    }
}

// Which rows appear depends on the scan kind: a TFM scan gets velocity, elements, laws and rate,
// an FMC scan velocity, aperture and rate, and a TOFD scan velocity alone. The order of the calls
// is the order in which the rows are handed to the panel.
void HViewFrame::buildOwnSourceLabels(const Keys &keys)
{
    const int type = m_view->viewTypeId();
    const int kind = keys.scanKind;
    ParamLocker locker;
    KindTaggedNode *scan = scanElement(fileOfView(m_view), keys.scanKey);
    // A plain scene view is left out here because slotUpdateValueLabels gives it the gain label,
    // after each clearing of the sub groups.
    if (isOneOf(type, {AScanViewType, SceneRequestAViewType, ContentSceneViewType}))
        m_ptrToolPanel->addToFirstGroup(
            new ParamValueLabel(this, unitName(Unit::Decibel, false), memberOf(scan, kGainMember)));
    // The panel's mode follows the scan's sound paths, and the beam angles
    // of a beam scan or the secondary value of a secondary TFM scan.
    QList<Param *> followed{scan->scanParameters()->startPath(), memberOf(scan, kStopPathMember)};
    if (auto *secondary = dynamic_cast<SecondaryTfmScanParams *>(scan->scanParameters()))
        followed.append(secondary->secondaryValue());
    else if (auto *beams = dynamic_cast<BeamScanParams *>(scan->scanParameters()))
        followed << beams->effectiveStart() << beams->effectiveStop();
    // A changed path or angle can call for another mode; the slot compares modes first and leaves
    // the layout alone while the mode stays the same.
    for (Param *node : followed)
        node->connectAffected(this, SLOT(slotUpdateToolPanelLayout()));
    const auto second = [this](const char *text, Param *node) {
        m_ptrToolPanel->addToSecondGroup(new ParamValueLabel(this, caption(text), node));
    };
    second(kVelocityCaption, memberOf(scan, kVelocityMember));
    if (isOneOf(kind, {BeamScanKind, SecondaryTfmScanKind, TfmScanKind}))
        second(kElementsCaption, memberOf(scan, kElementsMember));
    if (isOneOf(kind, {BeamScanKind, SecondaryTfmScanKind, TfmScanKind, ScanTypeOmegaKind}))
        second(kBeamsCaption, memberOf(scan, kBeamsMember));
    if (kind == FmcScanKind)
        second(kApertureCaption, apertureOf(scan));
    // The last row; an exception from apertureOf above would skip it, while the rows already added
    // remain.
    if (kind != TofdScanKind) {
        const QPair<const char *, const char *> rate = rateRowOf(scan);
        second(rate.first, memberOf(scan, rate.second));
    }
}

// Scan kinds outside the list return without a log entry, as having no label is normal for them. A
// source that is no layer, or has no first point, is an error that buildGroupLabels logs. The
// layer's focused leaf goes to the label along with the value it shows.
void HViewFrame::buildLinkedSourceLabels(int scanKind)
{
    if (!isOneOf(scanKind, {BeamScanKind, SecondaryTfmScanKind, TfmScanKind, ScanTypeOmegaKind}))
        return;
    ParamLocker locker;
    auto *layer = dynamic_cast<LayerProperties *>(m_view->dataSourceNode());
    CursorMeasurements *point = layer ? layer->point(0) : nullptr;
    if (!point)
        throw HException(QStringLiteral("the data source of view %1 has no point").arg(m_view->viewKey()),
                         HException::MissingObject);
    // The beam of a beam scan by its angle, that of the others by its place.
    if (scanKind == BeamScanKind)
        m_ptrToolPanel->addToFirstGroup(new ParamValueLabel(this, QString(), point->beamAngle(), layer->focused()));
    else
        m_ptrToolPanel->addToFirstGroup(
            new ParamValueLabel(this, caption(kPositionCaption), point->indexPosition(), layer->focused()));
}

// Rebuilds the sub groups from scratch: clears them, gives a scene view with its own source its
// gain, then adds one set of labels per cursor in the order of the cursor manager. It may run at
// any time, since it returns early without a view or panel and takes the lock itself.
void HViewFrame::slotUpdateValueLabels()
{
    if (!m_view || !m_ptrToolPanel || m_view->viewTypeId() == SecondMetalPathViewType)
        return;
    // Painting is held back so that the half-built panel does not flicker. Each path from here
    // must reach the matching call at the end, which is why the loop uses continue and exceptions
    // are caught inside; a return in between would leave the frame unpainted.
    setUpdatesEnabled(false);
    m_ptrToolPanel->clearSubGroups();
    try {
        ParamLocker locker;
        FileNode *file = fileOfView(m_view);
        KindTaggedNode *scan = scanElement(file, m_view->scanKey());
        const int type = m_view->viewTypeId();
        const int scanKind = scan->scanKind();
        if (type == SceneViewType && m_view->ownsDataSource()) {
            QList<QWidget *> labels{
                new ParamValueLabel(this, unitName(Unit::Decibel, false), memberOf(scan, kGainMember))};
            if (scanKind == FmcScanKind)
                labels.append(new ParamValueLabel(this, caption(kApertureCaption), apertureOf(scan)));
            m_ptrToolPanel->adoptWidgets(labels);
        }
        const bool scene = viewtypes::hasTrait(type, SceneTrait);
        const bool lineGraph = viewtypes::hasTrait(type, ProfileLinesTrait);
        const bool aScan = type == AScanViewType;
        const HViewCursorManager &cursors = m_view->cursorManager();
        // The type test does not change during the loop; for a view that is no scene, line graph
        // or A-scan the body never runs and the panel stays without cursor labels.
        for (int index = 0; index < cursors.count() && (scene || lineGraph || aScan); ++index) {
            const HViewCursor *cursor = cursors.cursorAt(index);
            hmi::param::ParamList *layers = file->liveDataSource()->cursors();
            // A cursor whose layer is gone shows nothing.
            if (!cursor || !layers->hasChild(cursor->id()))
                continue;
            auto *layer = dynamic_cast<LayerProperties *>(layers->child(cursor->id()));
            // The first point carries the readings of all cursors but gates. A layer of another
            // class or without a point is skipped, and the other cursors still get their labels.
            CursorMeasurements *point = layer ? layer->point(0) : nullptr;
            if (!point)
                continue;
            const QString name = layer->shortTextValue();
            hmi::param::BoolValueLeaf *refresh = layer->focused();
            QList<QWidget *> labels;
            // Collects into this cursor's list only; the panel takes the list over as one set at
            // the end of the pass.
            const auto label = [&](const QString &text, Param *node) {
                labels.append(new ParamValueLabel(this, text, node, refresh));
            };
            const int kind = cursor->kind();
            if (aScan && kind == GateLayerKind) {
                auto *gate = dynamic_cast<TwoPointCursorProperties *>(layer);
                CursorMeasurements *peak = gate ? gate->heldPeak() : nullptr;
                CursorMeasurements *crossing = gate ? gate->firstPoint() : nullptr;
                // Both points are required whichever one the trigger selects, so a gate lacking
                // either shows no labels at all.
                if (!peak || !crossing)
                    continue;
                // A gate named A set to the peak starts with "A^" and its peak amplitude; any
                // other trigger gives "A/" and the amplitude at the crossing.
                if (gate->triggeredByValue() == PeakTrigger) {
                    label(name + kPeakMark, peak->amplitude());
                    // Along the first axis means nothing to a scan of kind 6.
                    if (!encodersscanqueries::anyScanOfKindSix(*file->configRoot()))
                        label(kAcross, peak->dataCoordinates()->first());
                    label(QString(kDown) + kDepthFold, peak->depth());
                    label(kAlongPath, peak->ultrasoundPosition());
                } else {
                    label(name + kCrossingMark, crossing->amplitude());
                    label(kAcross, crossing->dataCoordinates()->first());
                    label(kDown, crossing->dataCoordinates()->third());
                    label(kAlongPath, crossing->ultrasoundPosition());
                }
            } else if (scene && (kind == CartesianLayerKind || kind == DataPositionLayerKind)) {
                label(name + kAcross, point->dataCoordinates()->first());
                label(name + kDown, point->dataCoordinates()->third());
            } else if (scene && kind == AngularLayerKind) {
                // An angular cursor is named by its angle on a beam scan and by its index position
                // on the four kinds below. On other kinds the list stays empty and nothing is
                // adopted.
                if (scanKind == BeamScanKind) {
                    label(caption(kAnglePattern).arg(name, 0, QLatin1Char(' ')), point->beamAngle());
                    label(name + kAlongPath, point->ultrasoundPosition());
                } else if (isOneOf(scanKind, {SecondaryTfmScanKind, TfmScanKind, FmcScanKind, ScanTypeOmegaKind})) {
                    label(caption(kPositionPattern).arg(name, 0, QLatin1Char(' ')), point->indexPosition());
                    label(name + kAlongPath, point->ultrasoundPosition());
                }
            } else if (lineGraph && kind == DataPositionLayerKind) {
                label(caption(kAmplitudeCaption), point->amplitude());
                hmi::param::ParamList *readings = file->excludedList();
                for (int reading = 0; reading < CartesianCursor::thicknessReadingCount; ++reading) {
                    // The index picks both the reading's key and its caption, so the caption table
                    // must keep the order of thicknessReadingName. For a cursor named D, index 0
                    // is captioned "D T1" and index 3 "D pos".
                    const QString key = CartesianCursor::thicknessReadingName(name, reading);
                    // Readings that are absent are passed over one by one, so a cursor may show
                    // its amplitude with none, some or all five of them.
                    Param *node = readings->hasChild(key) ? readings->child(key) : nullptr;
                    if (isMeasurementNode(node))
                        label(name + caption(kThicknessCaptions[reading]), node);
                }
            }
            if (!labels.isEmpty())
                m_ptrToolPanel->adoptWidgets(labels);
        }
    } catch (const HException &exception) {
        logWarning(QStringLiteral("The tool panel of view frame %1 shows only some of its cursors' labels: ")
                       .arg(m_frameNumber)
                   + exception.message());
    }
    // Runs after a failure too, so the labels adopted before it are laid out.
    m_ptrToolPanel->relayout();
    setUpdatesEnabled(true);
}

// Rebuilds the labels, links the gates of the view anew and then tells listeners. The argument is
// unused because everything is read from the current lists, and the signal goes out even if
// linking failed or there is no view.
void HViewFrame::slotCursorListChanged(HViewCursor *)
{
    if (m_ptrToolPanel)
        slotUpdateValueLabels();
    // The labels of a gate follow its peak and its crossing, whichever its
    // reading mode shows.
    try {
        ParamLocker locker;
        FileNode *file = m_view ? fileOfView(m_view) : nullptr;
        const QList<LayerProperties *> layers = file
            ? LayerProperties::findItemsById(file->liveDataSource()->cursors(), m_view->viewKey())
            : QList<LayerProperties *>();
        for (LayerProperties *layer : layers) {
            auto *gate = dynamic_cast<TwoPointCursorProperties *>(layer);
            if (!gate || gate->kindValue() != GateLayerKind)
                continue;
            for (Param *group : {static_cast<Param *>(gate->heldPeak()), static_cast<Param *>(gate->firstPoint())}) {
                if (!group)
                    continue;
                // Drops the links from earlier calls before making a new one, so repeated list
                // changes do not pile them up. It removes every direct connection from this group
                // to the frame, so another one added elsewhere would be lost here.
                group->disconnect(this);
                group->connectAffected(this, SLOT(slotUpdateToolPanelVisibility()));
            }
        }
    } catch (const HException &exception) {
        logWarning(QStringLiteral("View frame %1 does not follow the readings of its gates: ").arg(m_frameNumber)
                   + exception.message());
    }
    emit signalCursorListChanged();
}

// Reads the switch into m_toolPanelShown even when there is no panel yet. If the view has no
// parameters or the read fails, the former value stays and is applied again.
void HViewFrame::slotUpdateToolPanelVisibility()
{
    {
        // The inner block ends the lock before widgets are shown and labels rebuilt;
        // slotUpdateValueLabels takes its own.
        ParamLocker locker;
        try {
            if (DataViewParams *params = viewParams())
                m_toolPanelShown =
                    params->options()->child(QLatin1String(dataviewoptionkeys::viewTag))->variantValue().toBool();
        } catch (const HException &exception) {
            logError(QStringLiteral("View frame %1 cannot read whether its tool panel is shown: ").arg(m_frameNumber)
                     + exception.message());
        }
    }
    if (!m_ptrToolPanel)
        return;
    showToolPanelBySwitch();
    slotUpdateValueLabels();
}

void HViewFrame::slotUpdateToolPanelLayout()
{
    if (!m_ptrToolPanel)
        return;
    // The whole frame is laid out again only when the mode would differ from the present one,
    // since the followed values may change often without that effect.
    if (m_ptrToolPanel->presentationMode() != m_ptrToolPanel->choosePresentationMode(width(), height(), 0))
        relayout(width(), height());
}
