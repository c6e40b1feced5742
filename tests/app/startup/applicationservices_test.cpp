/*
 * Runs the program's start and shut-down inside the test process and checks what each leaves
 * behind: registries, parameter tree, log lines, user files folder, palettes, stored preferences
 * and hardware devices. A test may first call setUpUserFilesFolder(), then
 * initApplicationServices(), looks at the parameter tree under a ParamLocker, and ends with
 * shutDownApplicationServices(). Several cycles can follow one another in one process, so state
 * that outlives a cycle is reset by hand. The fixture redirects the home and current folders to
 * temporary ones, and QPointers watch objects that must be gone after shut-down.
 */
#include "app/containers/layoutcontainerviewdata2d.h"
#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/startup/applicationservices.h"
#include "app/startup/userfilesfolder.h"

#include "common/loggederrors.h"
#include "common/testhclobject.h"

#include "config/applicationtranslators.h"
#include "document/filelist.h"
#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/menudefinition.h"
#include "hcl/hclpaths.h"
#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitem.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "param/catalogue/palettenames.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/preferencesnode.h"
#include "param/core/standardnames.h"
#include "param/core/typednodebypath.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/hardwareentrylist.h"
#include "param/enums/layerkind.h"
#include "param/enums/viewtype.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/usermessages.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/angularboxcursor.h"
#include "views/cursors/kinds/angularcursor.h"
#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/hovercursor.h"
#include "views/cursors/kinds/hyperboliccursor.h"
#include "views/cursors/kinds/rectangleboxcursor.h"
#include "views/framework/hview.h"
#include "views/framework/paletteregistry.h"
#include "views/framework/viewappearance.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace hmi::param;

namespace {

// Each test starts in a folder of its own with a home folder of its own, and
// leaves the log level, the stored preferences, the user files property and
// the message queue as it found them.
class ApplicationServicesTest : public testing::Test
{
protected:
    // Saves each value just before replacing it, for TearDown() to put back. A failed assertion
    // here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_start.isValid());
        ASSERT_TRUE(m_hclFolder.isValid());
        ASSERT_TRUE(setHclUserFolderForTests(m_hclFolder.path()));
        m_savedHome = qgetenv("HOME");
        // The user files folder is expected below this home, so it must be redirected before a
        // test calls setUpUserFilesFolder().
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_savedCurrent = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_start.path()));
        m_savedLogLevel = logLevel();
    }

    void TearDown() override
    {
        // Leaves the temporary folder first: the QTemporaryDir members delete their folders when
        // the fixture is destroyed, which happens after this method.
        QDir::setCurrent(m_savedCurrent);
        qputenv("HOME", m_savedHome);
        setLogLevel(m_savedLogLevel);
        // A default QSettings uses the organisation and application names set at that moment, so
        // these keys are removed from the same store that code using those names writes to.
        QSettings settings;
        settings.remove(QStringLiteral("diagnostics/logLevel"));
        settings.remove(QStringLiteral("prefs/xml"));
        // Setting an invalid QVariant removes a dynamic property altogether.
        qApp->setProperty(myFilesPathProperty(), QVariant());
        takePostedMessages();
    }

    // Takes the pending messages, finishes each one by its digest, and returns them for checking.
    // TearDown() uses it just to empty the queue. A test that runs several cases calls it once per
    // case, so that each case sees its own messages.
    static QList<UserMessage> takePostedMessages()
    {
        const QList<UserMessage> messages = takePendingUserMessages();
        for (const UserMessage &message : messages)
            finishUserMessage(userMessageDigest(message));
        return messages;
    }

    // The expected folder, spelled out here instead of asked from myFilesPath(), so that the two
    // can be compared.
    QString userFiles() const { return m_home.path() + QStringLiteral("/Documents/My Quillon+ Files"); }

    // The cast is not checked at run time, so the path must name a Leaf. The tree must exist, and
    // the callers hold a ParamLocker while they use the result.
    static Leaf *replayFrameRate()
    {
        return static_cast<Leaf *>(ParamSys::findByPath("/prefs/analysisReplayFrameRate"));
    }

    QTemporaryDir m_home;
    QTemporaryDir m_start;
    QTemporaryDir m_hclFolder;
    QByteArray m_savedHome;
    QString m_savedCurrent;
    int m_savedLogLevel = 0;
};

// Builds the whole line expected on standard output, including level, thread name and line end. It
// must be called on the thread that logs, as the name is that of the current thread.
std::string logLine(const char *step)
{
    return std::string("INFO thread:\"") + currentThreadLogName() + "\" - " + step + "\n";
}

// Follows one full cycle in three stages: overwrite what earlier cycles may have left, check the
// running services, then shut down and check the captured log and the destroyed objects.
TEST_F(ApplicationServicesTest, aCycleLogsItsStepsInOrderAndLeavesNoTreeBehind)
{
    setUpUserFilesFolder(*qApp);
    // Set to the opposite of what is expected later, so the check after the start shows that the
    // start itself clears the attribute.
    QCoreApplication::setAttribute(Qt::AA_DontShowIconsInMenus, true);
    QPointer<QObject> files;
    QPointer<QObject> firstFile;
    QPointer<QObject> preferences;
    // Back to default values, so the grid colour compared at the end has to come from this start.
    viewAppearance() = ViewAppearance();
    hmi::gui::applicationMenuDefinition().parse(QByteArray(), QString());
    // The cursor kinds the program makes at start-up, each with what it is.
    const std::pair<int, const char *> cursorKinds[] = {
        {HView::cartesianCursorKind, "the crosshair"},
        {HView::freehandCursorKind, "the segment"},
        {HView::gateCursorKind, "the gate"},
        {HView::kind2CursorKind, "the saved segment"},
        {HView::frameExtractorCursorKind, "the frame extractor"},
        {DataPositionCursor::dataPositionKind, "the data position"},
        {RectangleBoxCursor::kind, "the extraction box"},
        {AngularBoxCursor::kind, "the angular box"},
        {AngularCursor::kind, "the angular cursor"},
        {HyperbolicCursor::kind, "the hyperbola"},
        {HoverCursor::kind, "the hover crosshair"},
    };
    // Null creators replace those that an earlier test in this process may have registered. The
    // checks after the start then depend on the start registering the kinds again. The view types
    // below get the same treatment.
    for (const auto &kind : cursorKinds)
        HViewCursorManager::registerKind(kind.first, nullptr);
    // The rectangle is registered under two forms of the same kind, so the annotation form has to
    // be overwritten separately.
    HViewCursorManager::registerKind(RectangleBoxCursor::kind, nullptr, HViewCursorManager::Form::annotation);
    const int viewTypes[] = {1, 3, 4, 5, 9, 18, 19, 27, 30};
    for (int viewType : viewTypes)
        ViewTypeRegistry::registerCreator(viewType, nullptr);
    // The capture runs from before the start until after the shut-down, so one text holds the
    // lines of both.
    testing::internal::CaptureStdout();
    initApplicationServices();
    for (const auto &kind : cursorKinds)
        EXPECT_TRUE(HViewCursorManager::hasKind(kind.first)) << kind.second << " can be made";
    EXPECT_TRUE(HViewCursorManager::hasKind(RectangleBoxCursor::kind, HViewCursorManager::Form::annotation))
        << "the annotation rectangle can be made";
    for (int viewType : viewTypes)
        EXPECT_TRUE(ViewTypeRegistry::creator(viewType)) << "view type " << viewType << " can be made";
    // The start-up makes exactly the catalogues' built rows.
    for (int id = 0; id < viewtypes::rowCount(); ++id)
        EXPECT_EQ(bool(ViewTypeRegistry::creator(id)), viewtypes::rowOf(id)->built)
            << viewtypes::describe(id).toStdString();
    for (int kind = 0; kind < layerkinds::rowCount(); ++kind)
        EXPECT_EQ(HViewCursorManager::hasKind(kind), layerkinds::rowOf(kind)->built)
            << "layer kind " << kind << " " << layerkinds::rowOf(kind)->meaning;
    EXPECT_TRUE(hmi::gui::hasMenuSection(QStringLiteral("inspection"))) << "the shipped menu definition is read";
    // The same call is repeated after shut-down, where it must throw.
    EXPECT_NO_THROW(LayoutItemFactory::registerCreator<LayoutItem>(QStringLiteral("StartupTestItem")))
        << "the layout registries are open";
    {
        // An empty pane's item, its frame, a 2-D view's frame and the plain
        // container are registered under their names.
        const std::unique_ptr<LayoutItem> item(LayoutItemFactory::create(QStringLiteral("LayoutItemDefault")));
        const std::unique_ptr<LayoutItemContainer> frame(LayoutContainerFactory::create(QStringLiteral("LayoutFrame")));
        const std::unique_ptr<LayoutItemContainer> viewFrame(
            LayoutContainerFactory::create(QStringLiteral("LayoutContainerViewData2D")));
        EXPECT_NE(qobject_cast<LayoutItemDefault *>(item.get()), nullptr);
        EXPECT_NE(qobject_cast<LayoutFrame *>(frame.get()), nullptr);
        EXPECT_NE(qobject_cast<LayoutContainerViewData2D *>(viewFrame.get()), nullptr);
        // The container of the items that name no other.
        const std::unique_ptr<LayoutItemContainer> plain(LayoutContainerFactory::create(LayoutItem().containerType()));
        ASSERT_NE(plain, nullptr);
        // Comparing meta-objects demands the exact class; a qobject_cast would also accept a
        // subclass.
        EXPECT_EQ(plain->metaObject(), &LayoutItemContainer::staticMetaObject);
    }
    {
        // The lock lasts only for this block, so it is released before the shut-down deletes the
        // tree.
        ParamLocker locker;
        // QPointers turn null when their object is destroyed, which lets the checks after
        // shut-down see that the list, its first file and the preferences are gone.
        files = fileList();
        ASSERT_FALSE(files.isNull());
        ASSERT_EQ(fileList()->count(), 1);
        firstFile = fileList()->childAt(0);
        EXPECT_NE(qobject_cast<FileNode *>(firstFile), nullptr);
        preferences = ParamSys::rootNode()->child(StandardNames::prefs());
    }
    EXPECT_EQ(QApplication::startDragDistance(), 10);
    EXPECT_FALSE(QCoreApplication::testAttribute(Qt::AA_DontShowIconsInMenus));
    logStartingExec();
    shutDownApplicationServices();
    const std::string text = testing::internal::GetCapturedStdout();
    // Passing the call means failure, so ADD_FAILURE() stands right after it. An exception of
    // another type would not be caught here and would fail the test as well.
    try {
        LayoutItemFactory::registerCreator<LayoutItem>(QStringLiteral("StartupTestItem"));
        ADD_FAILURE() << "the layout registries are released at shut-down";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
    }
    // Reads the expected colour from the resource text instead of repeating it here, so editing
    // the resource does not break the test. The second comparison makes sure that the value is not
    // the one that marks an unloaded appearance.
    QFile appearance(QString::fromLatin1(viewAppearanceResource));
    ASSERT_TRUE(appearance.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch grid =
        QRegularExpression(QStringLiteral("^gridColor=(\\d+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(appearance.readAll()));
    ASSERT_TRUE(grid.hasMatch());
    EXPECT_EQ(viewAppearance().gridColor, grid.captured(1).toUInt());
    EXPECT_NE(viewAppearance().gridColor, ViewAppearance::unloadedColor);

    const std::vector<std::string> lines{logLine("\n\n\nSTARTING INIT..."),
                                         logLine("HCL INIT..."),
                                         logLine("STEP 2 ParamSys init"),
                                         logLine("QuillonM5: Loading preferences ..."),
                                         logLine("STARTING EXEC..."),
                                         logLine("DeInit() paramsys"),
                                         logLine("Finished.")};
    // Each search begins after the end of the previous match. A line of 30 characters found at 40
    // moves the start to 70, so lines in the wrong order are not found, while other output may
    // stand between them.
    std::size_t from = 0;
    for (const std::string &line : lines) {
        const std::size_t at = text.find(line, from);
        ASSERT_NE(at, std::string::npos) << "not found in order: " << line << "in:\n" << text;
        from = at + line.size();
    }
    EXPECT_FALSE(ParamSys::hasRoot());
    EXPECT_EQ(fileList(), nullptr);
    EXPECT_TRUE(files.isNull());
    EXPECT_TRUE(firstFile.isNull());
    EXPECT_TRUE(preferences.isNull());
    EXPECT_FALSE(ParamSys::isLocked());
    EXPECT_TRUE(takePostedMessages().isEmpty());
    // Both translators stayed installed: taking them out succeeds once.
    for (QTranslator *translator : applicationTranslators()) {
        // removeTranslator() returns true only for an installed translator. The first call shows
        // that the shut-down left it in place, the second that it was installed just once.
        EXPECT_TRUE(QCoreApplication::removeTranslator(translator));
        EXPECT_FALSE(QCoreApplication::removeTranslator(translator));
    }
}

// Runs a whole cycle for each row in a newly emptied home. In the first row the start can make the
// folders; in the second a file occupies the name "Documents", so the start must carry on and post
// one critical message.
TEST_F(ApplicationServicesTest, aFirstRunCreatesTheUserFilesFolderWithItsPaletteFolder)
{
    const struct
    {
        const char *what;
        bool documentsIsAFile;
    } cases[] = {{"no user files folder yet", false}, {"a file stands where the documents folder would", true}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        // Clears what the previous row made, because the rows share one home. The current folder
        // is the start folder by then, not one inside the tree being deleted.
        QDir(m_home.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_home.path()));
        if (row.documentsIsAFile) {
            // Opening for writing creates the file, and the end of the block closes it.
            QFile blocking(m_home.path() + QStringLiteral("/Documents"));
            ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
        }
        setUpUserFilesFolder(*qApp);
        // With no folder there yet, the path is already known and stored as a property, but the
        // current folder stays as it was.
        EXPECT_EQ(myFilesPath(), userFiles());
        EXPECT_EQ(qApp->property("MyFilesPath").toString(), userFiles());
        EXPECT_EQ(QDir::currentPath(), m_start.path());
        initApplicationServices();
        shutDownApplicationServices();
        const QString palettes = userFiles() + QStringLiteral("/db/palettes/");
        const QList<UserMessage> messages = takePostedMessages();
        if (row.documentsIsAFile) {
            EXPECT_FALSE(QFileInfo(palettes).isDir());
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages[0].icon, UserMessage::Critical);
            EXPECT_EQ(messages[0].title, QStringLiteral("Error"));
            // The text names the folder without its final slash, so cleanPath() turns
            // ".../db/palettes/" into ".../db/palettes" before the comparison.
            EXPECT_EQ(messages[0].text,
                      QStringLiteral("The folder of the user palettes was not made: the folder \"%1\" cannot be "
                                     "made: \"%2\" is a file.")
                          .arg(QDir::cleanPath(palettes), m_home.path() + QStringLiteral("/Documents")));
            continue;
        }
        EXPECT_TRUE(QFileInfo(palettes).isDir());
        EXPECT_TRUE(messages.isEmpty());
        // The next start finds the folder and works in it.
        setUpUserFilesFolder(*qApp);
        EXPECT_EQ(QDir::currentPath(), userFiles());
        // Steps out of the user files folder again, since the next row deletes the home that
        // contains it.
        ASSERT_TRUE(QDir::setCurrent(m_start.path()));
    }
}

// Puts one good and one damaged palette into the user's folder before the start, then checks that
// the good one joins the shipped ones and that the damaged one costs only a logged error.
TEST_F(ApplicationServicesTest, theStartReadsTheShippedPalettesThenTheUsersAndSkipsADamagedOne)
{
    const QString palettes = userFiles() + QStringLiteral("/db/palettes");
    ASSERT_TRUE(QDir().mkpath(palettes));
    // A failed assertion in here returns from the lambda only, not from the test.
    const auto write = [&palettes](const QString &name, const QByteArray &text) {
        QFile file(palettes + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("own.xml"),
          "<palette name=\"Start-up own\"><point position=\"-1\" color=\"#000000\"/></palette>");
    // The closing palette tag is missing, so this is not well-formed XML.
    write(QStringLiteral("damaged.xml"),
          "<palette name=\"Start-up damaged\"><point position=\"2\" color=\"#000000\"/>");
    setUpUserFilesFolder(*qApp);
    initApplicationServices();
    EXPECT_TRUE(tookLoggedError(palettes + QStringLiteral("/damaged.xml")));
    const QStringList names = paletteRegistry().names();
    // The view side and the parameter side must give the same names in the same order.
    EXPECT_EQ(names, hmi::param::registeredPaletteNames());
    for (const char *name : {"Rainbow", "Grey", "Start-up own"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(names.contains(QStringLiteral("Start-up damaged")));
    EXPECT_TRUE(paletteRegistry().find(QStringLiteral("Grey"))->builtIn);
    shutDownApplicationServices();
    // The registry is still there after shut-down, so the test's own palette would otherwise stay
    // for later tests.
    paletteRegistry().remove(QStringLiteral("Start-up own"));
    ASSERT_TRUE(QDir::setCurrent(m_start.path()));
}

// Two cycles in one process stand for two runs of the program. The value can reach the second only
// through the stored preferences, since the first tree is gone by then.
TEST_F(ApplicationServicesTest, preferencesSavedInOneRunAreReadByTheNext)
{
    initApplicationServices();
    {
        ParamLocker locker;
        // 25 is the value without stored preferences, which is why TearDown() removes them. The
        // new value differs from it, so reading 12.5 later cannot be mistaken for the default.
        EXPECT_DOUBLE_EQ(replayFrameRate()->variantValue().toDouble(), 25.0);
        EXPECT_TRUE(replayFrameRate()->setVariant(12.5));
    }
    {
        ParamLocker locker;
        // Saving is an explicit step here, done while the tree still exists and under a lock of
        // its own.
        typedChild<PreferencesNode>(ParamSys::rootNode(), StandardNames::prefs())->savePreferences();
    }
    shutDownApplicationServices();

    initApplicationServices();
    {
        ParamLocker locker;
        EXPECT_DOUBLE_EQ(replayFrameRate()->variantValue().toDouble(), 12.5);
    }
    shutDownApplicationServices();
    EXPECT_TRUE(takePostedMessages().isEmpty());
}

// Runs one cycle with a creator and one with a default-constructed HclDeviceCreator, which must
// leave the device list empty and log a line naming the definition.
TEST_F(ApplicationServicesTest, theHardwareLayerMakesItsDevicesWithTheCreatorItIsGiven)
{
    // Watches the object without owning it. The creator keeps no other reference, so the object
    // has to be destroyed by the shut-down for this to become null.
    QPointer<HclObject> made;
    const HclDeviceCreator creator = [&made](const QString &name, const QString &text) {
        made = new TestHclObject(name, text);
    };
    const struct
    {
        const char *what;
        HclDeviceCreator creator;
        int devices;
        const char *logged;
    } cases[] = {
        {"a creator", creator, 1, ""},
        {"none", HclDeviceCreator(), 0, "No device is made for the hardware definition Simulator."},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        testing::internal::CaptureStdout();
        initApplicationServices(row.creator);
        {
            ParamLocker locker;
            HardwareEntryList *entries = ParamSys::localDevice()->hardwareEntries();
            ASSERT_EQ(entries->count(), row.devices);
            if (row.devices > 0) {
                ASSERT_FALSE(made.isNull());
                EXPECT_EQ(entries->childAt(0)->objectName(), QStringLiteral("hcl_Simulator"));
            }
        }
        shutDownApplicationServices();
        const std::string text = testing::internal::GetCapturedStdout();
        EXPECT_NE(text.find(row.logged), std::string::npos) << text;
        // Holds for both rows: in the first the device has been destroyed, in the second none was
        // made.
        EXPECT_TRUE(made.isNull());
    }
}

} // namespace
