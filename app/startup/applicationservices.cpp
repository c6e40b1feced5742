#include "app/startup/applicationservices.h"

#include "app/containers/layoutcontainerviewdata2d.h"
#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/startup/applicationfonts.h"
#include "app/startup/userfilesfolder.h"

#include "compute/installcomputations.h"
#include "config/applicationtranslators.h"
#include "document/documentmodel.h"
#include "document/paramsysinit.h"
#include "document/startupstructuretypes.h"
#include "gui/menudefinition/applicationmenudefinition.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemcontainer.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/viewframe/ascanviewtype.h"
#include "layout/viewframe/beamprofileextractviewtype.h"
#include "layout/viewframe/beamprofileimageviewtype.h"
#include "layout/viewframe/beamprofileviewtype.h"
#include "layout/viewframe/beamsectionviewtype.h"
#include "layout/viewframe/beamtopviewtype.h"
#include "layout/viewframe/cscanviewtype.h"
#include "layout/viewframe/cursorprojectiontopviewtype.h"
#include "layout/viewframe/depthscanviewtype.h"
#include "layout/viewframe/endviewtype.h"
#include "layout/viewframe/fixedscaledepthviewtype.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/metalpathviewtype.h"
#include "layout/viewframe/plainbeamsectionviewtype.h"
#include "layout/viewframe/regionendviewtype.h"
#include "layout/viewframe/regiontopviewtype.h"
#include "layout/viewframe/topviewtype.h"
#include "layout/viewframe/wedgedelaywindowviewtype.h"
#include "layout/xml/loadpalettefiles.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/preferencesnode.h"
#include "param/core/standardnames.h"
#include "param/core/typednodebypath.h"
#include "support/fileaccessor.h"
#include "support/logging.h"
#include "support/productcolorscheme.h"
#include "support/usermessages.h"
#include "views/cursors/kinds/angularboxcursor.h"
#include "views/cursors/kinds/angularcursor.h"
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/frameextractorcursor.h"
#include "views/cursors/kinds/freehandcursor.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/cursors/kinds/hovercursor.h"
#include "views/cursors/kinds/hyperboliccursor.h"
#include "views/cursors/kinds/rectangleboxcursor.h"
#include "views/cursors/kinds/segmentcursor.h"
#include "views/framework/palettesync.h"
#include "views/framework/viewappearance.h"

#include <QApplication>
#include <QDir>
#include <QSharedPointer>
#include <QTranslator>

namespace {

// Layouts are dragged onto sheets: a short move must not start a drag.
const int kStartDragDistance = 10;

void createUserPaletteFolder()
{
    const QString folder = myFilesPath() + QStringLiteral("/db/palettes/");
    if (QDir().mkpath(folder))
        return;
    postUserMessage(UserMessage::Critical,
                    QCoreApplication::translate("Startup", "Error while creating palette directory:\n")
                        + QCoreApplication::translate("Startup", "Could not create directory %1.").arg(folder),
                    QCoreApplication::translate("Startup", "Error"));
}

void installTranslators()
{
    // Taken out first, so that a further start in the same process installs
    // each of them once.
    for (QTranslator *translator : applicationTranslators()) {
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
    }
}

HclDeviceCreator deviceCreatorOrNone(const HclDeviceCreator &createDevice)
{
    if (createDevice)
        return createDevice;
    return [](const QString &, const QString &text) {
        logInfo(QCoreApplication::translate("Startup", "No device is made for the hardware definition %1.").arg(text));
    };
}

void loadStoredPreferences()
{
    const QSharedPointer<FileAccessor> accessor(new FileAccessor);
    hmi::param::ParamLocker locker;
    hmi::param::typedChild<hmi::param::PreferencesNode>(hmi::param::ParamSys::rootNode(),
                                                        hmi::param::StandardNames::prefs())
        ->loadPreferences(accessor);
}

} // namespace

void initApplicationServices(const HclDeviceCreator &createDevice)
{
    setupLogging();
    logInfoPrintf("thread:\"%s\" - \n\n\nSTARTING INIT...", currentThreadLogName());
    loadProductColorScheme();
    loadApplicationFonts();
    useBundledApplicationFont();
    createUserPaletteFolder();
    loadPaletteFiles(QStringLiteral(":/palettes"), true);
    loadPaletteFiles(myFilesPath() + QDir::separator() + QStringLiteral("db/palettes"), false);
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    installTranslators();
    logInfoPrintf("thread:\"%s\" - HCL INIT...", currentThreadLogName());
    hclInit(deviceCreatorOrNone(createDevice));
    logInfoPrintf("thread:\"%s\" - STEP 2 ParamSys init", currentThreadLogName());
    paramSysInit();
    registerStartupStructureTypes();
    // Before the first file node: the scans reach the computations only
    // through what is installed.
    installComputations();
    initDocumentModel();
    LayoutItemFactory::init();
    HViewFrame::registerItemType();
    LayoutItemDefault::registerItemType();
    registerTopViewType();
    registerAScanViewType();
    registerBeamSectionViewType();
    registerBeamProfileViewType();
    registerBeamProfileImageViewType();
    registerPlainBeamSectionViewType();
    registerDepthScanViewType();
    registerFixedScaleDepthViewType();
    registerRegionTopViewType();
    registerRegionEndViewType();
    registerBeamTopViewTypes();
    registerCursorProjectionTopViewType();
    registerBeamProfileExtractViewType();
    registerMetalPathViewType();
    registerEndViewType();
    registerCScanViewType();
    registerWedgeDelayWindowViewType();
    LayoutContainerFactory::init();
    // The container type that an item names unless its class names another.
    LayoutContainerFactory::registerCreator<LayoutItemContainer>(QStringLiteral("LayoutContainer"));
    LayoutFrame::registerContainerType();
    LayoutContainerViewData2D::registerContainerType();
    CartesianCursor::registerCreator();
    FreehandCursor::registerKind();
    GateCursor::registerKind();
    SegmentCursor::registerKind();
    FrameExtractorCursor::registerKind();
    DataPositionCursor::registerKind();
    RectangleBoxCursor::registerKind();
    AngularBoxCursor::registerKind();
    AngularCursor::registerKind();
    HyperbolicCursor::registerKind();
    HoverCursor::registerKind();
    hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
    QApplication::setStartDragDistance(kStartDragDistance);
    logInfoPrintf("thread:\"%s\" - QuillonM5: Loading preferences ...", currentThreadLogName());
    loadStoredPreferences();
    viewAppearance().load(QString::fromLatin1(viewAppearanceResource));
}

void logStartingExec()
{
    logInfoPrintf("thread:\"%s\" - STARTING EXEC...", currentThreadLogName());
}

void shutDownApplicationServices()
{
    logInfoPrintf("thread:\"%s\" - DeInit() paramsys", currentThreadLogName());
    PaletteSync::deleteInstance();
    removeAllFileNodes();
    hclDeinit();
    paramSysDeInit();
    LayoutContainerFactory::release();
    LayoutItemFactory::release();
    logInfoPrintf("thread:\"%s\" - Finished.", currentThreadLogName());
}
