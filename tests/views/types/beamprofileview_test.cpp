// The beam cross-section view with profile lines on the line buffer, on the
// view tests' data file: the picture of the frame under the data source
// against the file's samples, the current profile line at each beam's peak,
// showBScan switching the image, the reference cursor's relative range, the
// beam axis by layout, the option defaults, and the cursor moves that ask
// for a new rendering.
#include "beamsectionviewfixture.h"
#include "depthamplitudeoption.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/framework/axis.h"
#include "views/types/hviewdelta.h"

#include "param/core/paramref.h"
#include "param/values/boolleaf.h"

#include "common/loggederrors.h"

namespace {

using namespace viewdatafile;

// Brings the protected decoder and frame-selection methods of HViewDelta into public reach, so
// that the shared beam-section fixture can run its checks on this view type. The tests set options
// or move a cursor, let the view apply the change, and then compare the picture, the axes, the
// decoder or the render-request flag with what the data file implies. Parameter nodes are read and
// written under a ParamLocker held in a short scope.
class ExposedBeamProfileView : public HViewDelta
{
public:
    using HViewDelta::fillFrameDecoder;
    using HViewDelta::fillFrameSelection;
    using HViewDelta::HViewDelta;
};

class BeamProfileViewTest : public BeamSectionViewFixture<ExposedBeamProfileView>
{
protected:
    // Reads the flag under the parameter lock and leaves it as it is, so a test has to lower it
    // beforehand for a true result to mean a new request.
    bool renderRequested() const
    {
        hmi::param::ParamLocker locker;
        return view->changeFlag(HView::renderRequestFlag)->variantValue().toBool();
    }
};

TEST_F(BeamProfileViewTest, theImageShowsEachBeamAsAColumnOfItsSamplesOrAsARowDownTheView)
{
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        makeView(mode);
        setLines(QLatin1String(HViewBravo::lineOffText));
        // The slot makes the view take up the line options just set. With the lines off, each
        // pixel can be compared with a sample colour.
        view->slotShowBScanChanged();
        // A frame of the second scan line, so a key that ignored the line's stride would give 6
        // instead of kFramesPerLine + 6.
        const int frame = kFramesPerLine + 6;
        showFrame(frame);
        FrameSelection selection;
        view->fillFrameSelection(selection);
        EXPECT_EQ(selection.keys, QVector<quint32>({quint32(frame)}));
        render();
        const QImage image = canvasImage();
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        EXPECT_EQ(misdrawnPixels(image, mode, frame), 0);
        view.reset();
    }
}

TEST_F(BeamProfileViewTest, showBScanSwitchesBetweenTheImageAndTheLinesAlone)
{
    const int frame = 9;
    // A fatal failure inside the helper returns only from the helper; the wrapper ends this test
    // too.
    ASSERT_NO_FATAL_FAILURE(renderRedLineAlone(frame));
    EXPECT_FALSE(view->showsBScan());
    EXPECT_TRUE(lineShown(kRed));
    EXPECT_EQ(strayPixels(kRed, false, frame), 0) << "nothing but the line on the cleared picture";

    // On first, then off again: the second pass shows that the image drawn in the first is cleared
    // from under the line.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        switchImage(on);
        EXPECT_EQ(view->showsBScan(), on);
        EXPECT_TRUE(lineShown(kRed));
        EXPECT_EQ(strayPixels(kRed, on, frame), 0);
    }
}

TEST_F(BeamProfileViewTest, theReferenceCursorMakesTheSampleRangeRelativeUntilItIsRemoved)
{
    checkSampleRangeRelativeWhileReferenced();
}

TEST_F(BeamProfileViewTest, theBeamAxisSpansTheBeamsAcrossOrDownByTheLayout)
{
    makeView();
    struct Case
    {
        const char *what;
        int mode;
        qint32 sourceKind;
        int beamAxis;
    };
    // Source kind 0 gives axis kind 6 and source kind 1 gives axis kind 8. The range is 0 to
    // kBeams for both, in contrast to view type 3, whose numbered axis starts at 1.
    const Case cases[] = {
        {"positions across", 0, 0, 6}, {"numbers across", 0, 1, 8}, {"numbers across mirrored", 1, 1, 8},
        {"positions down", 2, 0, 6},   {"numbers down", 3, 1, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const BeamAxes axes = beamAxesIn(c.mode, c.sourceKind);
        EXPECT_EQ(axes.beamKind, c.beamAxis);
        EXPECT_EQ(axes.depthKind, 2) << "the metal path as depth";
        EXPECT_EQ(axes.start, 0.0f);
        EXPECT_EQ(axes.end, float(kBeams));
    }
    // Special layouts keep the ranges they are given.
    view->applyLayoutMode(4, true);
    // The layouts above gave 0 and kBeams, so -1 left in both variables shows that neither range
    // call wrote to them.
    float start = -1.0f;
    float end = -1.0f;
    view->rangeOfSide1(start, end);
    view->rangeOfSide2(start, end);
    EXPECT_EQ(start, -1.0f);
    EXPECT_EQ(end, -1.0f);
}

TEST_F(BeamProfileViewTest, theOptionDefaultsTurnInterfaceCullingOn)
{
    ASSERT_TRUE(enterAnalysisMode());
    EXPECT_TRUE(cullingAfterConstruction());
}

TEST_F(BeamProfileViewTest, movingTheDataSourceAlongTheFocalLawOrSecondXAsksForARendering)
{
    makeView();
    for (const int kind : {3, 7}) {
        SCOPED_TRACE(kind);
        // Delivers updates still queued from the setup or the previous pass first; arriving after
        // the flag is lowered, they could raise it without the cursor having moved.
        QCoreApplication::processEvents();
        {
            hmi::param::ParamLocker locker;
            static_cast<hmi::param::BoolLeaf *>(view->changeFlag(HView::renderRequestFlag))->setValue(false);
        }
        CursorMeasurements *point = sourcePoint();
        {
            hmi::param::ParamLocker locker;
            const Axis axis{TenWayChoice(kind)};
            // The axis must have a node to watch on this point, or moving along it would prove
            // nothing.
            ASSERT_NE(axis.watchNode(*point), nullptr);
            // A step of 1.0 from the current value makes this a real change.
            axis.setValue(*point, axis.value(*point) + 1.0);
        }
        EXPECT_TRUE(renderRequested());
    }
}

} // namespace

namespace {

TEST_F(BeamProfileViewTest, theDecoderCarriesTheMasterTheReferenceAndTheDepthFlag)
{
    // Registration is shared by the whole process and has to precede addCartesianCursor; the
    // test's last line takes it back once the view is gone.
    CartesianCursor::registerCreator();
    makeView();
    const QString reference = view->addCartesianCursor(-1);
    ASSERT_FALSE(reference.isEmpty());
    hmi::param::Param *master = nullptr;
    hmi::param::Param *referenceLayer = nullptr;
    {
        hmi::param::ParamLocker locker;
        master = view->dataSourceNode();
        view->viewParams()->referenceCursor()->setTargetName(reference);
        referenceLayer = referencedNodeOrNull(*view->viewParams()->referenceCursor());
    }
    ASSERT_NE(referenceLayer, nullptr);
    setDepthAmplitude(view->viewParams(), true);
    const FrameDecoder decoder = decoderSettings();
    // last() needs a non-empty chain, hence the fatal check before each use. Chain B ends in the
    // data source's layer, chain A in the reference cursor's.
    ASSERT_FALSE(decoder.gateChainB.isEmpty());
    EXPECT_EQ(decoder.gateChainB.last().layer, master);
    ASSERT_FALSE(decoder.gateChainA.isEmpty());
    EXPECT_EQ(decoder.gateChainA.last().layer, referenceLayer);
    EXPECT_TRUE(decoder.fillSpanWithLevel);
    view.reset();
    HViewCursorManager::registerKind(CartesianCursor::kind, nullptr);
}

} // namespace
