#pragma once

// A beam cross-section view (or another view type of its family) of the view
// tests' data file, laid out on a canvas of its own size and rendered by its own render thread from the
// file's frames: 20 pixel columns a beam and 2 pixel rows a sample.
#include "../canvascopy.h"
#include "../ownedcanvaslayout.h"
#include "../viewdatafile.h"
#include "../waitforrendering.h"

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

#include "common/waituntil.h"

#include <QCoreApplication>
#include <QImage>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>

// The view with its frame selection open to the tests.
class ExposedBeamSectionView : public HViewBravo
{
public:
    using HViewBravo::fillFrameDecoder;
    using HViewBravo::fillFrameSelection;
    using HViewBravo::HViewBravo;
};

// The fixture on a view type of the beam cross-section family, whose
// exposed class is ExposedView.
template <class ExposedView>
class BeamSectionViewFixture : public ViewDataFileTest
{
protected:
    static constexpr int kWidth = 20 * viewdatafile::kBeams;
    static constexpr int kHeight = 2 * viewdatafile::kSamples;

    void TearDown() override
    {
        view.reset();
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    void makeView(int layoutMode = 0)
    {
        ASSERT_TRUE(enterAnalysisMode());
        view.reset(new ExposedView(fileKey, scanKey));
        layOutOnOwnCanvas(*view, layoutMode, kWidth, kHeight);
    }

    hmi::param::Leaf *option(const char *key)
    {
        hmi::param::ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(view->viewParams()->options()->child(QLatin1String(key)));
    }

    void setOption(const char *key, const QVariant &value)
    {
        hmi::param::ParamLocker locker;
        option(key)->setVariant(value);
    }

    // The four line options, current first.
    void setLines(const QString &current, const QString &minimum, const QString &maximum, const QString &average)
    {
        setOption(dataviewoptionkeys::curLineColor, current);
        setOption(dataviewoptionkeys::minLineColor, minimum);
        setOption(dataviewoptionkeys::maxLineColor, maximum);
        setOption(dataviewoptionkeys::avgLineColor, average);
    }

    // The current line alone.
    void setLines(const QString &current)
    {
        const QString off = QLatin1String(HViewBravo::lineOffText);
        setLines(current, off, off, off);
    }

    CursorMeasurements *sourcePoint() const
    {
        hmi::param::ParamLocker locker;
        return static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
    }

    // Point 0 of the data source on the frame.
    void showFrame(int frame)
    {
        CursorMeasurements *point = sourcePoint();
        hmi::param::ParamLocker locker;
        point->setPosition(viewdatafile::lineOf(frame) * viewdatafile::kAxisStep,
                           viewdatafile::scanStepOf(frame) * viewdatafile::kAxisStep);
    }

    // Waits until the render thread has served what was asked of it.
    void waitForThread()
    {
        const auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(view->renderThread(), [done] { *done = true; });
        ASSERT_TRUE(waitUntil([done] { return done->load(); }));
        QCoreApplication::processEvents();
    }

    // Lays the view out, renders what the data source shows and waits until
    // it is drawn.
    void render()
    {
        // The updates that the data source's move queued come first.
        QCoreApplication::processEvents();
        view->resizeContent();
        view->requestRender();
        ASSERT_TRUE(waitForRendering(*view));
    }

    QImage canvasImage() { return canvasCopy(*view); }

    // The samples of the block drawn last; null before the first.
    const qint16 *drawnSamples()
    {
        HViewLock lock(view.get());
        return view->renderData().frame.samples();
    }

    // The colour of the data file's sample through the view's colour table.
    QRgb sampleColour(int beam, int frame, int sample)
    {
        HViewLock lock(view.get());
        return tableColour(view->geometry().palette, levelIndex(viewdatafile::sampleAt(beam, frame, sample)));
    }

    QRgb clearColour()
    {
        HViewLock lock(view.get());
        return view->geometry().canvas->colorRef() | 0xFF000000u;
    }

    // The pixel of the current line at the beam's column centre: its peak over
    // the full scale down the picture.
    static QPoint profilePixel(int beam)
    {
        const double peak = viewdatafile::peakLevel(beam);
        return QPoint(int((beam + 0.5) * kWidth / viewdatafile::kBeams),
                      int(peak * kHeight / HViewBravo::profileFullScale));
    }

    // The decoder settings of the view's next rendering.
    FrameDecoder decoderSettings()
    {
        FrameDecoder decoder;
        HViewLock lock(view.get());
        hmi::param::ParamLocker locker;
        view->fillFrameDecoder(decoder);
        return decoder;
    }

    // The current line's pixel at the beam's column centre in depth mode:
    // where the beam's peak lies, over the full scale down the picture.
    static QPoint depthPixel(int beam, int frame)
    {
        const double depth = std::floor((viewdatafile::peakSample(beam, frame) + 0.5) / viewdatafile::kSamples
                                        * HViewBravo::profileFullScale);
        return QPoint(int((beam + 0.5) * kWidth / viewdatafile::kBeams),
                      int(depth * kHeight / HViewBravo::profileFullScale));
    }

    static constexpr QRgb kRed = 0xFFFF3333;

    // A view of the current line in red alone over the frame, the image
    // off, drawn.
    void renderRedLineAlone(int frame)
    {
        makeView();
        setLines(QStringLiteral("Red"));
        setOption(dataviewoptionkeys::showBScan, false);
        view->slotShowBScanChanged();
        showFrame(frame);
        render();
    }

    // The image switched on or off, once the render thread has served the
    // switch and what it queued.
    void switchImage(bool on)
    {
        setOption(dataviewoptionkeys::showBScan, on);
        view->slotShowBScanChanged();
        waitForThread();
        waitForThread();
    }

    // The pixels of the picture that are not the colour of the file's sample
    // of the frame, the beams across (mode 0) or down (mode 2); the first
    // five fail the test.
    int misdrawnPixels(const QImage &image, int mode, int frame)
    {
        using namespace viewdatafile;
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const int beam = mode == 0 ? x * kBeams / kWidth : y * kBeams / kHeight;
                const int sample = mode == 0 ? y * kSamples / kHeight : x * kSamples / kWidth;
                if (image.pixel(x, y) != sampleColour(beam, frame, sample) && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " of beam " << beam << ", sample " << sample;
            }
        }
        return wrong;
    }

    // The pixels shown that are neither the line of that colour (with its
    // white under-stroke) nor the picture of the frame's samples, or the
    // cleared picture.
    int strayPixels(QRgb line, bool image, int frame)
    {
        using namespace viewdatafile;
        const QImage shown = canvasImage();
        int stray = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const QRgb p = shown.pixel(x, y);
                const QRgb below =
                    image ? sampleColour(x * kBeams / kWidth, frame, y * kSamples / kHeight) : clearColour();
                if (p != line && p != 0xFFFFFFFF && p != below)
                    ++stray;
            }
        }
        return stray;
    }

    // Whether the current line of that colour passes every beam's peak.
    bool lineShown(QRgb line)
    {
        const QImage shown = canvasImage();
        for (int b = 0; b < viewdatafile::kBeams; ++b) {
            if (shown.pixel(profilePixel(b)) != line)
                return false;
        }
        return true;
    }

    // The reference cursor named, or none for an empty name, as the view
    // hears of it.
    void linkReference(const QString &name)
    {
        {
            hmi::param::ParamLocker locker;
            view->viewParams()->referenceCursor()->setTargetName(name);
        }
        view->slotSourcesChanged();
    }

    // With the reference cursor linked, the sample range (side 2) runs from
    // 0 over the absolute range's length, and the beams keep theirs; once
    // the link is removed the sample range is absolute again.
    void checkSampleRangeRelativeWhileReferenced()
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
        float beamStart = 0.0f;
        float beamEnd = 0.0f;
        view->rangeOfSide1(beamStart, beamEnd);
        linkReference(reference);
        EXPECT_TRUE(view->hasReferenceCursor());
        view->rangeOfSide2(start, end);
        EXPECT_EQ(start, 0.0f);
        EXPECT_FLOAT_EQ(end, absoluteEnd - absoluteStart);
        view->rangeOfSide1(start, end);
        EXPECT_EQ(start, beamStart) << "the beams keep their range";
        EXPECT_EQ(end, beamEnd);

        linkReference(QString());
        EXPECT_FALSE(view->hasReferenceCursor());
        view->rangeOfSide2(start, end);
        EXPECT_EQ(start, absoluteStart);
        EXPECT_EQ(end, absoluteEnd);
        view.reset();
        HViewCursorManager::registerKind(CartesianCursor::kind, nullptr);
    }

    // The kinds of the axes across and along the beams, and the range that
    // the beams span, in the layout mode with a data source of the kind.
    struct BeamAxes
    {
        int beamKind;
        int depthKind;
        float start;
        float end;
    };
    BeamAxes beamAxesIn(int mode, qint32 sourceKind)
    {
        view->applyLayoutMode(quint32(mode), true);
        view->dataMapping().sourceKind = sourceKind;
        const bool across = mode < 2;
        BeamAxes axes{(across ? view->axisOfSide1() : view->axisOfSide2()).kind(),
                      (across ? view->axisOfSide2() : view->axisOfSide1()).kind(),
                      std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
        if (across)
            view->rangeOfSide1(axes.start, axes.end);
        else
            view->rangeOfSide2(axes.start, axes.end);
        return axes;
    }

    // Whether a view made afresh has interface culling on after its
    // construction, though it was turned off before.
    bool cullingAfterConstruction()
    {
        std::unique_ptr<ExposedView> made(new ExposedView(fileKey, scanKey));
        {
            hmi::param::ParamLocker locker;
            static_cast<hmi::param::Leaf *>(
                made->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::iftCulling)))
                ->setVariant(false);
        }
        made->postConstruct();
        hmi::param::ParamLocker locker;
        return made->viewParams()
            ->options()
            ->child(QLatin1String(dataviewoptionkeys::iftCulling))
            ->variantValue()
            .toBool();
    }

    std::unique_ptr<ExposedView> view;
};

class BeamSectionViewTest : public BeamSectionViewFixture<ExposedBeamSectionView>
{
};
