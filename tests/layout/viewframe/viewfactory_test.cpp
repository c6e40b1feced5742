// How a frame makes its view from a pane's record: the frame numbers, the
// file, scan and layers it resolves (the load context before the record),
// the view-type tables, the ids it makes no view of, a view type whose
// constructor throws, and the content descriptor of the scene views.
#include "viewframefixture.h"

#include "layout/viewframe/framenumbers.h"
#include "layout/viewframe/viewtypetranslation.h"

#include "views/framework/viewcontentdescriptor.h"

#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scankindparam.h"

#include "param/core/paramexception.h"

#include "support/hexception.h"

#include <set>
#include <vector>

using hmi::param::ParamLocker;

namespace {

// A view type whose constructor fails once the base view is made.
class ThrowingView : public TestView
{
public:
    // The throw comes after the TestView base is complete, so unwinding runs the base destructor
    // but not one of ThrowingView. Whatever the base put into the file has to be taken out on that
    // path, which the test of the failing constructor counts.
    ThrowingView(const QString &fileKey, const QString &scanKey)
        : TestView(fileKey, scanKey)
    {
        throw HException(QStringLiteral("the view type refuses"), HException::Internal);
    }
};

// A scene view standing in for the registered scene view class: it takes
// the descriptor the frame built, and notes its class and the type id.
class SceneTestView : public HView
{
public:
    // The smart pointer gives up the descriptor while the base's arguments are evaluated, and
    // noteDescriptor passes the raw pointer straight on to HView. No SceneTestView exists yet at
    // that point, which is why noteDescriptor and its flag are static.
    SceneTestView(const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor> descriptor)
        : HView(request.viewTypeId, request.fileKey, request.scanKey, noteDescriptor(descriptor.release()), false,
                Axis(XAxisKind), Axis(ZAxisKind), request.dataSourceName, TestView::stages())
    {
    }
    // Called here rather than left to the base destructor, because by then the object is no longer
    // a SceneTestView and virtual calls would not reach this class.
    ~SceneTestView() override { shutdown(); }

    // Returns the pointer it was given, unchanged. A null descriptor is noted as not throttled,
    // since dynamic_cast of null yields null.
    static ViewContentDescriptor *noteDescriptor(ViewContentDescriptor *descriptor)
    {
        throttled() = dynamic_cast<ThrottledContentDescriptor *>(descriptor) != nullptr;
        return descriptor;
    }
    // One flag serves all instances and keeps its value after a view is gone, so a test has to
    // preset it before each frame it loads.
    static bool &throttled()
    {
        static bool value = false;
        return value;
    }
};

QString titleOf(const HViewFrame &frame)
{
    // The lock covers the walk to the leaf and the conversion. The text is returned by value, so
    // the caller can use it unlocked.
    ParamLocker locker;
    return frame.viewParams()->titleLeaf()->variantValue().toString();
}

class ViewFactoryTest : public ViewFrameTest
{
protected:
    // The id and name of the data-source layer a view makes for itself.
    std::pair<int, QString> ownLayerOf(const HView &view) const
    {
        ParamLocker locker;
        // A node that is missing or of another class gives the id -1, which callers have to rule
        // out before they use the id.
        auto *layer = dynamic_cast<LayerProperties *>(view.dataSourceNode());
        return {layer ? layer->layerId() : -1, view.dataSourcePath()};
    }
    int layerCount() const
    {
        ParamLocker locker;
        return file->liveDataSource()->cursors()->childCount();
    }
    void setScanKind(int kind)
    {
        ParamLocker locker;
        // The cast is unchecked: scanKey has to name a scan of the open file, as SetUp makes sure.
        auto *element = static_cast<KindTaggedNode *>(file->configRoot()->scans()->child(scanKey));
        // setKind is called on a change alone, so a table row that repeats the previous kind does
        // not depend on what setKind returns for an equal value. A failing ASSERT here leaves this
        // helper but not the calling test.
        if (element->scanKind() != kind) {
            ASSERT_TRUE(element->scanParameters()->scanKind()->setKind(kind));
        }
    }
    void setEncoded(bool encoded)
    {
        ParamLocker locker;
        file->configRoot()->encoders()->setup()->setValue(
            FourWayChoiceK(encoded ? OneAxisEncoderSetup : NoEncoderSetup));
    }
};

TEST_F(ViewFactoryTest, framesTakeTheLowestFreeNumberAndNoneWhenAllAreInUse)
{
    std::vector<std::unique_ptr<HViewFrame>> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(loadedFrame());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[size_t(i)]->frameNumber(), i);
        EXPECT_EQ(frames[size_t(i)]->itemNumber(), i + 1);
    }
    // Numbers 0 and 1 become free while frame 2 keeps its own. The next frame must then take 0,
    // which tells the lowest free number from the last one freed (1) and from the next unused one
    // (3).
    frames[0].reset();
    frames[1].reset();
    std::unique_ptr<HViewFrame> reused = loadedFrame();
    EXPECT_EQ(reused->frameNumber(), 0);
    EXPECT_EQ(reused->itemNumber(), 1);
    // All numbers have to be free again here, because the frame without a view is expected to get
    // 0.
    reused.reset();
    frames.clear();

    // A frame that loads no view keeps the number it took.
    LayoutDocItem unresolved = record();
    unresolved.scanId = 99;
    std::unique_ptr<HViewFrame> empty = loadedFrame(unresolved);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no scan 99")));
    EXPECT_EQ(empty->view(), nullptr);
    EXPECT_EQ(empty->frameNumber(), 0);
    EXPECT_TRUE(FrameNumbers::isTaken(0));

    // Drains the pool by hand. Number 0 is still held by the frame without a view, so one less
    // than the full count comes out.
    std::vector<int> taken;
    for (int n = FrameNumbers::take(); n != FrameNumbers::none; n = FrameNumbers::take())
        taken.push_back(n);
    EXPECT_EQ(int(taken.size()), FrameNumbers::count - 1);
    std::unique_ptr<HViewFrame> beyond = loadedFrame();
    EXPECT_EQ(beyond->frameNumber(), FrameNumbers::none);
    // The item number falls back to 1 here, which frame 0 has as well, so item numbers do not
    // identify a frame once the pool is empty.
    EXPECT_EQ(beyond->itemNumber(), 1);
    EXPECT_NE(beyond->view(), nullptr) << "a frame without a number still shows its view";
    beyond.reset();
    for (int n : taken)
        EXPECT_TRUE(FrameNumbers::isTaken(n)) << "the numberless frame freed " << n;
    // No frame owns these numbers, so no destructor gives them back. Left taken, they would be
    // missing for later tests in the same process. Number 0 is not among them and returns with its
    // frame below.
    for (int n : taken)
        FrameNumbers::release(n);
    empty.reset();
    EXPECT_FALSE(FrameNumbers::isTaken(0));
}

TEST_F(ViewFactoryTest, theContextComesBeforeTheRecordAndScanIndexesOutsideTheListLoadNothing)
{
    int scanCount = 0;
    {
        ParamLocker locker;
        // Read from the file so that the rows can use the first index past the end. With one scan,
        // for example, -1 and 0 load it and 1 does not, unless the context names the scan.
        scanCount = file->configRoot()->scans()->childCount();
    }
    const struct
    {
        const char *what;
        QString contextFile;
        QString contextScan;
        QString itemFile;
        int scanId;
        bool made;
        const char *logged;
    } rows[] = {
        {"the first scan by -1", QString(), QString(), fileKey, -1, true, nullptr},
        {"the first scan by index", QString(), QString(), fileKey, 0, true, nullptr},
        {"the context's file over the record's", fileKey, QString(), QStringLiteral("closed file"), 0, true, nullptr},
        {"the context's scan over the index", QString(), scanKey, fileKey, scanCount, true, nullptr},
        {"an index past the list", QString(), QString(), fileKey, scanCount, false, "has no scan"},
        {"an index below -1", QString(), QString(), fileKey, -2, false, "has no scan -2"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        LayoutDocItem item = record();
        item.fileKey = row.itemFile;
        item.scanId = row.scanId;
        // Built by hand rather than with loadedFrame(), whose context leaves the file and scan
        // empty.
        HViewFrame frame;
        StLayoutContext context;
        context.fileId = row.contextFile;
        context.scanName = row.contextScan;
        frame.applyLayoutElement(item, context, false);
        ASSERT_EQ(frame.view() != nullptr, row.made);
        if (row.made) {
            EXPECT_EQ(frame.view()->fileKey(), fileKey);
            EXPECT_EQ(frame.view()->scanKey(), scanKey);
            EXPECT_EQ(frame.id(), frame.view()->viewKey());
            EXPECT_EQ(frame.fileId(), fileKey);
        }
        if (row.logged) {
            EXPECT_TRUE(tookLoggedError(QLatin1String(row.logged)));
        }
    }

    // A file or scan that is not open throws on, and the frame hosts nothing.
    const struct
    {
        const char *what;
        QString itemFile;
        QString contextScan;
    } failing[] = {{"no file", QString(), QString()},
                   {"a closed file", QStringLiteral("closed file"), QString()},
                   {"a scan the file lacks", fileKey, QStringLiteral("no such scan")}};
    for (const auto &row : failing) {
        SCOPED_TRACE(row.what);
        LayoutDocItem item = record();
        item.fileKey = row.itemFile;
        HViewFrame frame;
        StLayoutContext context;
        context.scanName = row.contextScan;
        EXPECT_THROW(frame.applyLayoutElement(item, context, false), hmi::param::ParamException);
        EXPECT_EQ(frame.view(), nullptr);
        // The exception must have released every parameter lock on its way out, or the next row
        // would start with the lock held.
        EXPECT_FALSE(hmi::param::ParamSys::isLocked());
    }
    // By now the frames of both loops are destroyed, so this covers the views that were made as
    // well as the loads that threw.
    EXPECT_EQ(viewCount(), 0);
}

TEST_F(ViewFactoryTest, theRecordsLayerIdsNameTheDataSourceAndTheSecondReferenceOrAreLogged)
{
    // This frame stays alive through all rows, because the layer its view made is the one the rows
    // refer to by id and name.
    std::unique_ptr<HViewFrame> owner = loadedFrame();
    const auto [layerId, layerName] = ownLayerOf(*owner->view());
    ASSERT_NE(layerId, -1);
    // An id far from the one in use, so that it matches no layer: if the layer has id 3, the stale
    // one is 1003.
    const int staleId = layerId + 1000;
    const struct
    {
        const char *what;
        bool newView;
        int viewId;
        int sourceViewId;
        bool ownsDataSource;
        QString secondReference;
        const char *logged;
    } rows[] = {
        {"a new view ignores the view id", true, layerId, -1, true, QString(), nullptr},
        {"an existing layer", false, layerId, -1, false, QString(), nullptr},
        {"a stale view id", false, staleId, -1, true, QString(), "data-source layer"},
        {"a second reference", true, -1, layerId, true, layerName, nullptr},
        {"a stale second reference", true, -1, staleId, true, QString(), "second reference layer"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        LayoutDocItem item = record();
        item.noSource = row.newView;
        item.sourceCursorId = row.viewId;
        item.secondSourceCursorId = row.sourceViewId;
        std::unique_ptr<HViewFrame> frame = loadedFrame(item);
        ASSERT_NE(frame->view(), nullptr);
        EXPECT_EQ(frame->view()->ownsDataSource(), row.ownsDataSource);
        // The name is compared for a borrowed layer alone; a view that owns its source has made a
        // layer of its own.
        if (!row.ownsDataSource) {
            EXPECT_EQ(frame->view()->dataSourcePath(), layerName);
        }
        // Declared after the frame, so it unlocks before the frame and its view are destroyed at
        // the end of the row.
        ParamLocker locker;
        EXPECT_EQ(frame->viewParams()->referenceCursor()->targetName(), row.secondReference);
        if (row.logged) {
            EXPECT_TRUE(tookLoggedError(QLatin1String(row.logged)));
        }
    }
}

TEST_F(ViewFactoryTest, eachTranslationTableKeepsItsRangeAndYieldsOnlyTheAllowedTypes)
{
    using namespace viewtypetranslation;
    // The types a table may turn an id into. An id that maps to itself passes too, even if it is
    // not in this set.
    const std::set<int> yielded = {3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 24, 25, 27};
    StLayoutContext dataFile;
    dataFile.configOnly = false;
    // Set although the data table is expected: with configOnly false the encoder setup must not
    // matter. The other contexts leave configOnly at its default, and there 0 and -1 both select
    // the unencoded table.
    dataFile.encoderSetup = 1;
    StLayoutContext unencoded;
    unencoded.encoderSetup = 0;
    StLayoutContext negative;
    negative.encoderSetup = -1;
    StLayoutContext encoded;
    encoded.encoderSetup = 1;
    const struct
    {
        // A reference, so the contexts above have to outlive the rows.
        const StLayoutContext &context;
        Table table;
        int size;
    } rows[] = {
        {dataFile, Table::data, 28},
        {unencoded, Table::unencodedSetup, 28},
        {negative, Table::unencodedSetup, 28},
        {encoded, Table::encodedSetup, 26},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.size);
        EXPECT_EQ(tableFor(row.context), row.table);
        EXPECT_EQ(tableSize(row.table), row.size);
        for (int id = 0; id < row.size; ++id) {
            const int effective = translateViewType(id, row.context);
            EXPECT_TRUE(effective == id || yielded.count(effective)) << id << " gives " << effective;
        }
        // Ids outside a table come back unchanged. row.size is the first of them, as the valid ids
        // end at row.size - 1.
        for (int id : {-5, -1, row.size, 33, 40})
            EXPECT_EQ(translateViewType(id, row.context), id);
    }
    EXPECT_EQ(translateViewType(26, encoded), 26) << "outside the encoded table";
}

TEST_F(ViewFactoryTest, idsWithoutACaseOrACreatorAndAFailingConstructorLeaveNoView)
{
    // Counted before any frame is loaded, as the baseline for the check after the throwing
    // constructor.
    const int layersBefore = layerCount();
    // Two failures are told apart by their message: ids the factory has no case for, and ids it
    // knows but finds no creator for, as the fixture registers one for the test view type alone.
    const struct
    {
        int viewType;
        const char *logged;
    } rows[] = {
        {40, "makes no view of type 40"},  {33, "makes no view of type 33"}, {-4, "makes no view of type -4"},
        {2, "makes no view of type 2"},    {17, "makes no view of type 17"}, {12, "no view type is registered"},
        {0, "no view type is registered"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.viewType);
        std::unique_ptr<HViewFrame> frame = loadedFrame(record(row.viewType));
        EXPECT_EQ(frame->view(), nullptr);
        EXPECT_NE(frame->frameNumber(), FrameNumbers::none);
        EXPECT_TRUE(tookLoggedError(QLatin1String(row.logged)));
        EXPECT_EQ(frame->subtype(), row.viewType) << "the item keeps the requested type";
    }

    // Replaces the recording view's creator for the rest of this test; the fixture's TearDown
    // clears all creators.
    ViewTypeRegistry::registerCreator(
        TestView::testViewType, [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
            return new ThrowingView(request.fileKey, request.scanKey);
        });
    HViewFrame frame;
    StLayoutContext context;
    // Unlike a missing creator, which is logged and leaves an empty frame, an exception from the
    // view's constructor reaches the caller.
    EXPECT_THROW(frame.applyLayoutElement(record(), context, false), HException);
    EXPECT_EQ(frame.view(), nullptr);
    EXPECT_EQ(viewCount(), 0) << "no view structure is left in the file";
    EXPECT_EQ(layerCount(), layersBefore) << "nor the view's own layer";
    EXPECT_FALSE(hmi::param::ParamSys::isLocked());
}

TEST_F(ViewFactoryTest, sceneViewsTakeTheirDescriptorAndTitleFromTheScan)
{
    auto makeScene = [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor> descriptor) {
        EXPECT_NE(descriptor, nullptr);
        return new SceneTestView(request, std::move(descriptor));
    };
    // One creator serves both ids, since SceneTestView takes its type from the request.
    ViewTypeRegistry::registerCreator(0, makeScene);
    ViewTypeRegistry::registerCreator(32, makeScene);
    // The title and the throttling follow the requested id, not the type made. Ids 0 and 15 both
    // make type 0 on an encoded scan of kind 5, yet 0 gives a throttled "Sector scene" and 15 a
    // plain "Scene". Without the encoder, 0 keeps its title but loses the throttling.
    const struct
    {
        int requested;
        int scanKind;
        bool encoded;
        int madeType;
        bool throttled;
        const char *title;
    } rows[] = {
        {0, 5, true, 0, true, "Sector scene"}, {0, 5, false, 0, false, "Sector scene"},
        {0, 1, true, 0, false, "Scene"},       {0, 6, false, 0, false, "Scene"},
        {8, 5, true, 0, false, "Scene"},       {15, 5, true, 0, false, "Scene"},
        {23, 2, false, 0, false, "Scene"},     {32, 5, true, 32, false, "Scene content"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "id " << row.requested << " kind " << row.scanKind << " encoded "
                                        << row.encoded);
        // Kind and encoder setup have to be in place before the frame loads, as the descriptor and
        // title are made from them then. Both are set for each row because the file keeps the
        // values of the row before.
        setScanKind(row.scanKind);
        setEncoded(row.encoded);
        // Preset to the opposite of what is expected, so the check below fails if no descriptor
        // was noted for this row.
        SceneTestView::throttled() = !row.throttled;
        std::unique_ptr<HViewFrame> frame = loadedFrame(record(row.requested));
        ASSERT_NE(frame->view(), nullptr);
        EXPECT_EQ(frame->view()->viewTypeId(), row.madeType);
        EXPECT_EQ(SceneTestView::throttled(), row.throttled);
        EXPECT_TRUE(titleOf(*frame).endsWith(QLatin1String(" - ") + QLatin1String(row.title)))
            << titleOf(*frame).toStdString();
    }
}

} // namespace
