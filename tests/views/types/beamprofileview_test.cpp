// The beam cross-section view with profile lines on the line buffer, on the
// view tests' data file: the picture of the frame under the data source
// against the file's samples, the current profile line at each beam's peak,
// showBScan switching the image, the reference cursor's relative range, the
// beam axis by layout, the option defaults, and the cursor moves that ask
// for a new rendering.
#include "../viewdatafile.h"
#include "../waitforrendering.h"
#include "depthamplitudeoption.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/framework/axis.h"
#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/framework/linebuffer.h"
#include "views/framework/renderstate.h"
#include "views/types/hviewbravo.h"
#include "views/types/hviewdelta.h"

#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/referenceleaf.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/values/boolleaf.h"

#include "common/loggederrors.h"
#include "common/waituntil.h"

#include <QCoreApplication>
#include <QImage>

#include <atomic>
#include <memory>
#include <mutex>

namespace {

using namespace viewdatafile;
namespace keys = dataviewoptionkeys;

class ExposedBeamProfileView : public HViewDelta
{
public:
    using HViewDelta::fillFrameDecoder;
    using HViewDelta::fillFrameSelection;
    using HViewDelta::HViewDelta;
};

class BeamProfileViewTest : public ViewDataFileTest
{
protected:
    static constexpr int kWidth = 20 * kBeams;
    static constexpr int kHeight = 2 * kSamples;

    void TearDown() override
    {
        view.reset();
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    void makeView(int layoutMode = 0)
    {
        ASSERT_TRUE(enterAnalysisMode());
        view.reset(new ExposedBeamProfileView(fileKey, scanKey));
        view->readFileMode();
        view->postConstruct();
        view->applyLayoutMode(quint32(layoutMode), true);
        // Without a widget the view draws on a canvas of its own.
        view->geometry().canvas = new DrawingCanvas(view.get(), kWidth, kHeight);
        view->resize(kWidth, kHeight, nullptr);
    }

    void setOption(const char *key, const QVariant &value)
    {
        hmi::param::ParamLocker locker;
        static_cast<hmi::param::Leaf *>(view->viewParams()->options()->child(QLatin1String(key)))->setVariant(value);
    }

    void setLines(const QString &current)
    {
        const QString off = QLatin1String(HViewBravo::lineOffText);
        setOption(keys::curLineColor, current);
        setOption(keys::minLineColor, off);
        setOption(keys::maxLineColor, off);
        setOption(keys::avgLineColor, off);
    }

    CursorMeasurements *sourcePoint() const
    {
        hmi::param::ParamLocker locker;
        return static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
    }

    void showFrame(int frame)
    {
        CursorMeasurements *point = sourcePoint();
        hmi::param::ParamLocker locker;
        point->setPosition(lineOf(frame) * kAxisStep, scanStepOf(frame) * kAxisStep);
    }

    void waitForThread()
    {
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(view->renderThread(), [done] { *done = true; });
        ASSERT_TRUE(waitUntil([done] { return done->load(); }));
        QCoreApplication::processEvents();
    }

    void render()
    {
        QCoreApplication::processEvents();
        view->resizeContent();
        view->requestRender();
        ASSERT_TRUE(waitForRendering(*view));
    }

    QImage canvasImage()
    {
        HViewLock lock(view.get());
        DrawingCanvas *canvas = view->geometry().canvas;
        std::lock_guard<DrawingCanvas> canvasLock(*canvas);
        return canvas->image()->copy();
    }

    QRgb sampleColour(int beam, int frame, int sample)
    {
        HViewLock lock(view.get());
        return tableColour(view->geometry().palette, levelIndex(sampleAt(beam, frame, sample)));
    }

    QRgb clearColour()
    {
        HViewLock lock(view.get());
        return view->geometry().canvas->colorRef() | 0xFF000000u;
    }

    // The current line's pixel at the beam's column centre: its peak over
    // the full scale down the picture.
    static QPoint profilePixel(int beam)
    {
        return QPoint(int((beam + 0.5) * kWidth / kBeams),
                      int(peakLevel(beam) * kHeight / HViewBravo::profileFullScale));
    }

    bool renderRequested() const
    {
        hmi::param::ParamLocker locker;
        return view->changeFlag(HView::renderRequestFlag)->variantValue().toBool();
    }

    std::unique_ptr<ExposedBeamProfileView> view;
};

TEST_F(BeamProfileViewTest, theImageShowsEachBeamAsAColumnOfItsSamplesOrAsARowDownTheView)
{
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        makeView(mode);
        setLines(QLatin1String(HViewBravo::lineOffText));
        view->slotShowBScanChanged();
        const int frame = kFramesPerLine + 6;
        showFrame(frame);
        FrameSelection selection;
        view->fillFrameSelection(selection);
        EXPECT_EQ(selection.keys, QVector<quint32>({quint32(frame)}));
        render();
        const QImage image = canvasImage();
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const int beam = mode == 0 ? x * kBeams / kWidth : y * kBeams / kHeight;
                const int sample = mode == 0 ? y * kSamples / kHeight : x * kSamples / kWidth;
                if (image.pixel(x, y) != sampleColour(beam, frame, sample) && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " of beam " << beam << ", sample " << sample;
            }
        }
        EXPECT_EQ(wrong, 0);
        view.reset();
    }
}

TEST_F(BeamProfileViewTest, showBScanSwitchesBetweenTheImageAndTheLinesAlone)
{
    makeView();
    setLines(QStringLiteral("Red"));
    setOption(keys::showBScan, false);
    view->slotShowBScanChanged();
    const int frame = 9;
    showFrame(frame);
    render();
    const QRgb red = 0xFFFF3333;
    // The pixels that are neither the line (with its white under-stroke) nor
    // the picture of the frame's samples, or the cleared picture.
    const auto strayPixels = [this, red, frame](bool image) {
        const QImage shown = canvasImage();
        int stray = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const QRgb p = shown.pixel(x, y);
                const QRgb below =
                    image ? sampleColour(x * kBeams / kWidth, frame, y * kSamples / kHeight) : clearColour();
                if (p != red && p != 0xFFFFFFFF && p != below)
                    ++stray;
            }
        }
        return stray;
    };
    const auto lineShown = [this, red] {
        const QImage shown = canvasImage();
        for (int b = 0; b < kBeams; ++b) {
            if (shown.pixel(profilePixel(b)) != red)
                return false;
        }
        return true;
    };
    EXPECT_FALSE(view->showsBScan());
    EXPECT_TRUE(lineShown());
    EXPECT_EQ(strayPixels(false), 0) << "nothing but the line on the cleared picture";

    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        setOption(keys::showBScan, on);
        view->slotShowBScanChanged();
        waitForThread();
        waitForThread();
        EXPECT_EQ(view->showsBScan(), on);
        EXPECT_TRUE(lineShown());
        EXPECT_EQ(strayPixels(on), 0);
    }
}

TEST_F(BeamProfileViewTest, theReferenceCursorMakesTheSampleRangeRelativeUntilItIsRemoved)
{
    CartesianCursor::registerCreator();
    makeView();
    float start = 0.0f;
    float end = 0.0f;
    view->rangeOfSide2(start, end);
    const float absoluteStart = start;
    const float absoluteEnd = end;
    ASSERT_LT(absoluteStart, absoluteEnd);
    const QString reference = view->addCartesianCursor(-1);
    ASSERT_FALSE(reference.isEmpty());
    const auto link = [this](const QString &name) {
        {
            hmi::param::ParamLocker locker;
            view->viewParams()->referenceCursor()->setTargetName(name);
        }
        view->slotSourcesChanged();
    };
    link(reference);
    EXPECT_TRUE(view->hasReferenceCursor());
    view->rangeOfSide2(start, end);
    EXPECT_EQ(start, 0.0f);
    EXPECT_FLOAT_EQ(end, absoluteEnd - absoluteStart);

    link(QString());
    EXPECT_FALSE(view->hasReferenceCursor());
    view->rangeOfSide2(start, end);
    EXPECT_EQ(start, absoluteStart);
    EXPECT_EQ(end, absoluteEnd);
    view.reset();
    HViewCursorManager::registerKind(CartesianCursor::kind, nullptr);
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
    const Case cases[] = {
        {"positions across", 0, 0, 6}, {"numbers across", 0, 1, 8}, {"numbers across mirrored", 1, 1, 8},
        {"positions down", 2, 0, 6},   {"numbers down", 3, 1, 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        view->applyLayoutMode(quint32(c.mode), true);
        view->dataMapping().sourceKind = c.sourceKind;
        const bool across = c.mode < 2;
        EXPECT_EQ((across ? view->axisOfSide1() : view->axisOfSide2()).kind(), c.beamAxis);
        EXPECT_EQ((across ? view->axisOfSide2() : view->axisOfSide1()).kind(), 2) << "the metal path as depth";
        float start = -1.0f;
        float end = -1.0f;
        if (across)
            view->rangeOfSide1(start, end);
        else
            view->rangeOfSide2(start, end);
        EXPECT_EQ(start, 0.0f);
        EXPECT_EQ(end, float(kBeams));
    }
    // Special layouts keep the ranges they are given.
    view->applyLayoutMode(4, true);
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
    std::unique_ptr<HViewDelta> loaded(new HViewDelta(fileKey, scanKey));
    {
        hmi::param::ParamLocker locker;
        static_cast<hmi::param::Leaf *>(loaded->viewParams()->options()->child(QLatin1String(keys::iftCulling)))
            ->setVariant(false);
    }
    loaded->postConstruct();
    hmi::param::ParamLocker locker;
    EXPECT_TRUE(loaded->viewParams()->options()->child(QLatin1String(keys::iftCulling))->variantValue().toBool());
}

TEST_F(BeamProfileViewTest, movingTheDataSourceAlongTheFocalLawOrSecondXAsksForARendering)
{
    makeView();
    for (const int kind : {3, 7}) {
        SCOPED_TRACE(kind);
        QCoreApplication::processEvents();
        {
            hmi::param::ParamLocker locker;
            static_cast<hmi::param::BoolLeaf *>(view->changeFlag(HView::renderRequestFlag))->setValue(false);
        }
        CursorMeasurements *point = sourcePoint();
        {
            hmi::param::ParamLocker locker;
            const Axis axis(kind);
            ASSERT_NE(axis.watchNode(*point), nullptr);
            axis.setValue(*point, axis.value(*point) + 1.0);
        }
        EXPECT_TRUE(renderRequested());
        takeLoggedErrors();
    }
}

} // namespace

namespace {

TEST_F(BeamProfileViewTest, theDecoderCarriesTheMasterTheReferenceAndTheDepthFlag)
{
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
    FrameDecoder decoder;
    {
        HViewLock lock(view.get());
        hmi::param::ParamLocker locker;
        view->fillFrameDecoder(decoder);
    }
    ASSERT_FALSE(decoder.gateChainB.isEmpty());
    EXPECT_EQ(decoder.gateChainB.last().layer, master);
    ASSERT_FALSE(decoder.gateChainA.isEmpty());
    EXPECT_EQ(decoder.gateChainA.last().layer, referenceLayer);
    EXPECT_TRUE(decoder.fillSpanWithLevel);
    view.reset();
    HViewCursorManager::registerKind(CartesianCursor::kind, nullptr);
}

} // namespace
