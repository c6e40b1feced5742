// What a frame writes into its pane's record and what loading that record
// makes of it again: the view, its data-source layer and second reference,
// its options, and the cursor and annotation layers of its own view only.
#include "viewframefixture.h"

#include "views/viewdatafile.h"

#include "views/cursors/kinds/cartesiancursor.h"

#include "config/layers/layerproperties.h"

#include "param/core/xmlsnapshot.h"
#include "param/values/boolvalueleaf.h"

#include "common/loggedtext.h"

#include <QTextStream>

#include <algorithm>
#include <vector>

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

namespace {

// A layer as a record holds it.
struct Layer
{
    int kind;
    int id;
    // Holds only the layer's member elements, as membersOf and recordedXmlOf give them, so layers
    // of different views can be compared although their own element names differ.
    QString xml;
    bool operator==(const Layer &other) const { return kind == other.kind && id == other.id && xml == other.xml; }
};

// Leaves the XML out to keep failure messages short: two layers that print alike but compare
// unequal differ in their XML.
std::ostream &operator<<(std::ostream &stream, const Layer &layer)
{
    return stream << "{kind " << layer.kind << ", id " << layer.id << "}";
}

QString xmlOf(const QDomElement &element)
{
    QString text;
    QTextStream stream(&text);
    // An indent of -1 makes Qt add no whitespace, so equal elements give equal text whatever their
    // depth in the document.
    element.save(stream, -1);
    return text;
}
QString xmlOf(const QDomDocument &document)
{
    // Only the root element counts; a document type or declaration beside it stays out of the
    // comparison.
    return xmlOf(document.documentElement());
}
// A layer element's members, its moved switch among them: its own name
// carries its view's key.
QString membersOf(const QDomElement &element)
{
    // Joins the direct child elements in document order, each with its whole subtree. Attributes
    // and text of the element itself are skipped, and a null element gives an empty string.
    QString text;
    for (QDomElement member = element.firstChildElement(); !member.isNull(); member = member.nextSiblingElement())
        text += xmlOf(member);
    return text;
}

std::vector<std::pair<int, int>> kindsAndIdsOf(const std::vector<LayoutDocLayer> &records)
{
    std::vector<std::pair<int, int>> layers;
    for (const LayoutDocLayer &record : records)
        layers.emplace_back(record.kind, record.id);
    return layers;
}

// Keeps the order of the records, so comparing two results also checks the order in which the
// layers were saved.
std::vector<Layer> layersOf(const std::vector<LayoutDocLayer> &records)
{
    std::vector<Layer> layers;
    for (const LayoutDocLayer &record : records)
        layers.push_back({record.kind, record.id, membersOf(record.content.documentElement())});
    return layers;
}

bool holdsId(const std::vector<LayoutDocLayer> &records, int id)
{
    // Compares the id alone, whatever the layer's kind; an empty list holds none.
    return std::any_of(records.begin(), records.end(), [id](const LayoutDocLayer &record) { return record.id == id; });
}

// Frames of the test view type on the view tests' data file, whose scan
// places the points of restored layers.
class FrameSaveContentTest : public ViewDataFileTest
{
protected:
    static constexpr int cursorKind = HView::cartesianCursorKind;

    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        // The registries are reached through static calls and not through the fixture, so what is
        // registered here stays until TearDown replaces it. The content descriptor is not needed
        // and is dropped.
        ViewTypeRegistry::registerCreator(
            TestView::testViewType,
            [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
                return new TestView(request.fileKey, request.scanKey, request.dataSourceName, request.viewTypeId);
            });
        CartesianCursor::registerCreator();
        // Registered as an annotation, the box cursor is expected among a record's secondLayers,
        // while the Cartesian cursor goes into cursors.
        HViewCursorManager::registerKind(
            HView::rectangleBoxCursorKind,
            [](HView *on, int layerId, const AxisPair &axes) {
                return new TestCursor(on, layerId, axes, HView::rectangleBoxCursorKind, true, true, nullptr);
            },
            HViewCursorManager::Form::annotation);
    }

    void TearDown() override
    {
        // Empty creators take the place of the ones set in SetUp, so that later tests in the
        // process don't get this fixture's views and cursors. The annotation kind is withdrawn
        // under the form it was registered with.
        ViewTypeRegistry::registerCreator(TestView::testViewType, ViewTypeRegistry::Creator());
        HViewCursorManager::registerKind(cursorKind, nullptr);
        HViewCursorManager::registerKind(HView::rectangleBoxCursorKind, nullptr, HViewCursorManager::Form::annotation);
        // A null receiver drops the posted events of all objects, so none left over from a test is
        // delivered during or after the base teardown.
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    // The smallest record that yields a view: type, file and view type. Every other field keeps
    // the default of LayoutDocItem, which boundRecord and the tests build on.
    LayoutDocItem record() const
    {
        LayoutDocItem item;
        item.itemType = HViewFrame::typeName();
        item.fileKey = fileKey;
        item.subtype = TestView::testViewType;
        return item;
    }
    // The caller owns the frame. Its view may be null when loading fails, so tests check view()
    // before they use it.
    static std::unique_ptr<HViewFrame> loadedFrame(const LayoutDocItem &item)
    {
        auto frame = std::make_unique<HViewFrame>();
        frame->applyLayoutElement(item, StLayoutContext(), false);
        return frame;
    }
    std::unique_ptr<HViewFrame> loadedFrame() const { return loadedFrame(record()); }

    // A frame with a cursor and an annotation of its own.
    static std::unique_ptr<HViewFrame> frameWithLayers(const LayoutDocItem &item)
    {
        // ASSERT_* returns without a value and can't be used in a function that returns a frame;
        // hence the EXPECT and the null check, and the callers that need the view assert it again.
        std::unique_ptr<HViewFrame> frame = loadedFrame(item);
        EXPECT_NE(frame->view(), nullptr);
        if (frame->view()) {
            EXPECT_FALSE(frame->view()->cursorManager().addCursor(cursorKind, -1).isEmpty());
            EXPECT_FALSE(frame->view()->addRectangleBoxCursor(-1, true).isEmpty());
        }
        return frame;
    }

    // Starts from a fresh item, so every value in the result is a default or was written by the
    // frame. Tests that need a prefilled item or the log call fillLayoutElement themselves.
    static LayoutDocItem saved(HViewFrame &frame)
    {
        LayoutDocItem item;
        frame.fillLayoutElement(item);
        return item;
    }

    // Needs a frame with a view. For a bound view this is the layer of the view that made it, not
    // one of the frame's own; it is null if the data source is no LayerProperties. The lock ends
    // with the return, so reads through the pointer need a new one, as in idOf and nameOf.
    static LayerProperties *ownLayerOf(const HViewFrame &frame)
    {
        ParamLocker locker;
        return dynamic_cast<LayerProperties *>(frame.view()->dataSourceNode());
    }
    static int idOf(const LayerProperties *layer)
    {
        ParamLocker locker;
        return layer->layerId();
    }
    static QString nameOf(const LayerProperties *layer)
    {
        ParamLocker locker;
        return layer->objectName();
    }
    // The layer's XML form less the link to its view, which the view that
    // remakes the layer sets.
    static QString recordedXmlOf(LayerProperties *layer)
    {
        // This takes no ParamLocker for reading the layer's source; the caller holds one. The link
        // is removed from the snapshot's document, so the layer itself stays as it is.
        hmi::param::XmlSnapshot snapshot(layer);
        QDomElement element = snapshot.documentElement();
        const QDomElement link = element.firstChildElement(layer->source()->objectName());
        EXPECT_FALSE(link.isNull());
        element.removeChild(link);
        return membersOf(element);
    }
    static QString optionText(const HViewFrame &frame, const char *key)
    {
        // Returned as text, the value can still be compared after the frame it came from is gone.
        ParamLocker locker;
        return ViewFrameTest::option(frame, key)->variantValue().toString();
    }
    // The record of a view bound to the layer of the id.
    LayoutDocItem boundRecord(int layerId) const
    {
        // The two fields belong together: noSource false says that the view takes an existing
        // layer, and sourceCursorId says which.
        LayoutDocItem item = record();
        item.noSource = false;
        item.sourceCursorId = layerId;
        return item;
    }
};

TEST_F(FrameSaveContentTest, aSavedFrameLoadsAgainAsTheSameViewWithItsOptionsAndLayers)
{
    // This second frame on the same file has two jobs: its layer is the target of the second
    // reference, and its cursors would show up in the wrong record if saving mixed up the views.
    // It must outlive the reload below.
    std::unique_ptr<HViewFrame> other = frameWithLayers(record());
    std::unique_ptr<HViewFrame> frame = frameWithLayers(record());
    ASSERT_NE(other->view(), nullptr);
    ASSERT_NE(frame->view(), nullptr);
    LayerProperties *otherLayer = ownLayerOf(*other);
    ASSERT_NE(otherLayer, nullptr);
    {
        ParamLocker locker;
        ViewFrameTest::option(*frame, keys::rulerFlagC)->setValueFromVariant(true);
        ViewFrameTest::option(*frame, keys::gridFlagA)->setValueFromVariant(true);
        ViewFrameTest::option(*frame, keys::palettePos)->setValueFromVariant(3);
        frame->viewParams()->referenceCursor()->setTargetName(otherLayer->objectName());
        // The cursor as the user left it: added, never placed.
        HViewCursorManager &cursors = frame->view()->cursorManager();
        // The manager lists the annotation as well, so the kind is checked and only the Cartesian
        // cursor's switch is cleared.
        for (int index = 0; index < cursors.count(); ++index) {
            if (cursors.cursorAt(index)->kind() == cursorKind)
                cursors.cursorAt(index)->layer()->movedLeaf()->setValue(false);
        }
    }
    // Read now, because the frame is destroyed before the restored one is compared with it.
    const QString rulerFlag = optionText(*frame, keys::rulerFlagC);
    const QString palettePos = optionText(*frame, keys::palettePos);

    const LayoutDocItem item = saved(*frame);
    EXPECT_EQ(item.itemType, HViewFrame::typeName());
    EXPECT_EQ(item.subtype, TestView::testViewType);
    EXPECT_EQ(item.fileKey, fileKey);
    EXPECT_EQ(item.scanId, 0);
    EXPECT_TRUE(item.noSource) << "the view made its own data-source layer";
    EXPECT_EQ(item.sourceCursorId, -1);
    // The reference was set by the layer's name but is recorded by its id.
    EXPECT_EQ(item.secondSourceCursorId, idOf(otherLayer));
    EXPECT_EQ(item.content.documentElement().tagName(), LayoutDocItem::contentTypeName());

    // Each record holds the layer's own XML; the other view's layers are
    // left to its own frame.
    const LayoutDocItem otherItem = saved(*other);
    for (const auto &pair : {std::make_pair(&item, frame.get()), std::make_pair(&otherItem, other.get())}) {
        std::vector<Layer> expected;
        std::vector<Layer> expectedAnnotations;
        ParamLocker locker;
        LayerProperties *own = ownLayerOf(*pair.second);
        // The view's data-source layer is recorded in the same list as its cursors, so it is
        // expected there too.
        expected.push_back({own->layerKind(), own->layerId(), recordedXmlOf(own)});
        HViewCursorManager &cursors = pair.second->view()->cursorManager();
        for (int index = 0; index < cursors.count(); ++index) {
            LayerProperties *layer = cursors.cursorAt(index)->layer();
            (cursors.cursorAt(index)->kind() == HView::rectangleBoxCursorKind ? expectedAnnotations : expected)
                .push_back({layer->layerKind(), layer->layerId(), recordedXmlOf(layer)});
        }
        // The record is expected in ascending order of id: a source layer with id 5 and a cursor
        // with id 4 would be saved as 4, 5. The annotations need no sorting, as there is just one.
        const auto byId = [](const Layer &a, const Layer &b) { return a.id < b.id; };
        std::sort(expected.begin(), expected.end(), byId);
        EXPECT_EQ(layersOf(pair.first->cursors), expected);
        EXPECT_EQ(layersOf(pair.first->secondLayers), expectedAnnotations);
        ASSERT_EQ(expectedAnnotations.size(), 1u);
        EXPECT_EQ(pair.first->cursors.size(), 2u) << "its own layer and a cursor";
    }
    // One direction is enough: an id found in both records would be met while walking either of
    // them.
    for (const std::vector<LayoutDocLayer> *records : {&otherItem.cursors, &otherItem.secondLayers})
        for (const LayoutDocLayer &record : *records) {
            EXPECT_FALSE(holdsId(item.cursors, record.id)) << record.id;
            EXPECT_FALSE(holdsId(item.secondLayers, record.id)) << record.id;
        }

    // Loaded again in its place, the frame saves the same record.
    frame.reset();
    // The comparison below includes the ids, so the restored layers must take back the ids they
    // were recorded with.
    std::unique_ptr<HViewFrame> restored = loadedFrame(item);
    ASSERT_NE(restored->view(), nullptr);
    EXPECT_EQ(restored->view()->viewTypeId(), TestView::testViewType);
    EXPECT_TRUE(restored->view()->ownsDataSource());
    EXPECT_EQ(optionText(*restored, keys::rulerFlagC), rulerFlag);
    EXPECT_EQ(optionText(*restored, keys::palettePos), palettePos);
    {
        ParamLocker locker;
        // Compares pointers: the recorded id must lead back to the very layer that the other frame
        // still holds.
        EXPECT_EQ(restored->viewParams()->referenceCursor()->target(), otherLayer);
        // The cursor was added, never placed: it comes back unplaced.
        HViewCursorManager &cursors = restored->view()->cursorManager();
        for (int index = 0; index < cursors.count(); ++index) {
            if (cursors.cursorAt(index)->kind() == cursorKind) {
                EXPECT_FALSE(cursors.cursorAt(index)->layer()->movedLeaf()->value());
            }
        }
    }
    const LayoutDocItem again = saved(*restored);
    EXPECT_EQ(again.subtype, item.subtype);
    EXPECT_EQ(again.noSource, item.noSource);
    EXPECT_EQ(again.secondSourceCursorId, item.secondSourceCursorId);
    EXPECT_EQ(xmlOf(again.content), xmlOf(item.content));
    EXPECT_EQ(layersOf(again.cursors), layersOf(item.cursors));
    // For annotations only kind and id are compared after the reload, not their XML.
    EXPECT_EQ(kindsAndIdsOf(again.secondLayers), kindsAndIdsOf(item.secondLayers));
}

TEST_F(FrameSaveContentTest, aViewBoundToALayerRecordsItAndLoadsBoundToItAgain)
{
    // The owner stays alive throughout the test, because its view made the layer and takes it
    // along when it goes.
    std::unique_ptr<HViewFrame> owner = loadedFrame();
    LayerProperties *layer = ownLayerOf(*owner);
    ASSERT_NE(layer, nullptr);
    std::unique_ptr<HViewFrame> frame = loadedFrame(boundRecord(idOf(layer)));
    ASSERT_NE(frame->view(), nullptr);
    // The same object, not a copy: binding shares the owner's layer.
    ASSERT_EQ(ownLayerOf(*frame), layer);

    const LayoutDocItem item = saved(*frame);
    EXPECT_FALSE(item.noSource);
    EXPECT_EQ(item.sourceCursorId, idOf(layer));
    EXPECT_EQ(item.secondSourceCursorId, -1) << "no second reference was chosen";
    EXPECT_FALSE(holdsId(item.cursors, idOf(layer))) << "the layer reads the view that made it";

    frame.reset();
    // Destroying the bound frame must leave the layer in place, otherwise the recorded id would
    // find nothing here.
    std::unique_ptr<HViewFrame> restored = loadedFrame(item);
    ASSERT_NE(restored->view(), nullptr);
    EXPECT_FALSE(restored->view()->ownsDataSource());
    EXPECT_EQ(ownLayerOf(*restored), layer);
}

TEST_F(FrameSaveContentTest, withoutItsViewStructureAFrameKeepsTheDefaultsButStillRecordsItsLayers)
{
    std::unique_ptr<HViewFrame> owner = loadedFrame();
    LayerProperties *layer = ownLayerOf(*owner);
    ASSERT_NE(layer, nullptr);
    std::unique_ptr<HViewFrame> frame = frameWithLayers(boundRecord(idOf(layer)));
    {
        ParamLocker locker;
        frame->viewParams()->referenceCursor()->setTargetName(nameOf(layer));
    }
    // Shows that the reference is recorded while the view type is known, so the -1 further down
    // results from the changed id.
    ASSERT_NE(saved(*frame).secondSourceCursorId, -1);

    frame->setId(QStringLiteral("noSuchView"));
    LayoutDocItem item;
    // Prefilled so that the check for null content proves that saving cleared it, and not merely
    // that nothing was written.
    item.content = QDomDocument(QStringLiteral("kept"));
    frame->fillLayoutElement(item);
    EXPECT_EQ(item.fileKey, fileKey);
    EXPECT_FALSE(item.noSource);
    // The frame is still bound to the owner's layer, yet the default stands: the binding is part
    // of what is left out without the view structure.
    EXPECT_EQ(item.sourceCursorId, -1);
    EXPECT_EQ(item.secondSourceCursorId, -1);
    EXPECT_TRUE(item.content.isNull()) << "the base record holds no content";
    // One and not two as for a view with its own source: the data-source layer here belongs to the
    // owner's view.
    EXPECT_EQ(item.cursors.size(), 1u) << "its cursor";
    EXPECT_EQ(item.secondLayers.size(), 1u);
}

TEST_F(FrameSaveContentTest, aLostDataSourceLayerIsLoggedAndKeepsWhatWasRecordedBeforeIt)
{
    std::unique_ptr<HViewFrame> owner = loadedFrame();
    LayerProperties *layer = ownLayerOf(*owner);
    ASSERT_NE(layer, nullptr);
    std::unique_ptr<HViewFrame> frame = frameWithLayers(boundRecord(idOf(layer)));
    ASSERT_NE(frame->view(), nullptr);
    // The owner's view takes its layer along.
    owner.reset();
    // Lets events posted by the owner's destruction run first, so that the save meets the state
    // they leave behind.
    QCoreApplication::processEvents();

    LayoutDocItem item;
    // The save runs inside loggedText, which hands back what was logged meanwhile; the text must
    // say that the record is partial and name the file.
    const std::string logged = loggedText(3, [&] { frame->fillLayoutElement(item); });
    EXPECT_NE(logged.find("only in part"), std::string::npos) << logged;
    EXPECT_NE(logged.find(fileKey.toStdString()), std::string::npos) << logged;
    EXPECT_EQ(item.itemType, HViewFrame::typeName());
    EXPECT_EQ(item.fileKey, fileKey);
    EXPECT_EQ(item.scanId, 0);
    EXPECT_FALSE(item.noSource);
    EXPECT_EQ(item.sourceCursorId, -1);
    EXPECT_TRUE(item.content.isNull());
    // The frame does have a cursor and an annotation, but saving ends at the lost source, before
    // any layer is recorded. An unknown view type, by contrast, still records them.
    EXPECT_TRUE(item.cursors.empty());
    EXPECT_TRUE(item.secondLayers.empty());
}

} // namespace
