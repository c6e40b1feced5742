// What a frame builds around the view it made: the title and the saved
// options, the option subscriptions, the hook-up with updates suppressed,
// and the saved layer settings restored record by record.
#include "viewframefixture.h"

#include "views/framework/optionapplicability.h"

#include "config/layers/layerproperties.h"
#include "config/referenceascanlist.h"

#include "param/core/xmlsnapshot.h"
#include "param/values/boolleaf.h"

using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;
using namespace optionapplicability;

namespace {

class FrameAssemblyTest : public ViewFrameTest
{
protected:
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
            ParamLocker locker;
            settings = hmi::param::XmlSnapshot(layer).cloneNode(true).toDocument();
        }
        QDomElement points = settings.documentElement().firstChildElement(layer->points()->objectName());
        QDomElement extra = settings.createElement(QStringLiteral("extra"));
        extra.setAttribute(QStringLiteral("class"), QStringLiteral("9 no name"));
        points.appendChild(extra);
        return settings;
    }
};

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
    std::unique_ptr<HViewFrame> second = loadedFrame(item);
    ParamLocker locker;
    EXPECT_TRUE(second->viewParams()->titleLeaf()->variantValue().toString().startsWith(QLatin1String("2: ")));
    EXPECT_EQ(displaySwitchesOf(second->viewParams()), LeftRulerSwitch | VerticalGridSwitch);
    EXPECT_EQ(second->displayOptions(), LeftRulerSwitch | VerticalGridSwitch)
        << "the switches are loaded from the restored options";
}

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
    QCoreApplication::processEvents();
    ParamLocker locker;
    EXPECT_FALSE(frame->optionsPending()->value());
}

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
        QCoreApplication::processEvents();
        EXPECT_EQ(view.geometry().optionalPassA, step.passA);
        EXPECT_EQ(view.geometry().optionalPassB, step.passB);
        if (step.logged) {
            EXPECT_TRUE(tookLoggedError(QLatin1String(step.logged)));
        }
    }
}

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
        std::unique_ptr<HViewFrame> probe = loadedFrame();
        ASSERT_THROW(hmi::param::XmlSnapshot(damaged, 0).restoreInto(ownLayerOf(*probe->view())), HException)
            << "the damaged settings do not restore on their own";
    }
    takeLoggedErrors();

    LayoutDocItem item = record();
    item.secondLayers.resize(4);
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
    ASSERT_FALSE(blinks(first));
    ASSERT_FALSE(blinks(second));

    takeLoggedErrors();
    std::unique_ptr<HViewFrame> frame = loadedFrame(item);
    // Restored points that the scan cannot place are logged beside it.
    const QStringList logged = takeLoggedErrors();
    EXPECT_EQ(
        logged.filter(QStringLiteral("cannot restore the layer of kind 2 and id %1").arg(second->layerId())).size(), 1)
        << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(logged.filter(QStringLiteral("cannot restore")).size(), 1);
    ASSERT_NE(frame->view(), nullptr);
    EXPECT_FALSE(frame->viewWidget()->isHidden()) << "the frame is assembled all the same";
    EXPECT_EQ(frame->viewWidget()->view(), frame->view());
    EXPECT_TRUE(blinks(first));
    EXPECT_FALSE(blinks(second)) << "an id no layer has restores nothing, a record without settings neither";
}

} // namespace
