// The view factory makes the beam cross-section view from a pane's record in
// a real top-level window: a grab of its widget shows, pixel for pixel, the
// samples of the frame under its data source through the view's colour
// table, with the current profile line at each beam's peak; without showBScan
// only the line stays; the CSV export hands the exporter the frame's samples;
// a double-click places the crosshair on the beam and sample drawn under it
// and reads the amplitude of that sample.
#include "forgetfactoryregistrations.h"
#include "framedview.h"

#include "views/viewdatafile.h"
#include "views/waitforrendering.h"

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "param/enums/viewtype.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/linebuffer.h"
#include "views/framework/renderstep.h"
#include "views/types/hviewbravo.h"
#include "views/types/viewdataexport.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "support/widgets/fileexportwidget.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/hovercursor.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace {

using hmi::param::ParamLocker;
using namespace viewdatafile;
namespace keys = dataviewoptionkeys;

constexpr int noDisplayMode = 0;

// The image-data exporter of the exporters' layer, as far as the view sees
// it: one row a beam of the frame drawn, its samples as cells.
class RecordingExporter : public FileExportWidget
{
public:
    explicit RecordingExporter(const ViewDataExport &request)
        : m_request(request)
    {
    }

protected:
    void writeTo(QFile *file) override
    {
        FileExportWidget::writeTo(file);
        const SampleBlock &frame = m_request.data.frame;
        for (int line = 0; line < m_request.lineCount; ++line) {
            for (int i = 0; i < m_request.valuesPerLine; ++i) {
                const quint32 at = quint32(line * m_request.valuesPerLine + i);
                writer().addCell(at < frame.count() ? QString::number(frame.sample(at)) : QString());
            }
            writer().endRow();
        }
    }

private:
    const ViewDataExport m_request;
};

class BeamSectionFrameTest : public ViewDataFileTest
{
protected:
    // The beam cross-section in a frame laid out in the window from a data
    // file's layout: the frame adds the view's fixed and hover cursors.
    HViewFrame *addFrame(QWidget &window) { return addViewFrame(window, fileKey, HViewBravo::typeId); }

    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        registerBuiltViewType(BeamSectionViewType);
        // The frame adds the view's data position and hover cursors.
        DataPositionCursor::registerKind();
        HoverCursor::registerKind();
        ViewDataExport::setMaker(ViewDataExport::ImageData, [this](const ViewDataExport &request) {
            exportedScan = request.scanKey;
            return std::make_unique<RecordingExporter>(request);
        });
        ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(noDisplayMode));
    }

    void TearDown() override
    {
        ViewDataExport::setMaker(ViewDataExport::ImageData, ViewDataExport::Maker());
        forgetFactoryRegistrations();
        ViewDataFileTest::TearDown();
    }

    QString exportedScan;
};

using BeamSectionFrameWindowTest = RealWindows::Fixture<BeamSectionFrameTest>;

TEST_F(BeamSectionFrameWindowTest, theGrabShowsTheFramesSamplesAndItsProfileLine)
{
    QWidget window;
    HViewFrame *frame = addFrame(window);
    auto *view = dynamic_cast<HViewBravo *>(frame->view());
    ASSERT_NE(view, nullptr) << "the factory makes the beam cross-section view for its id";
    // The frame of a data file's view adds its data position and hover
    // cursors, of their own classes.
    const HViewCursorManager &cursors = view->cursorManager();
    EXPECT_NE(dynamic_cast<HoverCursor *>(cursors.cursorOfKind(HViewCursorManager::hoverCursorKind)), nullptr);
    HViewCursor *fixed = cursors.cursorOfKind(HViewCursorManager::fixedCursorKind);
    EXPECT_NE(dynamic_cast<DataPositionCursor *>(fixed), nullptr);
    // The picture is checked pixel by pixel without the cursors, which the
    // cursors' own tests draw.
    if (fixed)
        fixed->setVisible(false);
    const int shownFrame = kFramesPerLine + 12;
    {
        ParamLocker locker;
        DataViewOptions *options = view->viewParams()->options();
        options->child(QLatin1String(keys::lowThresholdBase))->setValueFromVariant(0.0);
        options->child(QLatin1String(keys::highThresholdBase))->setValueFromVariant(100.0);
        options->child(QLatin1String(keys::curLineColor))->setValueFromVariant(QStringLiteral("Magenta"));
        for (const char *key : {keys::minLineColor, keys::maxLineColor, keys::avgLineColor})
            options->child(QLatin1String(key))->setValueFromVariant(QLatin1String(HViewBravo::lineOffText));
    }
    ASSERT_NO_FATAL_FAILURE(showFrameOf(window, view, file, shownFrame));
    HViewWidget *widget = frame->viewWidget();
    const auto drawn = [view, shownFrame] {
        HViewLock lock(view);
        const SampleBlock &block = view->renderData().frame;
        return block.count() == quint32(kBeams * kSamples)
            && block.sample(quint32(peakSample(1, shownFrame) + kSamples)) == peakLevel(1);
    };
    ASSERT_TRUE(waitUntil([&drawn] {
        QCoreApplication::processEvents();
        return drawn();
    }));
    ASSERT_TRUE(waitForFirstRendering(*view));

    const QRgb magenta = 0xFFFF28FF;
    // Every pixel of the picture: the line and its white under-stroke, or
    // the sample of its beam and row; one beam a column band.
    const auto strayPixels = [view, shownFrame, magenta](const QImage &image, bool samples, QString *first) {
        QRgb clear = 0;
        QVector<QRgb> colours;
        {
            HViewLock lock(view);
            clear = view->geometry().canvas->colorRef() | 0xFF000000u;
            for (int b = 0; b < kBeams; ++b)
                for (int i = 0; i < kSamples; ++i)
                    colours.append(tableColour(view->geometry().palette, levelIndex(sampleAt(b, shownFrame, i))));
        }
        int stray = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                const int beam = x * kBeams / image.width();
                const int sample = y * kSamples / image.height();
                const QRgb below = samples ? colours.at(beam * kSamples + sample) : clear;
                if (p == magenta || p == 0xFFFFFFFF || p == below)
                    continue;
                if (stray++ == 0)
                    *first = QStringLiteral("%1, %2: %3 not %4").arg(x).arg(y).arg(p, 0, 16).arg(below, 0, 16);
            }
        }
        return stray;
    };
    const auto lineAtPeaks = [magenta](const QImage &image) {
        for (int b = 0; b < kBeams; ++b) {
            const int x = int((b + 0.5) * image.width() / kBeams);
            const int y = int(double(peakLevel(b)) * image.height() / HViewBravo::profileFullScale);
            if (image.pixel(x, y) != magenta)
                return false;
        }
        return true;
    };
    QString first;
    QImage grab;
    const bool matches = waitUntil([&] {
        QCoreApplication::processEvents();
        grab = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return strayPixels(grab, true, &first) == 0 && lineAtPeaks(grab);
    });
    EXPECT_TRUE(matches) << qPrintable(first);
    EXPECT_EQ(grab.size(), view->pixelSize());
    Screenshots::keep(grab, Screenshots::currentTestName() + QStringLiteral(".picture"));

    {
        ParamLocker locker;
        view->viewParams()->options()->child(QLatin1String(keys::showBScan))->setValueFromVariant(false);
    }
    const bool linesOnly = waitUntil([&] {
        QCoreApplication::processEvents();
        grab = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return strayPixels(grab, false, &first) == 0 && lineAtPeaks(grab);
    });
    EXPECT_TRUE(linesOnly) << qPrintable(first);
    Screenshots::keep(grab, Screenshots::currentTestName() + QStringLiteral(".lines"));

    const QString path = pathOf(QStringLiteral("section.csv"));
    ASSERT_TRUE(view->exportToCsv(path));
    EXPECT_EQ(exportedScan, scanKey);
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    ASSERT_GE(rows.size(), kBeams);
    for (int b = 0; b < kBeams; ++b) {
        QStringList expected;
        for (const qint16 sample : beamSamples(b, shownFrame))
            expected.append(QString::number(sample));
        EXPECT_EQ(QString::fromUtf8(rows.at(b)), expected.join(QLatin1Char(','))) << "beam " << b;
    }
    delete frame;
}

TEST_F(BeamSectionFrameWindowTest, aDoubleClickPlacesTheCrosshairOnTheBeamAndSampleDrawnUnderIt)
{
    CartesianCursor::registerCreator();
    QWidget window;
    HViewFrame *frame = addFrame(window);
    auto *view = dynamic_cast<HViewBravo *>(frame->view());
    ASSERT_NE(view, nullptr);
    const int shownFrame = kFramesPerLine + 12;
    ASSERT_NO_FATAL_FAILURE(showFrameOf(window, view, file, shownFrame));
    ASSERT_TRUE(waitUntil([view] {
        QCoreApplication::processEvents();
        HViewLock lock(view);
        return view->renderData().frame.count() == quint32(kBeams * kSamples);
    }));
    ASSERT_TRUE(waitForFirstRendering(*view));
    const QString id = view->addCartesianCursor(-1);
    ASSERT_FALSE(id.isEmpty());
    HViewCursorManager &cursors = view->cursorManager();
    HViewCursor *cursor = cursors.cursorAt(cursors.indexOfCursor(id));
    ASSERT_TRUE(cursor);
    ASSERT_TRUE(cursor->isSelected()) << "a new cursor is the selected one";
    HViewWidget *widget = frame->viewWidget();
    const QSize size = view->pixelSize();
    {
        // As a cursor that nobody placed yet: a click places it.
        ParamLocker locker;
        cursor->layer()->movedLeaf()->setValue(false);
    }

    // One beam a column band and one sample a row band: the click lands in
    // the middle of a band, away from beam 0 where the scan position would
    // have put it. Peaks between the low samples make every reading differ
    // from the one before.
    const struct
    {
        int beam;
        int sample;
    } cases[] = {{2, 40}, {2, peakSample(2, shownFrame)}, {3, 5}, {1, peakSample(1, shownFrame)}, {1, 63}, {3, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("beam %1, sample %2").arg(c.beam).arg(c.sample).toStdString());
        const QPoint at((2 * c.beam + 1) * size.width() / (2 * kBeams),
                        (2 * c.sample + 1) * size.height() / (2 * kSamples));
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &twice);
        CursorMeasurements *point = nullptr;
        {
            ParamLocker locker;
            point = cursor->layer()->point(0);
            EXPECT_EQ(point->beamIndex()->integerValue(), c.beam);
            EXPECT_EQ(point->sampleIndex()->integerValue(), c.sample);
            EXPECT_TRUE(cursor->layer()->movedLeaf()->value()) << "placed by hand, it keeps its place";
            // The held frame is not rendered again: the click itself has the
            // crosshair read the sample drawn there.
            EXPECT_NEAR(cursor->layer()->currentPeak()->amplitude()->value(),
                        sampleAt(c.beam, shownFrame, c.sample) * HViewCursor::sampleToAmplitude, 1e-6);
        }
        // The view lock comes before the parameter lock.
        int x = 0;
        int y = 0;
        view->pixelOfPoint(point, x, y);
        // The crosshair is drawn on the place, within a band of the click.
        EXPECT_LE(std::abs(x - at.x()), size.width() / (2 * kBeams));
        EXPECT_LE(std::abs(y - at.y()), size.height() / kSamples);
    }
    delete frame;
}

} // namespace
