// The frame at a cursor point's view position: the configuration it reaches
// through the scan that the point's layer shows.

#include "layerfixture.h"

#include "support/hexception.h"

namespace {

using hmi::param::ParamLocker;

class CursorFrameTest : public LayerTest
{
protected:
    void TearDown() override
    {
        {
            ParamLocker locker;
            delete otherFile;
        }
        LayerTest::TearDown();
    }

    // A second file with a configuration of its own, built as the first
    // file's, whose scan a view of the first file shows.
    DataViewParams *viewOfAnotherFile()
    {
        ParamLocker locker;
        otherFile = new hmi::param::Param(root(), QStringLiteral("otherFile"));
        otherConfig = new ConfigRoot(otherFile, QStringLiteral("config"), QStringLiteral("P1"));
        ConfigRoot *const own = config;
        config = otherConfig;
        KindTaggedNode *otherScan = appendCountedScan(QStringLiteral("otherScan"), kSamples, kRange);
        config = own;
        DataViewParams *shown = appendDataView(QStringLiteral("otherView"));
        shown->setScan(otherScan);
        return shown;
    }

    CursorMeasurements *pointOn(const QString &viewKey)
    {
        LayerProperties *layer = addLayer(QStringLiteral("gate_") + viewKey, LayerProperties::gateKind, viewKey);
        resizePoints(layer, 1);
        return layer->point(0);
    }

    hmi::param::Param *otherFile = nullptr;
    ConfigRoot *otherConfig = nullptr;
};

TEST_F(CursorFrameTest, theFrameReachesTheConfigurationOfTheScanItsLayerShows)
{
    const QString otherView = viewOfAnotherFile()->objectName();
    const struct
    {
        const char *what;
        QString viewKey;
        ConfigRoot *expected;
    } cases[] = {
        {"a scan of the layer's own file", QStringLiteral("view1"), config},
        {"a scan of another file", otherView, otherConfig},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CursorMeasurements *point = pointOn(c.viewKey);
        ParamLocker locker;
        EXPECT_EQ(point->cursorFrame()->configRoot(), c.expected);
    }
}

TEST_F(CursorFrameTest, aLayerWhoseSourceNamesNoScanHasNoConfigurationToReach)
{
    CursorMeasurements *point = pointOn(QStringLiteral("view1"));
    ParamLocker locker;
    LayerProperties::enclosing(point)->source()->setValueText(QStringLiteral("nowhere"));
    EXPECT_THROW(point->cursorFrame()->configRoot(), HException);
}

} // namespace
