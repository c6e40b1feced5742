// The DAC curve on the data file's A-scan in a real window: a node taken
// with the Insert key from the echo of beam 2 in the gate, drawn in its
// square where the file's peak sample and level put it, and taken off with
// the Delete key.
#include "views/cursors/kinds/daccurvecursor.h"

#include "../../types/ascanviewfixture.h"
#include "../../waitforrendering.h"
#include "viewwidgetwindow.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/preferencesbase.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/fittedcurve.h"
#include "config/processing/processingresult.h"
#include "config/scantypes/scanconfigmemberalpha.h"

#include "param/core/paramsys.h"
#include "param/enums/interfacepalette.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/valueleaf.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QKeyEvent>

#include <cmath>

namespace daccurvecursorwindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

class DacCurveWindowFixture : public AScanViewTest
{
protected:
    void SetUp() override
    {
        AScanViewTest::SetUp();
        GateCursor::registerKind();
        DacCurveCursor::registerKind();
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = handleSize;
        ASSERT_TRUE(enterAnalysisMode());
        {
            ParamLocker locker;
            auto *dac = dynamic_cast<ScanConfigMemberAlpha *>(scan()->child(QStringLiteral("dacParams")));
            dac->mainFlag()->setValue(true);
            // The main curve alone, in the light palette's white.
            dac->subCurveCount()->setValue(0);
            auto *prefs =
                dynamic_cast<PreferencesBase *>(hmi::param::ParamSys::rootNode()->child(QStringLiteral("prefs")));
            ASSERT_TRUE(prefs);
            prefs->uiPalette()->setVariant(int(LightInterfacePalette));
        }
        ASSERT_TRUE(makeViewOnScreen(onScreen));
    }

    void TearDown() override
    {
        onScreen.release();
        viewAppearance().targetPixelSize = savedHandleSize;
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        HViewCursorManager::registerKind(DacCurveLayerKind, nullptr);
        AScanViewTest::TearDown();
    }

    static constexpr int handleSize = 4;
    ViewWidgetWindow onScreen;
    int savedHandleSize = 0;
};

using DacCurveWindowTest = RealWindows::Fixture<DacCurveWindowFixture>;

TEST_F(DacCurveWindowTest, aNodeTakenFromTheGatesEchoIsDrawnAtTheFilesPeak)
{
    HViewCursorManager &cursors = view->cursorManager();
    auto *gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(view->addGateCursor(-1))));
    ASSERT_TRUE(gate);
    auto &layer = *dynamic_cast<TwoPointCursorProperties *>(gate->layer());
    {
        ParamLocker locker;
        layer.point(0)->sampleIndex()->setValue(20);
        layer.point(1)->sampleIndex()->setValue(40);
        layer.point(0)->amplitude()->setValue(10.0);
    }
    QString dacId;
    for (int i = 0; i < cursors.count(); ++i) {
        if (cursors.cursorAt(i)->kind() == DacCurveLayerKind)
            dacId = cursors.cursorAt(i)->id();
    }
    if (dacId.isEmpty())
        dacId = cursors.addCursor(DacCurveLayerKind, -1);
    auto *dac = dynamic_cast<DacCurveCursor *>(cursors.cursorAt(cursors.indexOfCursor(dacId)));
    ASSERT_TRUE(dac) << "the A-scan of a scan with its DAC on has its DAC curve";
    const int beam = 2;
    const int frames[] = {3};
    for (int frame : frames) {
        showFrame(frame, beam);
        const bool echoRead = waitUntil([&] {
            QCoreApplication::processEvents();
            ParamLocker locker;
            return layer.peakFound()->value() && layer.currentPeak()->sampleIndex()->value() == peakSample(beam, frame);
        });
        ASSERT_TRUE(echoRead) << "frame " << frame;
        cursors.selectCursorAt(cursors.indexOfCursor(dacId));
        QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
        QCoreApplication::sendEvent(onScreen.widget, &insert);
    }
    view->redraw();
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitForRendering(*view));
    const QImage image = onScreen.picture();
    Screenshots::keep(image, Screenshots::currentTestName());
    const QRgb white = QColor(Qt::white).rgb();
    ParamLocker locker;
    auto *curve = dynamic_cast<FittedCurve *>(dac->processingNode()->result(beam)->curve().data());
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->points().size(), 1);
    for (int frame : frames) {
        const int sample = peakSample(beam, frame);
        // A node of the echo's own amplitude stands on the trace's peak.
        const QPoint node = view->samplePixel(sample, peakLevel(beam));
        // The selected single node in its square: its top edge, above the
        // trace's peak.
        for (const QPoint &edge : {node + QPoint(-2, -handleSize), node + QPoint(2, -handleSize)})
            EXPECT_EQ(image.pixel(edge), white)
                << "the node of frame " << frame << " at " << edge.x() << " " << edge.y();
        EXPECT_NE(image.pixel(node + QPoint(0, -3 * handleSize)), white) << "nothing above the square";
    }

    // Delete takes the selected node off a curve that may be edited, and
    // the cursor stays.
    view->fileNode()->configRoot()->acquisitionDataFlag()->setValue(false);
    dac->setSelectedNode(0);
    QKeyEvent remove(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(onScreen.widget, &remove);
    // The edit replaces the beam's result, and the curve read above with it:
    // the beam keeps no result, or one whose curve has no node.
    const QSharedPointer<ProcessingResult> after = dac->processingNode()->result(beam);
    const auto *left = after ? dynamic_cast<const FittedCurve *>(after->curve().data()) : nullptr;
    EXPECT_TRUE(!after || (left && left->points().isEmpty()));
    EXPECT_GE(cursors.indexOfCursor(dacId), 0);
}

} // namespace daccurvecursorwindowtest
