// How a view frame loads a pane's record: its frame number, the file, scan
// and layers the record names, the view of the effective type, and the
// frame's hold on the view's options and cursors.
#include "layout/viewframe/hviewframe.h"

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/framenumbers.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "layout/viewframe/viewtypetranslation.h"
#include "param/enums/scankind.h"

#include "views/framework/hview.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/optionapplicability.h"
#include "views/framework/palettesync.h"
#include "views/framework/viewcontentdescriptor.h"

#include "document/filelist.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/layerproperties.h"
#include "config/part/partconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/viewtype.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/boolleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

using hmi::param::Param;
using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

namespace {

// The interval at which a scene view of an encoded FMC scan takes content.
constexpr int kThrottleIntervalMs = 300;

// The preferences' amplitude range; null in a tree without preferences.
Param *amplitudeRangePreference()
{
    // The root is asked for only after hasRoot confirms it, and a null at either step passes
    // through to the result. bindViewParams tests for that null and then leaves out the connection
    // to the amplitude range.
    Param *root = hmi::param::ParamSys::hasRoot() ? hmi::param::ParamSys::root() : nullptr;
    Param *prefs = root ? root->findChild(QStringLiteral("prefs")) : nullptr;
    return prefs ? prefs->findChild(QStringLiteral("amplitudeRange")) : nullptr;
}

// The fall-backs of the types whose first title may translate to nothing.
const char kIndiaFallbackTitle[] = QT_TRANSLATE_NOOP("HViewFrame", "Depth scan");
// The macro just marks the text for translation under the context HViewFrame. The translation
// happens at the tr() call in viewTypeTitle, so both must keep the same context.
const char kOscarFallbackTitle[] = QT_TRANSLATE_NOOP("HViewFrame", "Side scan");
// The scene title of the scans that are not of kind 1 or 6.
const char kSectorSceneTitle[] = QT_TRANSLATE_NOOP("HViewFrame", "Sector scene");

// With frame number 2, assemble joins the parts into "3: <scan path> - Sector scene" for a scene
// view of a scan of kind 3.
const char kTitleNumberSeparator[] = ": ";
const char kTitleTypeSeparator[] = " - ";

// How a view-type id becomes a view: by its own creator, as a scene view
// whose content follows the scan, as a plain scene view, or not at all.
enum class ViewCase {
    own,
    scanScene,
    plainScene,
    none
};

// The scene types are decided by their ids before the type table is asked, so their rows have no
// say here. Any other id depends on its table row, and createView and viewTypeTitle both decide by
// this result, which keeps them in agreement.
ViewCase caseOf(int viewTypeId)
{
    switch (viewTypeId) {
    case SceneViewType:
        return ViewCase::scanScene;
    case SceneRequestAViewType:
    case SceneRequestBViewType:
    case SceneRequestCViewType:
        return ViewCase::plainScene;
    default: {
        // A type without a class of its own makes no view.
        const ViewTypeRow *row = viewtypes::rowOf(viewTypeId);
        // Two conditions lead to none: an id without a row, and a row whose class name is the
        // empty string. The null test has to come first because the second test reads through the
        // row.
        return row && *row->className ? ViewCase::own : ViewCase::none;
    }
    }
}

// The result points into the parameter tree, and the callers here hold a ParamLocker around the
// call and the use of the pointer. A missing file list is reported by an exception that names the
// file, not by null.
FileNode *fileNamed(const QString &fileKey)
{
    FileList *files = fileList();
    if (!files)
        throw HException(QStringLiteral("There is no list of open files for file \"%1\"").arg(fileKey),
                         HException::MissingObject);
    return static_cast<FileNode *>(files->child(fileKey));
}

// The name of the file's layer with the id; empty, and logged, when the
// file has none.
QString layerNameOf(FileNode *file, int id, const char *role)
{
    // A record may name a layer that the file no longer holds. Turning the exception into an empty
    // name lets the load go on: the creator then gets an empty data source name, or bindViewParams
    // leaves the second reference as it is.
    try {
        return LayerProperties::childById(file->liveDataSource()->cursors(), id)->objectName();
    } catch (const HException &) {
        logError(QStringLiteral("The %1 layer %2 of a view is not in file %3")
                     .arg(QLatin1String(role))
                     .arg(id)
                     .arg(file->objectName()));
        return QString();
    }
}

} // namespace

QString HViewFrame::viewTypeTitle(int viewTypeId, int scanKind)
{
    // This test must stay ahead of the table lookup below: an id unknown to the table ends here,
    // before the row is dereferenced for its title.
    if (caseOf(viewTypeId) == ViewCase::none)
        return QString();
    // The scan kind matters for SceneViewType alone. Kinds 1 and 6 take the title from the type
    // table, and a scan of kind 3, for example, gets the sector title. The three scene request
    // types keep their own table titles.
    if (viewTypeId == SceneViewType && scanKind != 1 && scanKind != 6)
        return tr(kSectorSceneTitle);
    const QString title = tr(viewtypes::rowOf(viewTypeId)->title);
    if (title.isEmpty() && viewTypeId == BeamMetalPathViewType)
        return tr(kIndiaFallbackTitle);
    if (title.isEmpty() && viewTypeId == PlainBeamSectionViewType)
        return tr(kOscarFallbackTitle);
    return title;
}

void HViewFrame::applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &context, bool flag)
{
    LayoutItem::applyLayoutElement(element, context, flag);
    // The number is taken before anything can fail because the messages of resolveKeys, createView
    // and the later steps identify the frame by it.
    m_frameNumber = FrameNumbers::take();
    m_itemNumber = m_frameNumber == FrameNumbers::none ? 1 : m_frameNumber + 1;
    const Keys keys = resolveKeys(element, context);
    // An unresolved result comes from a scan index outside the file's list, which is already
    // logged. Failed lookups of the file or scan don't arrive here; their exceptions leave this
    // method before a view exists.
    if (!keys.resolved)
        return;
    // hookUpView replaces this value only when the applicability rules return switches. Otherwise
    // the zero set here is what assemble passes to setDisplayOptions, so nothing is carried over
    // from before the load.
    m_displayOptions = 0;
    // From here on the translated type counts, not the record's subtype: it chooses the creator,
    // the content descriptor and the title.
    const int viewTypeId = viewtypetranslation::translateViewType(element.subtype, context);
    QString typeTitle;
    createView(viewTypeId, keys, typeTitle);
    if (m_view)
        assemble(element, context, keys, typeTitle);
}

HViewFrame::Keys HViewFrame::resolveKeys(const LayoutDocItem &element, const StLayoutContext &context) const
{
    Keys keys;
    // The lock is held to the end of the method since the file, the scan list and the scan are raw
    // pointers into the tree. What leaves the method is names and numbers held by value, which
    // later steps look up again under their own locks.
    ParamLocker locker;
    // The context takes precedence over the record, here for the file and below for the scan, so
    // the same record can be loaded for another file or scan.
    keys.fileKey = !context.fileId.isEmpty() ? context.fileId : element.fileKey;
    FileNode *file = fileNamed(keys.fileKey);
    ScanList *scans = file->configRoot()->scans();
    if (!context.scanName.isEmpty()) {
        keys.scanKey = context.scanName;
    } else {
        // An id of -1 stands for the first scan. In a file with three scans, -1 and 0 give the
        // first, 2 gives the last, and 3 or -2 is refused. An empty scan list refuses every index,
        // including the default.
        const int index = element.scanId == -1 ? 0 : element.scanId;
        if (index < 0 || index >= scans->childCount()) {
            logError(QStringLiteral("View frame %1 loads no view: file %2 has no scan %3 (it has %4)")
                         .arg(m_frameNumber)
                         .arg(keys.fileKey)
                         .arg(element.scanId)
                         .arg(scans->childCount()));
            return keys;
        }
        keys.scanKey = scans->childAt(index)->objectName();
    }
    if (!element.noSource)
        keys.dataSourceName = layerNameOf(file, element.sourceCursorId, "data-source");
    // The id -1 means that the record has no second reference. The name then stays empty, which
    // bindViewParams reads as nothing to set.
    if (element.secondSourceCursorId != -1)
        keys.secondReferenceName = layerNameOf(file, element.secondSourceCursorId, "second reference");
    auto *scan = static_cast<KindTaggedNode *>(scans->child(keys.scanKey));
    keys.scanPath = scan->pathText();
    keys.scanKind = scan->scanKind();
    // Set last, so that the early return above hands back keys that applyLayoutElement rejects.
    keys.resolved = true;
    return keys;
}

std::unique_ptr<ViewContentDescriptor> HViewFrame::sceneDescriptor(const Keys &keys) const
{
    // A failed lookup leaves this false, and the scene view then gets the plain descriptor even
    // for an FMC scan: the view is still made, without the throttle interval.
    bool encoded = false;
    {
        ParamLocker locker;
        try {
            encoded = fileNamed(keys.fileKey)->configRoot()->encoders()->isEncoded();
        } catch (const HException &exception) {
            logCritical(QStringLiteral("The scene view of file %1 cannot tell whether it is encoded: %2")
                            .arg(keys.fileKey, exception.message()));
        }
    }
    // Both conditions are needed for throttling. An FMC scan without encoding and an encoded scan
    // of another kind both get the plain descriptor.
    if (keys.scanKind == FmcScanKind && encoded)
        return std::make_unique<ThrottledContentDescriptor>(kThrottleIntervalMs);
    return std::make_unique<ViewContentDescriptor>(true);
}

void HViewFrame::createView(int viewTypeId, const Keys &keys, QString &typeTitle)
{
    const ViewCase viewCase = caseOf(viewTypeId);
    if (viewCase == ViewCase::none) {
        logError(QStringLiteral("thread:\"%1\" - view frame %2 makes no view of type %3")
                     .arg(QLatin1String(currentThreadLogName()))
                     .arg(m_frameNumber)
                     .arg(viewtypes::describe(viewTypeId)));
        return;
    }
    // The request starts with the effective type and may be redirected below. The names in it are
    // copies from the keys, so no tree lock is needed while the creator runs.
    ViewTypeRegistry::Request request{keys.fileKey, keys.scanKey, keys.dataSourceName, viewTypeId};
    // Stays null for types with a creator of their own, except ContentSceneViewType, which is
    // handled like a plain scene here.
    std::unique_ptr<ViewContentDescriptor> descriptor;
    if (viewCase == ViewCase::scanScene) {
        descriptor = sceneDescriptor(keys);
    } else if (viewCase == ViewCase::plainScene || viewTypeId == ContentSceneViewType) {
        descriptor = std::make_unique<ViewContentDescriptor>(true);
    }
    // The scene request types share the creator of SceneViewType, so the id in the request is
    // replaced before the registry is asked. The parameter viewTypeId keeps the original type,
    // which the title and the log messages still use.
    if (viewCase == ViewCase::plainScene)
        request.viewTypeId = SceneViewType;
    const ViewTypeRegistry::Creator creator = ViewTypeRegistry::creator(request.viewTypeId);
    if (!creator) {
        logError(QStringLiteral("thread:\"%1\" - view frame %2 makes no view of type %3: no view type is registered "
                                "for it")
                     .arg(QLatin1String(currentThreadLogName()))
                     .arg(m_frameNumber)
                     .arg(viewtypes::describe(viewTypeId)));
        return;
    }
    typeTitle = viewTypeTitle(viewTypeId, keys.scanKind);
    // If the creator throws, the assignment doesn't take place and m_view stays as it was. The
    // exception passes through applyLayoutElement, so assemble isn't reached.
    m_view = creator(request, std::move(descriptor));
}

void HViewFrame::assemble(const LayoutDocItem &element, const StLayoutContext &context, const Keys &keys,
                          const QString &typeTitle)
{
    const QString title = QString::number(itemNumber()) + QLatin1String(kTitleNumberSeparator) + keys.scanPath
        + QLatin1String(kTitleTypeSeparator) + typeTitle;
    // A view that loses its data source asks its pane to close.
    connect(m_view, &HView::signalDataSourceLost, this, &LayoutItem::signalCloseEvent);
    // Binding comes before hookUpView because it restores the record's options, and hookUpView
    // then derives the display switches from the view's parameters. In the opposite order the
    // switches would be computed from options that the record has yet to overwrite.
    bindViewParams(keys, title, element);
    hookUpView();
    buildRulers();
    buildPaletteBar();
    buildToolPanel();
    buildGroupLabels(keys);
    showToolPanelBySwitch();
    m_viewWidget->setView(m_view);
    setDisplayOptions(m_displayOptions);
    // The saved layers are restored before the cursor signals are connected below, so the frame's
    // slots don't run for each restored cursor. The selected id is read once by hand, and one call
    // of slotCursorListChanged with null stands in for the missed list changes.
    restoreLayers(element);
    setCursorId(m_view->cursorManager().selectedCursorId());
    HViewCursorManager &cursors = m_view->cursorManager();
    connect(&cursors, &HViewCursorManager::signalCursorsChanged, this, &HViewFrame::slotCursorListChanged);
    connect(&cursors, &HViewCursorManager::signalCursorSelected, this, &LayoutItem::setCursorId);
    slotCursorListChanged(nullptr);
    // A configuration-only file has nothing for the fixed and hover cursors
    // to read.
    if (!context.configOnly) {
        m_view->addSingleKind11Cursor(-1);
        m_view->ensureKind16Cursor();
    }
    // Rebuilt here because the labels follow the view's cursors, and the restored, fixed and hover
    // cursors are in place by now.
    slotUpdateValueLabels();
    showToolPanelBySwitch();
    followInspection(keys);
    {
        ParamLocker locker;
        watchPaletteForSync(m_view->viewParams());
    }
    // Polling starts when either side shows an axis of kind 6 or 7. Axes of kinds 1 and 7 start
    // the timer, while kinds 1 and 2 leave it stopped.
    const auto isLive = [](int kind) { return kind == 6 || kind == 7; };
    if (isLive(m_view->axisOfSide1().kind()) || isLive(m_view->axisOfSide2().kind()))
        m_pollTimer.start(pollIntervalMs);
    m_viewWidget->show();
    slotUpdateRulers();
    slotUpdatePaletteBar();
    slotPlacePaletteBar();
}

void HViewFrame::bindViewParams(const Keys &keys, const QString &title, const LayoutDocItem &element)
{
    // One try block covers the whole binding, so the first failing lookup skips everything after
    // it while the connections made up to then stay. The order of the statements therefore decides
    // what a partly bound frame still follows.
    ParamLocker locker;
    try {
        DataViewParams *params = m_view->viewParams();
        if (!params)
            return;
        if (!keys.secondReferenceName.isEmpty())
            params->referenceCursor()->setTargetName(keys.secondReferenceName);
        params->titleLeaf()->setValueFromVariant(title);
        DataViewOptions *options = params->options();
        // The eight switches are gathered behind one leaf, so a change to any of them leads to the
        // same slot, which applies the switches together.
        for (const char *key : {keys::rulerFlagA, keys::rulerFlagB, keys::rulerFlagC, keys::rulerFlagD, keys::gridFlagA,
                                keys::gridFlagB, keys::gridFlagC, keys::circularRuler})
            m_optionsPending->watch(options->child(QLatin1String(key)));
        m_optionsPending->connectAffected(this, SLOT(slotApplyPendingDisplayOptions()));
        options->child(QLatin1String(keys::envelopeMode))->connectAffected(this, SLOT(slotApplyRenderSwitch()));
        options->child(QLatin1String(keys::referenceAScan))->connectAffected(this, SLOT(slotUpdateReferenceAScan()));
        options->child(QLatin1String(keys::viewTag))->connectAffected(this, SLOT(slotUpdateToolPanelVisibility()));
        options->child(QLatin1String(keys::palettePos))->connectAffected(this, SLOT(slotPlacePaletteBar()));
        for (const char *key : {keys::lowThresholdBase, keys::highThresholdBase, keys::palette, keys::depthAmplitude})
            options->child(QLatin1String(key))->connectAffected(this, SLOT(slotResetPaletteRange()));
        params->referenceCursor()->connectAffected(this, SLOT(slotResetPaletteRange()));
        // The palette scale of an amplitude display follows the amplitude range.
        if (Param *range = amplitudeRangePreference())
            range->connectAffected(this, SLOT(slotResetPaletteRange()));
        FileNode *file = fileNamed(keys.fileKey);
        file->configRoot()->part()->thickness()->connectAffected(this, SLOT(slotUpdateRulers()));
        // Restored after the options' slots are connected, and over the values that the view's
        // creation left in the options. A record without content leaves those values alone.
        if (!element.content.isNull())
            hmi::param::XmlSnapshot(element.content, 0).restoreInto(options);
        // Last: a tree without preferences has no unit system to follow.
        hmi::param::unitSystemLeaf()->connectAffected(this, SLOT(slotUpdateRulers()));
    } catch (const HException &exception) {
        logError(QStringLiteral("View frame %1 binds to view %2 of file %3 only in part: %4")
                     .arg(m_frameNumber)
                     .arg(m_view->viewKey(), keys.fileKey, exception.message()));
    }
}

void HViewFrame::followInspection(const Keys &keys)
{
    ParamLocker locker;
    // Kept apart from bindViewParams with its own try block, so a failure here costs the rulers
    // this one trigger and the rest of assemble goes on.
    try {
        // The marker source chooses the coordinates of the x and y rulers.
        fileNamed(keys.fileKey)
            ->configRoot()
            ->inspection()
            ->encodedAxisReference()
            ->connectAffected(this, SLOT(slotUpdateRulers()));
    } catch (const HException &exception) {
        logError(QStringLiteral("The rulers of view frame %1 do not follow the inspection of file %2: %3")
                     .arg(m_frameNumber)
                     .arg(keys.fileKey, exception.message()));
    }
}

void HViewFrame::hookUpView()
{
    // Updates are held back until the widget, callback, ids and switches are in place. Each return
    // path added between this call and its counterpart at the end would have to lift the
    // suppression again.
    m_view->setUpdatesSuppressed(true);
    m_view->postConstruct();
    m_view->setChangeCallback(&HViewFrame::changeCallback, this);
    m_view->attachWidget(m_viewWidget);
    m_view->installEventFilter(this);
    setId(m_view->viewKey());
    setFileId(m_view->fileKey());
    {
        ParamLocker locker;
        // An empty result means that there are no switches to take over, and m_displayOptions
        // keeps the zero from applyLayoutElement.
        if (const std::optional<int> switches =
                optionapplicability::applyOptionApplicability(viewParams(), m_view->viewTypeId()))
            m_displayOptions = *switches;
        m_optionsPending->setValue(true);
    }
    m_view->setUpdatesSuppressed(false);
}

// Several layers may carry the same id, so all matches are returned, and children that aren't
// LayerProperties are passed over. The pointers belong to the tree: the caller must hold the lock
// for the call and for as long as it uses them.
QList<Param *> HViewFrame::fileLayersWithId(int id) const
{
    QList<Param *> found;
    const QList<Param *> layers = fileNamed(m_view->fileKey())->liveDataSource()->cursors()->children();
    for (Param *layer : layers) {
        const auto *properties = dynamic_cast<const LayerProperties *>(layer);
        if (properties && properties->layerId() == id)
            found.append(layer);
    }
    return found;
}

void HViewFrame::restoreLayers(const LayoutDocItem &element)
{
    // A damaged record costs its own layer only: the frame is still shown.
    for (const LayoutDocLayer &record : element.cursors) {
        // The try block sits inside the loop, so the records after a failed one are still
        // restored. Moving it outside would end the restore at the first damaged record.
        try {
            m_view->createCursorFromRecord(record.kind, record.content, record.id);
        } catch (const std::exception &exception) {
            logRestoreFailure(record, exception);
        }
    }
    for (const LayoutDocLayer &record : element.secondLayers) {
        try {
            // The box has to be added before its content is restored, because the content is
            // written to layers found by the record's id. A box record without content still gets
            // its box.
            if (record.kind == HView::rectangleBoxCursorKind)
                m_view->addRectangleBoxCursor(record.id, true);
            if (record.content.isNull())
                continue;
            // Taken anew for each record and held over both the search and the restore, since the
            // layers found are raw pointers into the tree.
            ParamLocker locker;
            for (Param *layer : fileLayersWithId(record.id))
                hmi::param::XmlSnapshot(record.content, 0).restoreInto(layer);
        } catch (const std::exception &exception) {
            logRestoreFailure(record, exception);
        }
    }
}

void HViewFrame::logRestoreFailure(const LayoutDocLayer &record, const std::exception &exception) const
{
    // The cast tells the program's own exceptions, whose message is already a QString, from other
    // standard ones, whose what() text is bytes in the local encoding and must be converted.
    const auto *own = dynamic_cast<const HException *>(&exception);
    logError(QStringLiteral("View frame %1 cannot restore the layer of kind %2 and id %3 of file %4: %5")
                 .arg(m_frameNumber)
                 .arg(record.kind)
                 .arg(record.id)
                 .arg(m_view->fileKey(), own ? own->message() : QString::fromLocal8Bit(exception.what())));
}
