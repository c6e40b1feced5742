// The view factory makes the echo curve from a pane's record in a real
// top-level window: a grab of its widget shows the curve through every
// law's peak of the frame under its data source, at the law's column and
// the row of its peak's level, in the curve colour.
#include "forgetfactoryregistrations.h"
#include "framedview.h"

#include "views/viewdatafile.h"
#include "views/waitforrendering.h"

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "param/enums/viewtype.h"

#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/hovercursor.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/viewappearance.h"
#include "views/types/hviewwhiskey.h"
#include "views/types/lawgraphsteps.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/extendedscan/calibrationgate.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/extendedscan/gatebeamcount.h"
#include "config/extendedscan/gatefirstbeam.h"
#include "config/extendedscan/gaterequestedvalue.h"
#include "config/scan/kindtaggednode.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QColor>
#include <QImage>
#include <QWidget>

namespace echocurvewindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

constexpr int noDisplayMode = 0;

class EchoCurveFrameTest : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        registerBuiltViewType(FocalLawGraphViewType);
        DataPositionCursor::registerKind();
        HoverCursor::registerKind();
        ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(noDisplayMode));
        // A depth band over every law from just below the start path to
        // just above the stop path: every peak lies in it.
        auto *config = dynamic_cast<ExtendedScanConfig *>(scan()->scanParameters());
        ASSERT_NE(config, nullptr);
        const double top = config->startPathLeaf()->variantValue().toDouble();
        const double bottom = config->stopPathLeaf()->variantValue().toDouble();
        config->sensitivityGateMode()->setValue(ThreeWayChoiceR(0));
        const CalibrationGate &gate = config->sensitivityGate();
        gate.firstBeam->setValueFromVariant(0);
        gate.beamCount->setValueFromVariant(kBeams);
        gate.start->setValue(top + 0.5);
        gate.range->setValue(bottom - top - 1.0);
    }

    void TearDown() override
    {
        forgetFactoryRegistrations();
        ViewDataFileTest::TearDown();
    }
};

using EchoCurveFrameWindowTest = RealWindows::Fixture<EchoCurveFrameTest>;

TEST_F(EchoCurveFrameWindowTest, theGrabShowsEachLawsPeakAtItsLevel)
{
    QWidget window;
    HViewFrame *frame = addViewFrame(window, fileKey, HViewWhiskey::typeId);
    auto *view = dynamic_cast<HViewWhiskey *>(frame->view());
    ASSERT_NE(view, nullptr) << "the factory makes the echo curve for its id";
    const int shownFrame = kFramesPerLine + 4;
    ASSERT_NO_FATAL_FAILURE(showFrameOf(window, view, file, shownFrame));
    ASSERT_TRUE(waitUntil([view] {
        QCoreApplication::processEvents();
        return view->valueOfLaw(kBeams - 1) == quint16(peakLevel(kBeams - 1));
    })) << "the view takes the frame's peaks";
    ASSERT_TRUE(waitForFirstRendering(*view));

    const QRgb curve = QColor(QRgb(viewAppearance().aScanLineColor)).rgb();
    HViewWidget *widget = frame->viewWidget();
    QImage grab;
    QString where;
    const bool matches = waitUntil([&] {
        QCoreApplication::processEvents();
        grab = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (grab.size() != view->pixelSize() || grab.width() < 2 || grab.height() < 2)
            return false;
        // Laws across the width, levels 0 to the highest up the height.
        const float perLaw = float(grab.width() - 1) / float(kBeams - 1);
        const float perLevel = float(grab.height() - 1) / float(ViewGeometry::fullScaleLevel);
        // The first and last laws lie under the grid's border.
        for (int law = 1; law < kBeams - 1; ++law) {
            const int level = peakLevel(law) >> lawgraphsteps::levelShift;
            const int x = int(float(law) * perLaw);
            const int y = int(float(ViewGeometry::fullScaleLevel - level - 1) * perLevel);
            if (grab.pixel(x, y) != curve) {
                where = QStringLiteral("law %1 at %2, %3: %4").arg(law).arg(x).arg(y).arg(grab.pixel(x, y), 0, 16);
                return false;
            }
        }
        return true;
    });
    Screenshots::keep(grab, Screenshots::currentTestName());
    EXPECT_TRUE(matches) << qPrintable(where);
    delete frame;
}

} // namespace echocurvewindowtest
