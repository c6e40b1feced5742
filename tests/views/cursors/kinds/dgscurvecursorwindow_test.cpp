// The DGS curve on the data file's A-scan in a real window: computed from
// the scan's DGS settings when the cursor comes, and drawn through its
// nodes where their sample indexes and amplitudes put them.
#include "views/cursors/kinds/dgscurvecursor.h"

#include "../../types/ascanviewfixture.h"
#include "../../waitforrendering.h"
#include "viewwidgetwindow.h"

#include "views/cursors/hviewcursormanager.h"

#include "document/filenode.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/preferencesbase.h"
#include "config/probe/probelist.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/dgscurve.h"
#include "config/processing/processingresult.h"
#include "config/scan/processingconfiggroup.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramsys.h"
#include "param/enums/interfacepalette.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/valueleaf.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <cmath>

namespace dgscurvecursorwindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

constexpr double kReferenceGain = 20.0;

// Makes the settings first and the window last, so the view starts with the DGS on, the chosen
// reference gain and the light palette. The test then looks for the curve's colour in a picture of
// that window.
class DgsCurveWindowFixture : public AScanViewTest
{
protected:
    void SetUp() override
    {
        AScanViewTest::SetUp();
        DgsCurveCursor::registerKind();
        // A fatal failure here or in makeViewOnScreen() ends the setup, and the test body is then
        // not run.
        ASSERT_TRUE(enterAnalysisMode());
        {
            ParamLocker locker;
            ConfigRoot *config = file->configRoot();
            hmi::param::Param *probe = config->probes()->childAt(0);
            probe->child(QStringLiteral("frequency"))->setValueFromVariant(5.0e6);
            probe->child(QStringLiteral("nearField"))->setValueFromVariant(10.0);
            auto *dgs = dynamic_cast<ProcessingConfigGroup *>(scan()->child(QStringLiteral("dgsParams")));
            dgs->mainFlag()->setValue(true);
            // A reference gain that puts the curve's gain within the scan's.
            dgs->ratio()->setValue(kReferenceGain);
            // The main curve alone, in the light palette's white.
            dgs->subCurveCount()->setValue(0);
            auto *prefs =
                dynamic_cast<PreferencesBase *>(hmi::param::ParamSys::rootNode()->child(QStringLiteral("prefs")));
            // Returns from SetUp() while the lock is held; the locker's destructor releases it on
            // the way out.
            ASSERT_TRUE(prefs);
            prefs->uiPalette()->setVariant(int(LightInterfacePalette));
        }
        ASSERT_TRUE(makeViewOnScreen(onScreen));
    }

    void TearDown() override
    {
        // The window is let go before the cursor kind is unregistered and the base fixture takes
        // down what the view stands on.
        onScreen.release();
        HViewCursorManager::registerKind(DgsCurveLayerKind, nullptr);
        AScanViewTest::TearDown();
    }

    ViewWidgetWindow onScreen;
};

using DgsCurveWindowTest = RealWindows::Fixture<DgsCurveWindowFixture>;

TEST_F(DgsCurveWindowTest, theCurveOfTheSettingsIsDrawnThroughItsNodes)
{
    {
        // The curve is computed where the file holds no recorded data.
        ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(false);
    }
    // With its option on, the A-scan makes the curve's cursor itself.
    {
        ParamLocker locker;
        dynamic_cast<hmi::param::Leaf *>(
            view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::dgsShow)))
            ->setVariant(true);
    }
    HViewCursorManager &cursors = view->cursorManager();
    DgsCurveCursor *cursor = nullptr;
    // Turning on the option does not give the cursor at once, so events are processed and the list
    // is searched again until one turns up or the wait ends.
    const bool made = waitUntil([&] {
        QCoreApplication::processEvents();
        for (int i = 0; i < cursors.count(); ++i) {
            if (auto *found = dynamic_cast<DgsCurveCursor *>(cursors.cursorAt(i)))
                cursor = found;
        }
        return cursor != nullptr;
    });
    ASSERT_TRUE(made) << "the A-scan of a scan with its DGS on shows its DGS curve";
    // The curve is computed by the time it is drawn.
    const bool drawn = waitUntil([&] {
        // Asks for a new rendering at each try. The lock is taken only after the wait for it has
        // ended, so this thread does not hold the parameters while it waits.
        view->redraw();
        QCoreApplication::processEvents();
        if (!waitForRendering(*view))
            return false;
        ParamLocker locker;
        const QSharedPointer<ProcessingResult> result = cursor->processingNode()->result(int(cursor->sourceIndex()));
        // The result may still be null or its curve short while the computation is under way; both
        // count as not ready and lead to another try.
        return result && result->curve()->pointCount() > 2;
    });
    ASSERT_TRUE(drawn);
    // The last rendering of the loop may have begun before the curve had its points, so one more
    // is made before the picture is taken.
    view->redraw();
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitForRendering(*view));
    const QImage image = onScreen.picture();
    // Kept before the checks, so that a failing run leaves its picture too.
    Screenshots::keep(image, Screenshots::currentTestName());
    const QRgb white = QColor(Qt::white).rgb();
    ParamLocker locker;
    ASSERT_TRUE(cursor->isEditable());
    const QSharedPointer<ProcessingResult> result = cursor->processingNode()->result(int(cursor->sourceIndex()));
    ASSERT_TRUE(result) << "beam " << cursor->sourceIndex();
    auto *curve = dynamic_cast<DgsCurve *>(result->curve().data());
    ASSERT_TRUE(curve);
    // Turns a node's value in percent into a sample level, the unit samplePixel() takes. The
    // product is cut towards zero, so 12.9 and 12.1 both give level 12.
    const double scale = double(view->dataMapping().levelFullScale) * SubCurveCursor::unitScale;
    int checked = 0;
    for (const CurvePoint &node : curve->points()) {
        // Leaves out nodes on the first and last sample or beyond them, where the line ends or
        // meets the edge of the view.
        if (node.sampleIndex < 1 || node.sampleIndex >= kSamples - 1)
            continue;
        const QPoint pixel = view->samplePixel(node.sampleIndex, int(std::trunc(node.value * scale)));
        // A node can lie above the amplitudes the view shows; it has no pixel to look at and is
        // not counted.
        if (!image.rect().contains(pixel))
            continue;
        ++checked;
        bool drawn = false;
        // Accepts the line one row above or below the computed pixel, as rounding may shift it by
        // one, but asks for it in the node's own column.
        for (int dy = -1; dy <= 1; ++dy)
            drawn = drawn || image.pixel(pixel + QPoint(0, dy)) == white;
        EXPECT_TRUE(drawn) << "the node at sample " << node.sampleIndex << ", " << node.value << " % at " << pixel.x()
                           << " " << pixel.y();
    }
    // Without this the test would pass with every node skipped and nothing compared.
    EXPECT_GE(checked, 3) << "the curve has nodes on the view";
}

} // namespace dgscurvecursorwindowtest
