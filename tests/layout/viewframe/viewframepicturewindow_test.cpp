// A frame loaded from a pane's record in a real top-level window shows the
// samples stored in its file: after the first rendering every pixel of the
// view's widget is the colour of its sample through the view's colour table
// and the level index, mirrored in layout mode 1.
#include "viewframefixture.h"
#include "views/framework/renderstagekind.h"

#include "views/waitforrendering.h"

#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/framework/imageconstants.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcolour.h"
#include "views/framework/viewlayoutmode.h"

#include "document/frames/grouprecordwriter.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/frameselection.h"
#include "document/stages/holdlateststage.h"
#include "document/store/framestore.h"

#include "config/analysisstateleaf.h"
#include "config/configflags.h"

#include "param/core/xmlsnapshot.h"
#include "param/enums/analysisstate.h"

#include "support/productprofile.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/temporaryprofilefolder.h"

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <atomic>
#include <vector>

namespace {

// The samples of the one beam of the stored frame, spread over the levels.
constexpr int kSampleCount = 16;
std::vector<qint16> storedSamples()
{
    std::vector<qint16> samples(kSampleCount);
    for (int k = 0; k < kSampleCount; ++k)
        samples[k] = qint16(-32000 + 4150 * k);
    return samples;
}

// The sample that a pixel of a picture of the size shows: the columns walk
// the samples, and the lower half of the rows shows the second half of them.
int sampleAt(int x, int y, int width, int height)
{
    return (x * kSampleCount / width + (2 * y >= height ? kSampleCount / 2 : 0)) % kSampleCount;
}

// The test view type showing the stored frames of a store of the test's
// own: its one render step lays the samples out as sampleAt says and colours
// them into the canvas.
class PictureView : public HView
{
public:
    PictureView(const ViewTypeRegistry::Request &request, FrameStore *store, const QVector<quint32> &keys,
                int layoutMode)
        : HView(request.viewTypeId, request.fileKey, request.scanKey, new ViewContentDescriptor(true), false,
                Axis(XAxisKind), Axis(ZAxisKind), request.dataSourceName, stages())
        , m_store(store)
        , m_keys(keys)
    {
        geometry().layoutMode = layoutMode;
    }
    ~PictureView() override { shutdown(); }

    static const StageList &stages()
    {
        static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
        static const HViewStage<HoldLatestStage, HeldStageKind> image;
        static const StageList list{&decoder, &image};
        return list;
    }

    std::atomic<int> framesDrawn{0};

protected:
    void postConstructHook() override { applyPaletteOptions(); }
    // As the program's view types do, a new size lays the picture out and
    // asks for a rendering under it.
    void afterResize() override
    {
        HViewLock lock(this);
        resizeContent();
        requestRender();
    }
    void fillFrameSelection(FrameSelection &selection) override { selection = FrameSelection(m_store, m_keys, 3); }
    void renderPass1(RenderState *state) override
    {
        state->renderList.append([this](DataMapping &mapping, ViewGeometry &geometry, const RenderInput &input) {
            if (input.kind != RenderInput::Frame)
                return;
            QVector<qint32> &table = geometry.sampleTable;
            table.resize(geometry.width * geometry.height);
            for (int y = 0; y < geometry.height; ++y) {
                for (int x = 0; x < geometry.width; ++x)
                    table[y * geometry.width + x] = sampleAt(x, y, geometry.width, geometry.height);
            }
            const void *output = nullptr;
            int outputCount = 0;
            colourSamplesToImageStep(mapping, &geometry, input.frame.samples(), int(input.frame.count()), &output,
                                     &outputCount);
            ++framesDrawn;
        });
    }

private:
    FrameStore *m_store;
    QVector<quint32> m_keys;
};

class ViewFramePictureWindowTest : public ViewFrameTest
{
protected:
    static void SetUpTestSuite() { RealWindows::FusionStyle::apply(); }
    static void TearDownTestSuite() { RealWindows::FusionStyle::restore(); }

    void SetUp() override
    {
        if (!RealWindows::available())
            GTEST_SKIP() << RealWindows::kSkipReason;
        // Only a file of a known product shows its frames.
        ASSERT_TRUE(profiles.write(currentProductId()));
        ViewFrameTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        const QString name = folder.filePath(QStringLiteral("frames.utdata"));
        {
            FrameStore writer(name, FrameStore::OpenTruncated);
            const std::vector<qint16> samples = storedSamples();
            GroupRecordWriter::Group group;
            group.beamCount = 1;
            group.samplesPerBeam = kSampleCount;
            QByteArray frame;
            GroupRecordWriter::append(frame, group, samples.data());
            writer.writeFrame(0, frame);
            writer.flush();
            keys.append(0);
        }
        store.reset(new FrameStore(name, FrameStore::OpenReadOnly));
        hmi::param::ParamLocker locker;
        file->configRoot()->acquisitionDataFlag()->setValue(true);
        // The views take the file's mode as they are made.
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(AcquiringAnalysisState));
    }

    void TearDown() override
    {
        if (!RealWindows::available())
            return;
        ViewFrameTest::TearDown();
        store.reset();
    }

    void registerPictureView(int layoutMode)
    {
        FrameStore *from = store.get();
        const QVector<quint32> frames = keys;
        ViewTypeRegistry::registerCreator(TestView::testViewType,
                                          [from, frames, layoutMode](const ViewTypeRegistry::Request &request,
                                                                     std::unique_ptr<ViewContentDescriptor>) {
                                              return new PictureView(request, from, frames, layoutMode);
                                          });
    }

    // The pane's record with saved view options that spread the palette
    // over the range (in per cent of the amplitude scale).
    LayoutDocItem recordWithPaletteRange(double low, double high)
    {
        ViewTypeRegistry::registerCreator(TestView::testViewType, &makeRecordingView);
        std::unique_ptr<HViewFrame> probe = loadedFrame();
        LayoutDocItem item = record();
        hmi::param::ParamLocker locker;
        option(*probe, dataviewoptionkeys::lowThresholdBase)->setValueFromVariant(low);
        option(*probe, dataviewoptionkeys::highThresholdBase)->setValueFromVariant(high);
        item.content = hmi::param::XmlSnapshot(probe->viewParams()->options()).cloneNode(true).toDocument();
        return item;
    }

    TemporaryProfileFolder profiles;
    QTemporaryDir folder;
    QVector<quint32> keys;
    std::unique_ptr<FrameStore> store;
};

TEST_F(ViewFramePictureWindowTest, theWidgetShowsTheStoredSamplesThroughTheColourTableAlsoMirrored)
{
    const std::vector<qint16> samples = storedSamples();
    const LayoutDocItem item = recordWithPaletteRange(0.0, 100.0);
    for (int layoutMode : {0, 1}) {
        SCOPED_TRACE(layoutMode);
        registerPictureView(layoutMode);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        HViewFrame *frame = loadedFrame(item).release();
        layout->addWidget(frame);
        auto *view = dynamic_cast<PictureView *>(frame->view());
        ASSERT_NE(view, nullptr);
        window.resize(160, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        HViewWidget *widget = frame->viewWidget();
        // The view renders at its size by itself.
        ASSERT_TRUE(waitForRendering(*view));
        ASSERT_GT(view->framesDrawn, 0);
        ASSERT_TRUE(waitForFirstRendering(*view));

        QVector<QRgb> colours;
        QSize canvasSize;
        {
            HViewLock lock(view);
            colours = view->geometry().palette.colorTable;
            canvasSize = QSize(view->geometry().width, view->geometry().height);
        }
        ASSERT_EQ(colours.size(), imageconstants::colourTableSize);
        ASSERT_EQ(canvasSize, widget->size());

        QSet<QRgb> shown;
        for (qint16 sample : samples)
            shown.insert(colours[levelIndex(sample)]);
        ASSERT_GE(shown.size(), kSampleCount / 2) << "the samples take colours of their own";

        const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Screenshots::keep(picture, Screenshots::currentTestName() + QStringLiteral("-mode%1").arg(layoutMode));
        ASSERT_EQ(picture.size(), canvasSize);
        const int width = picture.width();
        const int height = picture.height();
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int imageX = layoutMode == HorizontalMirroredLayout ? width - 1 - x : x;
                const QRgb expected = colours[levelIndex(samples[sampleAt(imageX, y, width, height)])];
                if (picture.pixel(x, y) != (expected | 0xff000000u))
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << "of " << width * height << " pixels";
        delete frame;
    }
}

} // namespace
