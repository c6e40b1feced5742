// What a frame builds around the view it made: the title and the saved
// options, the option subscriptions, the hook-up with updates suppressed,
// the saved cursors and annotations restored record by record, and the
// view's default cursors.
#include "viewframefixture.h"

#include "views/framework/optionapplicability.h"

#include "config/configflags.h"
#include "config/layers/layerproperties.h"
#include "config/referenceascanlist.h"

#include "param/core/xmlsnapshot.h"
#include "param/values/boolleaf.h"

#include <algorithm>
#include <vector>

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;
using namespace optionapplicability;

namespace {

// Fixture for the tests of a loaded frame's surroundings. Its helpers each take the lock for
// themselves, so a test calls them without holding one, and they hand back plain values, layer
// pointers or settings documents that are used after the lock is gone.
class FrameAssemblyTest : public ViewFrameTest
{
protected:
    // Gives null when the view's data source is not a layer of this class, so callers check the
    // pointer before they use it.
    LayerProperties *ownLayerOf(const HView &view) const
    {
        ParamLocker locker;
        return dynamic_cast<LayerProperties *>(view.dataSourceNode());
    }
    static bool blinks(LayerProperties *layer)
    {
        ParamLocker locker;
        return layer->blink()->variantValue().toBool();
    }
    // The layer's settings with blinking on; the layer itself is left off.
    static QDomDocument blinkingSettingsOf(LayerProperties *layer)
    {
        ParamLocker locker;
        // The snapshot has to be taken between the two switches: the deep copy keeps blinking on
        // while the layer goes back to off. The layer ends up off whatever it was before, so this
        // suits only layers that start without blinking.
        layer->blink()->setValueFromVariant(true);
        const QDomDocument settings = hmi::param::XmlSnapshot(layer).cloneNode(true).toDocument();
        layer->blink()->setValueFromVariant(false);
        return settings;
    }
    // The layer's settings as they are, with a point list that asks for an
    // element of a class no node may be named after.
    static QDomDocument damagedSettingsOf(LayerProperties *layer)
    {
        QDomDocument settings;
        {
            // Only the snapshot reads the layer and needs the lock. The edits below work on the
            // copied document and leave the layer itself untouched.
            ParamLocker locker;
            settings = hmi::param::XmlSnapshot(layer).cloneNode(true).toDocument();
        }
        // The point list is found by its object name. Were there no such element, Qt would ignore
        // the append on a null element and the settings would stay whole, which is why the test
        // that uses them first proves that they fail to restore.
        QDomElement points = settings.documentElement().firstChildElement(layer->points()->objectName());
        QDomElement extra = settings.createElement(QStringLiteral("extra"));
        extra.setAttribute(QStringLiteral("class"), QStringLiteral("9 no name"));
        points.appendChild(extra);
        return settings;
    }
};

// Options set on one frame travel through a record's content into a second frame. One ruler and
// one grid flag are turned on and another ruler flag is turned off, so the expected switches are
// exactly two bits and a default left standing would show up.
TEST_F(FrameAssemblyTest, theTitleAndTheSavedOptionsReachTheViewStructure)
{
    QString scanPath;
    {
        ParamLocker locker;
        scanPath = file->configRoot()->scans()->child(scanKey)->pathText();
    }
    std::unique_ptr<HViewFrame> first = loadedFrame();
    {
        ParamLocker locker;
        EXPECT_EQ(first->viewParams()->titleLeaf()->variantValue().toString(),
                  QStringLiteral("1: ") + scanPath + QStringLiteral(" - Top view"));
        option(*first, keys::rulerFlagC)->setValueFromVariant(true);
        option(*first, keys::gridFlagA)->setValueFromVariant(true);
        option(*first, keys::rulerFlagA)->setValueFromVariant(false);
    }
    LayoutDocItem item = record();
    {
        ParamLocker locker;
        item.content = hmi::param::XmlSnapshot(first->viewParams()->options()).cloneNode(true).toDocument();
    }
    // The first frame is still alive while this one loads, and the running number in the title
    // goes from 1 to 2.
    std::unique_ptr<HViewFrame> second = loadedFrame(item);
    ParamLocker locker;
    EXPECT_TRUE(second->viewParams()->titleLeaf()->variantValue().toString().startsWith(QLatin1String("2: ")));
    EXPECT_EQ(displaySwitchesOf(second->viewParams()), LeftRulerSwitch | VerticalGridSwitch);
    EXPECT_EQ(second->displayOptions(), LeftRulerSwitch | VerticalGridSwitch)
        << "the switches are loaded from the restored options";
}

// The view itself records whether updates were suppressed during its hook-up, as that state is
// over by the time the frame is returned. Afterwards the links must hold in both directions: view
// to widget and widget to view.
TEST_F(FrameAssemblyTest, theViewIsHookedUpWithUpdatesSuppressedAndShownAfterwards)
{
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    RecordingView &view = *recordingView(*frame);
    EXPECT_TRUE(view.suppressedInPostConstruct);
    EXPECT_FALSE(view.updatesSuppressed());
    EXPECT_EQ(view.widget(), frame->viewWidget());
    EXPECT_EQ(frame->viewWidget()->view(), &view);
    EXPECT_FALSE(frame->viewWidget()->isHidden());
    EXPECT_EQ(frame->id(), view.viewKey());
    EXPECT_EQ(frame->fileId(), fileKey);
    EXPECT_EQ(frame->cursorId(), view.cursorManager().selectedCursorId());
    {
        ParamLocker locker;
        EXPECT_TRUE(frame->optionsPending()->value()) << "the switches wait for the event loop";
    }
    // The pending flag is read once before and once after the event loop runs. Nothing may process
    // events between loading and the first reading, or the flag would already be cleared.
    QCoreApplication::processEvents();
    ParamLocker locker;
    EXPECT_FALSE(frame->optionsPending()->value());
}

// Each of the two options drives one optional pass of the view's geometry, and neither may disturb
// the other's pass.
TEST_F(FrameAssemblyTest, theEnvelopeAndTheReferenceAScanOptionsReachTheirSlots)
{
    QString known;
    {
        ParamLocker locker;
        known = addReferenceAScan(file->configRoot()->referenceAScans(), QStringLiteral("weld root"), {4, -2, 9});
    }
    std::unique_ptr<HViewFrame> frame = loadedFrame();
    HView &view = *frame->view();
    QCoreApplication::processEvents();
    // The steps build on each other, so their order matters. The envelope sets A, the known
    // reference then adds B, the envelope going off clears A and leaves B, and the no-reference
    // text clears B. The known name sets B again, so that the last step shows an unknown name
    // clearing it and logging an error.
    const struct
    {
        const char *key;
        QVariant value;
        bool passA;
        bool passB;
        const char *logged;
    } steps[] = {
        {keys::envelopeMode, true, true, false, nullptr},
        {keys::referenceAScan, known, true, true, nullptr},
        {keys::envelopeMode, false, false, true, nullptr},
        {keys::referenceAScan, DataViewOptions::noReferenceText(), false, false, nullptr},
        {keys::referenceAScan, known, false, true, nullptr},
        {keys::referenceAScan, QStringLiteral("removed reference"), false, false, "reference A-scan"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(testing::Message() << step.key << " " << step.value.toString().toStdString());
        {
            ParamLocker locker;
            option(*frame, step.key)->setValueFromVariant(step.value);
        }
        // The passes are compared only after the event loop has run, with the lock of the option
        // change already released.
        QCoreApplication::processEvents();
        EXPECT_EQ(view.geometry().optionalPassA, step.passA);
        EXPECT_EQ(view.geometry().optionalPassB, step.passB);
        if (step.logged) {
            EXPECT_TRUE(tookLoggedError(QLatin1String(step.logged)));
        }
    }
}

// Four records go into one item: damaged settings for the second layer, good settings for the
// first, good settings under an id that no layer has, and a record without settings. The two owner
// frames stay alive throughout, so that their layers are there to be found by id.
TEST_F(FrameAssemblyTest, savedLayerSettingsAreRestoredRecordByRecordPastADamagedOne)
{
    std::unique_ptr<HViewFrame> firstOwner = loadedFrame();
    std::unique_ptr<HViewFrame> secondOwner = loadedFrame();
    LayerProperties *first = ownLayerOf(*firstOwner->view());
    LayerProperties *second = ownLayerOf(*secondOwner->view());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    const QDomDocument damaged = damagedSettingsOf(second);
    {
        // The trial restore goes into the layer of a frame of its own, which is gone at the end of
        // the scope. A restore that throws part of the way through thus cannot alter the two
        // layers that are checked later.
        std::unique_ptr<HViewFrame> probe = loadedFrame();
        ASSERT_THROW(hmi::param::XmlSnapshot(damaged, 0).restoreInto(ownLayerOf(*probe->view())), HException)
            << "the damaged settings do not restore on their own";
    }
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));

    LayoutDocItem item = record();
    item.secondLayers.resize(4);
    // The damaged record comes first on purpose: the good one after it is reached only if the
    // failure is caught for each record and not around the whole loop.
    item.secondLayers[0].kind = 2;
    item.secondLayers[0].id = second->layerId();
    item.secondLayers[0].content = damaged;
    item.secondLayers[1].kind = 7;
    item.secondLayers[1].id = first->layerId();
    item.secondLayers[1].content = blinkingSettingsOf(first);
    item.secondLayers[2].kind = 6;
    item.secondLayers[2].id = second->layerId() + 1000;
    item.secondLayers[2].content = blinkingSettingsOf(second);
    item.secondLayers[3].kind = 3;
    item.secondLayers[3].id = second->layerId();
    // Making the records turned blinking on and off again in both layers. These checks make sure
    // that blinking seen after the load comes from a record and not from that preparation.
    ASSERT_FALSE(blinks(first));
    ASSERT_FALSE(blinks(second));

    std::unique_ptr<HViewFrame> frame = loadedFrame(item);
    // Restored points that the scan cannot place are logged beside it.
    const QStringList logged = takeLoggedErrors();
    EXPECT_EQ(
        logged.filter(QStringLiteral("cannot restore the layer of kind 2 and id %1").arg(second->layerId())).size(), 1)
        << logged.join(QLatin1Char('\n')).toStdString();
    // Just the damaged record is reported. The unknown id and the record without settings are
    // passed over without such a message.
    EXPECT_EQ(logged.filter(QStringLiteral("cannot restore")).size(), 1);
    ASSERT_NE(frame->view(), nullptr);
    EXPECT_FALSE(frame->viewWidget()->isHidden()) << "the frame is assembled all the same";
    EXPECT_EQ(frame->viewWidget()->view(), frame->view());
    EXPECT_TRUE(blinks(first));
    // The damaged settings were copied with blinking off, so this line speaks for the last two
    // records and not for the first.
    EXPECT_FALSE(blinks(second)) << "an id no layer has restores nothing, a record without settings neither";
}

// Cursor kinds of the test's own:
// a selectable one, an unselectable one and the rectangle box in both its
// forms, so that only the annotation flag makes an annotation of it.
class FrameCursorTest : public FrameAssemblyTest
{
protected:
    static constexpr int selectableKind = HView::cartesianCursorKind;
    static constexpr int unselectableKind = HView::kind2CursorKind;

    // The rectangle box is registered twice under one kind, the second time for the annotation
    // form, so the two registrations must be kept apart by form and not overwrite each other.
    void SetUp() override
    {
        FrameAssemblyTest::SetUp();
        registerCursorKind(selectableKind, true, false);
        registerCursorKind(unselectableKind, false, false);
        registerCursorKind(HView::rectangleBoxCursorKind, true, false);
        registerCursorKind(HView::rectangleBoxCursorKind, true, true, HViewCursorManager::Form::annotation);
    }
    static int layerIdOf(HViewCursor *cursor)
    {
        ParamLocker locker;
        return cursor->layer()->layerId();
    }
    static bool switchOf(LayerProperties *layer)
    {
        ParamLocker locker;
        return layer->levelFollowsPeak()->value();
    }
    // The settings of a selectable cursor's layer of the id with the
    // switch that the test's cursors leave alone turned on; made on a view
    // of its own, whose cursor is gone afterwards. The layer's point list
    // is named in pointsName.
    QDomDocument switchedCursorSettings(int layerId, QString &pointsName)
    {
        // A bare view is used here instead of a frame, so no default cursors are added and the new
        // cursor is the one at index 0.
        TestView probe(fileKey, scanKey);
        const QString id = probe.cursorManager().addCursor(selectableKind, layerId);
        // An empty id means that no cursor was made. The check is an EXPECT because gtest's fatal
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_FALSE(id.isEmpty());
        HViewCursor *cursor = probe.cursorManager().cursorAt(0);
        ParamLocker locker;
        cursor->layer()->levelFollowsPeak()->setValue(true);
        pointsName = cursor->layer()->points()->objectName();
        // The deep copy has to be made before the cursor is deleted; the document then stands on
        // its own.
        const QDomDocument settings = hmi::param::XmlSnapshot(cursor->layer()).cloneNode(true).toDocument();
        probe.cursorManager().deleteCursor(cursor);
        return settings;
    }
    // Without content the record carries an empty document, which stands for a layer with no saved
    // settings.
    static LayoutDocLayer layerRecord(int kind, int id, const QDomDocument &content = QDomDocument())
    {
        LayoutDocLayer record;
        record.kind = kind;
        record.id = id;
        record.content = content;
        return record;
    }
};

TEST_F(FrameCursorTest, savedCursorsAndAnnotationsAreRemadeInOrderAndTheDefaultCursorsOnlyWithRecordedData)
{
    // The same item is loaded under three conditions. The saved cursors must come back alike each
    // time, while the default cursors depend on the kind of load and on the recorded data.
    QString pointsName;
    const QDomDocument switched = switchedCursorSettings(141, pointsName);
    // A point list that asks for an element of a class no node may be
    // named after.
    QDomDocument damaged = switchedCursorSettings(143, pointsName);
    {
        // These are edits of a document alone, so no lock is taken. The point list's name is the
        // one that the second call filled in, for this same document.
        QDomElement extra = damaged.createElement(QStringLiteral("extra"));
        extra.setAttribute(QStringLiteral("class"), QStringLiteral("9 no name"));
        damaged.documentElement().firstChildElement(pointsName).appendChild(extra);
    }
    LayoutDocItem item = record();
    // Kind 99 is not registered, so record 142 makes no cursor and the ones after it move up.
    // Record 143 does make its cursor; just its settings fail to restore.
    item.cursors = {layerRecord(unselectableKind, 140), layerRecord(selectableKind, 141), layerRecord(99, 142),
                    layerRecord(selectableKind, 143, damaged), layerRecord(unselectableKind, 144)};
    // The box is made from its record alone; a record of another kind only
    // brings settings, here for the second cursor's layer.
    item.secondLayers = {layerRecord(HView::rectangleBoxCursorKind, 150), layerRecord(3, 141, switched),
                         layerRecord(3, 151)};

    // What a cursor is expected to be. A layer id of -1 marks a default cursor, whose id is not
    // known beforehand.
    struct Made
    {
        int kind;
        int layerId;
    };
    // Cursors come first in the order of their records, then the annotation, which therefore sits
    // at index 4. Records 142 and 151 have no entry.
    const std::vector<Made> restored = {{unselectableKind, 140},
                                        {selectableKind, 141},
                                        {selectableKind, 143},
                                        {unselectableKind, 144},
                                        {HView::rectangleBoxCursorKind, 150}};
    // Default cursors need both a load that is not configuration-only and recorded data. The first
    // case thus ends with seven cursors, the other two with five.
    const struct
    {
        const char *what;
        bool configOnly;
        bool recorded;
        bool defaults;
    } cases[] = {
        {"a data file", false, true, true},
        {"a configuration-only drop", true, true, false},
        {"a data file without recorded data", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            // The flag is set before the frame is loaded, since the frame decides on its default
            // cursors while it is being assembled.
            file->configRoot()->acquisitionDataFlag()->setValue(c.recorded);
        }
        std::unique_ptr<HViewFrame> frame = loadedFrame(item, c.configOnly);
        ASSERT_NE(frame->view(), nullptr);
        const QStringList logged = takeLoggedErrors();
        EXPECT_EQ(
            logged.filter(QStringLiteral("cannot restore the layer of kind %1 and id 143").arg(selectableKind)).size(),
            1)
            << logged.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(frame->viewWidget()->isHidden()) << "a damaged record does not stop the assembly";

        HViewCursorManager &cursors = frame->view()->cursorManager();
        std::vector<Made> expected = restored;
        if (c.defaults) {
            expected.push_back({HViewCursorManager::fixedCursorKind, -1});
            expected.push_back({HViewCursorManager::hoverCursorKind, -1});
        }
        // This has to be fatal: the loop below indexes the expected list by the cursor count.
        ASSERT_EQ(cursors.count(), int(expected.size()));
        for (int index = 0; index < cursors.count(); ++index) {
            SCOPED_TRACE(index);
            HViewCursor *cursor = cursors.cursorAt(index);
            EXPECT_EQ(cursor->kind(), expected[index].kind);
            if (expected[index].layerId >= 0) {
                EXPECT_EQ(layerIdOf(cursor), expected[index].layerId);
            } else {
                const int layerId = layerIdOf(cursor);
                EXPECT_TRUE(std::none_of(restored.begin(), restored.end(), [layerId](const Made &made) {
                    return made.layerId == layerId;
                })) << "a default cursor takes a fresh layer";
            }
        }
        EXPECT_TRUE(cursors.cursorAt(4)->isAnnotation());
        // The record of cursor 141 has no settings of its own, so the switch can only have come
        // from the kind 3 record with the same layer id. Cursor 140 shows that it reached no other
        // layer.
        EXPECT_TRUE(switchOf(cursors.cursorAt(1)->layer())) << "the annotation record's settings";
        EXPECT_FALSE(switchOf(cursors.cursorAt(0)->layer()));
        EXPECT_FALSE(cursors.selectedCursorId().isEmpty());
        EXPECT_EQ(frame->cursorId(), cursors.selectedCursorId());
    }
}

} // namespace
