// The A-scan follows its options and its scan's settings: a DAC, DGS or
// TCG layer exists while its option is on and the scan's setting allows
// it, each option's enabled flag follows that setting, and a scan without
// interface synchronisation has no interface-gate layer and no culling;
// without the layers' cursor classes no layer is made. The view's default
// cursor, hit list and CSV export.
#include "ascanviewfixture.h"

#include "views/types/framerangeexport.h"

#include "../cursors/testcursor.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/enums/analysisstate.h"

#include "support/widgets/fileexportwidget.h"

#include "common/loggederrors.h"

#include <QFile>

namespace {

using namespace viewdatafile;

class AScanOptionsTest : public AScanViewTest
{
protected:
    static constexpr int kKinds[] = {HView::gateCursorKind, HViewAlpha::tcgLayerKind, HViewAlpha::dacLayerKind,
                                     HViewAlpha::dgsLayerKind, HViewAlpha::interfaceGateLayerKind};

    void TearDown() override
    {
        // The view goes first, so that no view with cursors is left when the makers of those
        // cursors are taken away.
        view.reset();
        // An empty maker takes the registration back. withoutTheLayersCursorClassesNoLayerIsMade
        // depends on this: a maker left by an earlier case would give it a layer.
        for (int kind : kKinds)
            HViewCursorManager::registerKind(kind, nullptr);
        // The export case likewise starts by expecting that no maker is set.
        FrameRangeExport::setMaker(FrameRangeExport::Maker());
        AScanViewTest::TearDown();
    }

    static void registerKinds()
    {
        // The maker runs long after this loop, so it holds the kind by value; a reference to the
        // loop variable would dangle. The final nullptr means that these cursors keep no journal.
        for (int kind : kKinds)
            HViewCursorManager::registerKind(kind, [kind](HView *on, int layerId, const AxisPair &axes) {
                return new TestCursor(on, layerId, axes, kind, true, false, nullptr);
            });
    }

    // The scan setting that lets the layer of the kind exist.
    hmi::param::Leaf *settingOf(int kind) const
    {
        // Callers already hold a ParamLocker when they come here, so the lockers nest. The
        // returned leaf is used after this one is gone, under the caller's.
        hmi::param::ParamLocker locker;
        KindTaggedNode *element = scan();
        switch (kind) {
        case HViewAlpha::dacLayerKind:
            return dynamic_cast<ScanConfigMemberAlpha *>(element->child(QStringLiteral("dacParams")))->mainFlag();
        case HViewAlpha::dgsLayerKind:
            return dynamic_cast<ProcessingConfigGroup *>(element->child(QStringLiteral("dgsParams")))->mainFlag();
        // Any kind other than the DAC and DGS layers ends up here, so only the three curve kinds
        // may be passed in.
        default:
            return dynamic_cast<ScanMemberGroup *>(element->child(QStringLiteral("tcgGroup")))->showPeaks();
        }
    }
    hmi::param::Param *optionOf(const char *key) const
    {
        // Nests inside the caller's locker, as in settingOf(). The view must exist already,
        // because its own parameters are searched.
        hmi::param::ParamLocker locker;
        return view->viewParams()->options()->child(QLatin1String(key));
    }
};

// The range-for loops bind a reference to the array, which before C++17 needs this definition
// outside the class.
constexpr int AScanOptionsTest::kKinds[];

TEST_F(AScanOptionsTest, aCurveLayerExistsWhileItsOptionIsOnAndItsScanSettingAllowsIt)
{
    registerKinds();
    makeView();
    const struct
    {
        int kind;
        const char *option;
    } curves[] = {{HViewAlpha::dacLayerKind, dataviewoptionkeys::dacShow},
                  {HViewAlpha::dgsLayerKind, dataviewoptionkeys::dgsShow},
                  {HViewAlpha::tcgLayerKind, dataviewoptionkeys::tcgShow}};
    // Ending on and off, so that a layer must go as well as come.
    const bool combinations[][2] = {{true, true}, {true, false}, {false, true}, {true, true}, {false, false}};
    // For each curve the layer has to come, go, stay away, come again and go: only the first and
    // fourth pairs have both values on.
    for (const auto &curve : curves) {
        for (const auto &combination : combinations) {
            const bool shown = combination[0];
            const bool available = combination[1];
            {
                // Both values change within one scope that ends before the refresh, so the refresh
                // meets the finished pair.
                hmi::param::ParamLocker locker;
                optionOf(curve.option)->setValueFromVariant(shown);
                settingOf(curve.kind)->setValueFromVariant(available);
            }
            view->refreshAScanDisplaySettings();
            SCOPED_TRACE(testing::Message()
                         << "kind " << curve.kind << " shown " << shown << " available " << available);
            EXPECT_EQ(view->cursorManager().hasCursorOfKind(curve.kind), shown && available);
            hmi::param::ParamLocker locker;
            // The flag follows the scan's setting alone. For shown = false and available = true
            // there is no layer, yet the option stays active.
            EXPECT_EQ(optionOf(curve.option)->isActiveFlag(), available);
        }
    }
    // The sector scan has no interface synchronisation.
    view->refreshAScanDisplaySettings();
    // A maker for this kind is registered, so the missing layer is due to the scan and not to a
    // missing cursor class.
    EXPECT_FALSE(view->cursorManager().hasCursorOfKind(HViewAlpha::interfaceGateLayerKind));
    EXPECT_EQ(view->interfaceSampleIndex(), 0);
    hmi::param::ParamLocker locker;
    EXPECT_FALSE(optionOf(dataviewoptionkeys::iftCulling)->isActiveFlag());
}

TEST_F(AScanOptionsTest, theInterfaceGateExistsWhileTheScanSynchronisesAndTheViewDoesNotCull)
{
    registerKinds();
    // The gate notes what the manager asks of it.
    QStringList journal;
    // Replaces the maker that registerKinds() has just set for this kind. It has to happen before
    // addDefaultCursor(), or the gate would be made without the journal.
    HViewCursorManager::registerKind(HView::gateCursorKind, [&journal](HView *on, int layerId, const AxisPair &axes) {
        return new TestCursor(on, layerId, axes, HView::gateCursorKind, true, false, &journal);
    });
    makeView();
    // The id is part of the journal entry looked for below, "deselect " followed by the id.
    const QString gate = view->addDefaultCursor();
    ASSERT_FALSE(gate.isEmpty());
    hmi::param::Leaf *active = nullptr;
    {
        hmi::param::ParamLocker locker;
        active = scan()->scanParameters()->iftActive();
    }
    struct Case
    {
        bool active;
        bool culling;
        // What the refresh leaves: the interface gate, the culling option
        // offered, and whether the cursors were deselected.
        bool layer;
        bool cullingEnabled;
        bool deselected;
    };
    // The layer is expected for active without culling, the culling option follows active alone,
    // and a deselection goes with every case that has no layer. The third case leaves culling on
    // while the scan does not synchronise: the option keeps its value but is not offered.
    const Case cases[] = {
        {true, false, true, true, false}, {true, true, false, true, true},    {false, true, false, false, true},
        {true, false, true, true, false}, {false, false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "iftActive " << c.active << ", iftCulling " << c.culling);
        {
            // The scan's switch is set while the file is not analysed.
            hmi::param::ParamLocker locker;
            // The state has to be stopped before the switch is written, and analysis mode is
            // entered again once the locker is released.
            file->configRoot()->analysisState()->setValue(StoppedAnalysisState);
            active->setValueFromVariant(c.active);
            optionOf(dataviewoptionkeys::iftCulling)->setValueFromVariant(c.culling);
        }
        ASSERT_TRUE(enterAnalysisMode());
        {
            hmi::param::ParamLocker locker;
            // Had the switch been refused, the checks below would judge a different combination
            // from the one in the table.
            ASSERT_EQ(active->variantValue().toBool(), c.active) << "the scan takes the switch";
        }
        // Drops what earlier cases and the change of mode noted, so that a deselection found below
        // comes from this refresh.
        journal.clear();
        view->refreshAScanDisplaySettings();
        EXPECT_EQ(view->cursorManager().hasCursorOfKind(HViewAlpha::interfaceGateLayerKind), c.layer);
        // QStringList::contains compares whole entries, so the deselection of another cursor does
        // not count.
        EXPECT_EQ(journal.contains(QStringLiteral("deselect ") + gate), c.deselected)
            << journal.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(view->cursorManager().hasCursorOfKind(HView::gateCursorKind)) << "the gate stays";
        if (!c.active) {
            EXPECT_EQ(view->interfaceSampleIndex(), 0);
        }
        hmi::param::ParamLocker locker;
        EXPECT_EQ(optionOf(dataviewoptionkeys::iftCulling)->isActiveFlag(), c.cullingEnabled);
    }
}

TEST_F(AScanOptionsTest, theViewFollowsItsOptionAndTheScansSettingFromTheEventLoop)
{
    registerKinds();
    makeView();
    // The wanted state alternates between present and absent, so no step can pass on what the step
    // before it left behind.
    const struct
    {
        bool shown, available;
    } steps[] = {{true, true}, {true, false}, {true, true}, {false, true}};
    for (const auto &step : steps) {
        {
            hmi::param::ParamLocker locker;
            optionOf(dataviewoptionkeys::dgsShow)->setValueFromVariant(step.shown);
            settingOf(HViewAlpha::dgsLayerKind)->setValueFromVariant(step.available);
        }
        const bool wanted = step.shown && step.available;
        // No refresh is called here. The locker's scope has ended, and the change must reach the
        // view while waitUntil runs.
        EXPECT_TRUE(waitUntil([this, wanted] {
            return view->cursorManager().hasCursorOfKind(HViewAlpha::dgsLayerKind) == wanted;
        })) << step.shown
            << step.available;
    }
}

TEST_F(AScanOptionsTest, withoutTheLayersCursorClassesNoLayerIsMade)
{
    // registerKinds() is left out on purpose. Option and setting are both on below, the pair that
    // otherwise makes a layer, so the missing class is the sole obstacle.
    makeView();
    {
        hmi::param::ParamLocker locker;
        optionOf(dataviewoptionkeys::dacShow)->setValueFromVariant(true);
        settingOf(HViewAlpha::dacLayerKind)->setValueFromVariant(true);
    }
    view->refreshAScanDisplaySettings();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("no cursor class makes it")));
    EXPECT_FALSE(view->cursorManager().hasCursorOfKind(HViewAlpha::dacLayerKind));
    EXPECT_EQ(view->cursorManager().count(), 0);
}

TEST_F(AScanOptionsTest, theDefaultCursorIsAGateAndTheHitListNamesTheThreeBoxKinds)
{
    registerKinds();
    makeView();
    const QString id = view->addDefaultCursor();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(view->cursorManager().hasCursorOfKind(HView::gateCursorKind));

    const QString source = view->dataSourcePath();
    ASSERT_FALSE(source.isEmpty());
    const QList<DataDimension> hits = view->dataDimensions();
    // Stops the case here if the size differs, since the loop below indexes three entries.
    ASSERT_EQ(hits.size(), 3);
    const int kinds[] = {3, 6, 7};
    for (int i = 0; i < 3; ++i) {
        DataDimension expected;
        expected.shown = false;
        expected.axisKind = kinds[i];
        expected.fileKey = fileKey;
        expected.dataSourcePath = source;
        // The order counts, and whole entries are compared, so members not set above must match
        // their defaults too.
        EXPECT_EQ(hits.at(i), expected) << i;
    }
}

// The exporter's layer as the tests stand in for it: an exporter that
// writes the request it was made for.
class RequestWriter : public FileExportWidget
{
public:
    // Keeps a copy, because the maker only receives a reference to the request.
    explicit RequestWriter(const FrameRangeExport &request)
        : m_request(request)
    {
    }

protected:
    void writeTo(QFile *file) override
    {
        FileExportWidget::writeTo(file);
        // Each arg() fills the lowest marker left. The object name comes last, so a percent sign
        // in it cannot be taken for a marker.
        file->write(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                        .arg(m_request.groupIndex)
                        .arg(m_request.firstFrame)
                        .arg(m_request.endFrame)
                        .arg(m_request.firstBeam)
                        .arg(m_request.endBeam)
                        .arg(m_request.scanOption)
                        .arg(m_request.scanKey)
                        .arg(m_request.output ? m_request.output->objectName() : QStringLiteral("-"))
                        .toUtf8());
    }

private:
    FrameRangeExport m_request;
};

TEST_F(AScanOptionsTest, theExportAsksForTheShownFrameAndBeamAndWithoutAnExporterWritesNothing)
{
    makeView();
    showFrame(kFramesPerLine + 6, 3);
    const QString path = pathOf(QStringLiteral("ascan.csv"));
    // This part must run before setMaker() below: with no maker the export fails, logs the path
    // and leaves no file.
    EXPECT_FALSE(view->exportToCsv(path));
    EXPECT_TRUE(tookLoggedError(path));
    EXPECT_FALSE(QFile::exists(path));

    FrameRangeExport::setMaker(
        [](const FrameRangeExport &request) { return std::unique_ptr<FileExportWidget>(new RequestWriter(request)); });
    QObject output;
    output.setObjectName(QStringLiteral("out"));
    const int frame = kFramesPerLine + 6;
    const struct
    {
        QObject *output;
        // Both ranges are half-open: one frame is written as frame and frame + 1, and beam 3 as 3
        // and 4. The sixth field is 0 without an output object and 1 with one.
        QString written;
    } cases[] = {
        {nullptr, QStringLiteral("0 %1 %2 3 4 0 %3 -").arg(frame).arg(frame + 1).arg(scanKey)},
        {&output, QStringLiteral("0 %1 %2 3 4 1 %3 out").arg(frame).arg(frame + 1).arg(scanKey)},
    };
    for (const auto &c : cases) {
        // The first case leaves the argument out, which covers its default. The second writes to
        // the same path, and the comparison of the whole content shows that it replaced the first.
        ASSERT_TRUE(c.output ? view->exportToCsv(path, c.output) : view->exportToCsv(path));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(written.readAll()).trimmed(), c.written);
    }
}

} // namespace
