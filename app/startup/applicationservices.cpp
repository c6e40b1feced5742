/*
 * Brings the program's services up in two halves and takes them down again. The window half sets
 * up the log, colours, fonts and translators; the model half fills the registries and the
 * parameter tree, then loads the stored preferences into that tree. The steps work on state shared
 * by the whole process, so their order matters: a registry is opened before types are entered in
 * it, and the tree exists before its preferences node is looked up.
 */
#include "app/startup/applicationservices.h"

#include "app/startup/applicationfonts.h"
#include "app/startup/layoutitemtypes.h"
#include "app/startup/userfilesfolder.h"
#include "app/window/mainwindowlookup.h"

#include "compute/installcomputations.h"
#include "config/applicationtranslators.h"
#include "config/views/palettesubscription.h"
#include "document/documentmodel.h"
#include "document/paramsysinit.h"
#include "document/startupstructuretypes.h"
#include "gui/dialogs/helpconfirmation.h"
#include "gui/editors/fileactionreceivers.h"
#include "gui/export/dataexporter.h"
#include "gui/export/installdataexporters.h"
#include "gui/menudefinition/applicationmenudefinition.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/viewframe/builtviewcreators.h"
#include "layout/xml/loadpalettefiles.h"
#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/preferencesnode.h"
#include "param/core/standardnames.h"
#include "param/core/typednodebypath.h"
#include "param/enums/layerkind.h"
#include "param/enums/viewtype.h"
#include "support/fileaccessor.h"
#include "support/logging.h"
#include "support/productcolorscheme.h"
#include "support/usermessages.h"
#include "support/writefailurereason.h"
#include "views/cursors/kinds/angularboxcursor.h"
#include "views/cursors/kinds/angularcursor.h"
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/kinds/daccurvecursor.h"
#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/dgscurvecursor.h"
#include "views/cursors/kinds/frameextractorcursor.h"
#include "views/cursors/kinds/freehandcursor.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/cursors/kinds/hovercursor.h"
#include "views/cursors/kinds/hyperboliccursor.h"
#include "views/cursors/kinds/iftgatecursor.h"
#include "views/cursors/kinds/rectangleboxcursor.h"
#include "views/cursors/kinds/segmentcursor.h"
#include "views/cursors/kinds/tcgcurvecursor.h"
#include "views/framework/palettesync.h"
#include "views/framework/viewappearance.h"

#include <QApplication>
#include <QDir>
#include <QSharedPointer>
#include <QTranslator>

namespace {

// Layouts are dragged onto sheets: a short move must not start a drag.
const int kStartDragDistance = 10;

// Nothing is made, and nothing reported, when there is no path for the folder. Otherwise
// folderCreationFailure answers a text that is empty on success and holds the reason on failure.
// The failure is posted and the start goes on.
void createUserPaletteFolder()
{
    const QString folder = myFilesSubfolder(QStringLiteral("db/palettes"));
    if (folder.isEmpty())
        return;
    const QString failure = folderCreationFailure(folder);
    if (failure.isEmpty())
        return;
    postUserMessage(
        UserMessage::Critical,
        QCoreApplication::translate("Startup", "The folder of the user palettes was not made: %1").arg(failure),
        QCoreApplication::translate("Startup", "Error"));
}

void installTranslators()
{
    // Taken out first, so that a further start in the same process installs
    // each of them once.
    for (QTranslator *translator : applicationTranslators()) {
        // Removing a translator that is not installed does nothing, so the first start passes here
        // as well. Qt asks the translator installed last first, so the list's order decides which
        // one wins when two translate the same text.
        QCoreApplication::removeTranslator(translator);
        QCoreApplication::installTranslator(translator);
    }
    // Before the preferences exist: their language loads through these.
    hmi::param::LanguageChoice::setTranslationServices(&loadApplicationTranslations, &applicationTranslationsInstalled);
}

// Gives hclInit a creator it can call in either case. The substitute for an empty one ignores its
// first argument and logs the second, the text of the hardware definition.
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
    // Taken before the preferences node is looked up and held until the load has ended. Being
    // declared after the accessor, the lock is released before this function drops its reference
    // to the accessor.
    hmi::param::ParamLocker locker;
    hmi::param::typedChild<hmi::param::PreferencesNode>(hmi::param::ParamSys::rootNode(),
                                                        hmi::param::StandardNames::prefs())
        ->loadPreferences(accessor);
}

} // namespace

// For a start that paints no window between the two halves.
void initApplicationServices(const HclDeviceCreator &createDevice)
{
    initWindowServices();
    initModelServices(createDevice);
}

void initWindowServices()
{
    // Comes first because the next line and the later steps write to the log.
    setupLogging();
    logInfoPrintf("thread:\"%s\" - \n\n\nSTARTING INIT...", currentThreadLogName());
    loadProductColorScheme();
    loadApplicationFonts(BundledFaces::FirstWindow);
    // Follows the loading of the first window's faces, which hold the regular and bold faces of
    // this family.
    useBundledApplicationFont();
    // The attribute is worded as a negation: false turns the menu icons on.
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
    installTranslators();
    helpconfirmation::install();
}

void initModelServices(const HclDeviceCreator &createDevice)
{
    // Takes the faces the first half left out, so that across both halves each file is added once.
    loadApplicationFonts(BundledFaces::AfterFirstWindow);
    // Before the user palettes are read below, so that the read finds its folder even on a first
    // run.
    createUserPaletteFolder();
    loadPaletteFiles(QStringLiteral(":/palettes"), true);
    loadPaletteFiles(myFilesSubfolder(QStringLiteral("db/palettes")), false);
    logInfoPrintf("thread:\"%s\" - HCL INIT...", currentThreadLogName());
    hclInit(deviceCreatorOrNone(createDevice));
    logInfoPrintf("thread:\"%s\" - STEP 2 ParamSys init", currentThreadLogName());
    // Builds the tree that the steps below work on: loadStoredPreferences at the end looks up its
    // "prefs" node from the root.
    paramSysInit();
    registerStartupStructureTypes();
    // Before the first file node: the scans reach the computations only
    // through what is installed.
    installComputations();
    // The exports write the file of the window that starts them.
    DataExporter::setFileIdSource(currentFileIdOfWidget);
    installDataExporters();
    // A view that picks its own palette is not offered to the other views.
    PaletteSubscription::install(&unwatchPaletteForSync, &watchPaletteForSync);
    initDocumentModel();
    // Both registries are opened here, before registerLayoutItemTypes enters its rows in them.
    LayoutItemFactory::init();
    LayoutContainerFactory::init();
    registerLayoutItemTypes();
    // Every view type of the catalogue whose class is written.
    for (int viewType = 0; viewType < viewtypes::rowCount(); ++viewType) {
        if (viewtypes::rowOf(viewType)->built)
            registerBuiltViewType(viewType);
    }
    // Every cursor kind of the catalogue whose class is written.
#define QUILLON_REGISTER_LAYER_KIND(id, meaning, cursorClass, creator) cursorClass::creator();
// The catalogue macro hands each kind to one of these two. This one expands to nothing, so the
// cursor class named in such a row need not exist; the other expands to a call of the class's
// creator(), whose result is dropped.
#define QUILLON_SKIP_LAYER_KIND(id, meaning, cursorClass, creator)
    QUILLON_LAYER_KINDS(QUILLON_REGISTER_LAYER_KIND, QUILLON_SKIP_LAYER_KIND)
#undef QUILLON_REGISTER_LAYER_KIND
#undef QUILLON_SKIP_LAYER_KIND
    hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
    hmi::gui::installFileActionReceivers();
    QApplication::setStartDragDistance(kStartDragDistance);
    logInfoPrintf("thread:\"%s\" - QuillonM5: Loading preferences ...", currentThreadLogName());
    // Runs once the types, computations and cursor kinds are registered, and after
    // installTranslators has set the services through which a stored language is loaded.
    loadStoredPreferences();
    viewAppearance().load(QString::fromLatin1(viewAppearanceResource));
}

void logStartingExec()
{
    logInfoPrintf("thread:\"%s\" - STARTING EXEC...", currentThreadLogName());
}

// Goes largely against the order of the start. The file nodes are removed while the hardware layer
// and the parameter tree still stand, then the layer goes, then the tree. The layout registries
// come last, the container registry before the item registry, which is the reverse of their
// opening.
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
