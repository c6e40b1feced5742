#pragma once

// The beam top views of the view tests' data file, laid out on a canvas of
// their own and rendered by their own render threads from every frame of the
// file, with the table the test computes from the file's samples: each frame
// of line l at scan position c puts its beams, an equal share of the
// profile's rows each, from row l x step / (span + extent) x rows on.
#include "../canvascopy.h"
#include "../ownedcanvaslayout.h"
#include "../viewdatafile.h"

#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/framework/imageconstants.h"
#include "views/framework/linebuffer.h"
#include "views/types/viewdataexport.h"

#include "config/layers/sourcescan.h"
#include "config/scan/profileextent.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/widgets/fileexportwidget.h"

#include "common/waituntil.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>

// The exporters of the exporters' layer as far as the view sees them: one
// row a line of the table, its values as cells, through the project's CSV
// writer, each line as it comes. The test's check sees how many rows are
// written, before each row and after the last, while the export is open.
class RecordingTableExporter : public FileExportWidget
{
public:
    using Check = std::function<void(int rowsWritten)>;

    explicit RecordingTableExporter(const ViewDataExport &request, Check check = Check())
        : m_request(request)
        , m_check(std::move(check))
    {
    }

protected:
    void writeTo(QFile *file) override
    {
        FileExportWidget::writeTo(file);
        int rows = 0;
        m_request.forEachFrame([this, &rows](const SampleBlock &line) {
            if (m_check)
                m_check(rows);
            for (quint32 i = 0; i < line.count(); ++i)
                writer().addCell(QString::number(line.sample(i)));
            writer().endRow();
            ++rows;
        });
        if (m_check)
            m_check(rows);
    }

private:
    const ViewDataExport m_request;
    const Check m_check;
};

class BeamTopViewTest : public ViewDataFileTest
{
protected:
    static constexpr int kWidth = 2 * viewdatafile::kFramesPerLine;
    static constexpr int kHeight = 70;

    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        hmi::param::ParamLocker locker;
        const BeamProfile profile = SourceScan(*scan()).geometryTableProfile();
        profileMinimum = profileMinExtent(profile);
        extent = profileMaxExtent(profile) - profileMinimum;
    }

    void TearDown() override
    {
        for (const ViewDataExport::Role role : {ViewDataExport::ImageData, ViewDataExport::FrameTable})
            ViewDataExport::setMaker(role, ViewDataExport::Maker());
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    // The view laid out on its own canvas; the caller keeps it.
    template <typename View>
    std::unique_ptr<View> makeView(int layoutMode = 0, const QString &dataSource = QString())
    {
        EXPECT_TRUE(enterAnalysisMode());
        std::unique_ptr<View> view(new View(fileKey, scanKey, dataSource));
        layOutOnOwnCanvas(*view, layoutMode, kWidth, kHeight);
        return view;
    }

    static void setOption(HView &view, const char *key, const QVariant &value)
    {
        hmi::param::ParamLocker locker;
        view.viewParams()->options()->child(QLatin1String(key))->setValueFromVariant(value);
    }

    // Lays the view out and waits until its render thread has drawn the
    // table of the file, which the delayed redraw of these views asks for.
    static bool renderTable(HView &view)
    {
        QCoreApplication::processEvents();
        {
            HViewLock lock(&view);
            view.setRenderData(RenderInput());
        }
        view.resizeContent();
        return waitUntil([&view] {
            QCoreApplication::processEvents();
            HViewLock lock(&view);
            return view.renderData().kind == RenderInput::FrameList;
        });
    }

    // The table drawn and every request the render thread had by then
    // served: nothing reads the file's store until the test asks again.
    static bool renderTableAndIdle(HView &view)
    {
        if (!renderTable(view))
            return false;
        const auto served = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(view.renderThread(), [served] { *served = true; });
        return waitUntil([served] { return served->load(); });
    }

    static QImage canvasImage(HView &view) { return canvasCopy(view); }

    // The rows of a frame's beams over the rows of a line.
    int bandRows(int rows) const
    {
        const double span = (viewdatafile::kLines - 1) * viewdatafile::kAxisStep;
        return std::clamp(int(std::floor(extent / (span + extent) * rows)), 1, rows);
    }

    // The value of the table at scan position c and row r of a line of
    // rows rows: the later lines over the earlier ones.
    qint16 tableValue(int c, int r, int rows, bool depth) const
    {
        using namespace viewdatafile;
        const double span = (kLines - 1) * kAxisStep;
        const int n = bandRows(rows);
        qint16 value = qint16(imageconstants::firstCode);
        for (int l = 0; l < kLines; ++l) {
            const int start = int(std::floor(l * kAxisStep / (span + extent) * rows));
            if (r < start || r >= start + n)
                continue;
            const int beam = (r - start) * kBeams / n;
            const int frame = l * kFramesPerLine + c;
            value = depth ? qint16(peakSample(beam, frame)) : peakLevel(beam);
        }
        return value;
    }

    // The picture the view must show in layout mode 0 at its size: a column
    // band a scan position, a row a row of the table, coloured through the
    // view's colour table by level (samples below the threshold in its
    // colour) or by depth.
    QImage expectedImage(HView &view, bool depth, int threshold = 0) const
    {
        const QSize size = view.pixelSize();
        QImage image(size, QImage::Format_RGB32);
        HViewLock lock(&view);
        const ViewPaletteState &palette = view.geometry().palette;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const int c = int(double(x) / size.width() * viewdatafile::kFramesPerLine);
                const int r = int(double(y) / size.height() * size.height());
                const int v = tableValue(c, r, size.height(), depth);
                int index = imageconstants::noDataColour;
                if (v <= imageconstants::levelMaximum)
                    index = depth ? fractionIndex((v + 0.5) / viewdatafile::kSamples)
                                  : (std::abs(v) < threshold ? imageconstants::belowThresholdColour : levelIndex(v));
                image.setPixel(x, y, tableColour(palette, index));
            }
        }
        return image;
    }

    // The first pixel where the two pictures differ, with both colours.
    static QString firstDifference(const QImage &shown, const QImage &expected)
    {
        if (shown.size() != expected.size())
            return QStringLiteral("the sizes differ");
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) | 0xFF000000u) != (expected.pixel(x, y) | 0xFF000000u))
                    return QStringLiteral("%1, %2: %3 not %4")
                        .arg(x)
                        .arg(y)
                        .arg(shown.pixel(x, y), 0, 16)
                        .arg(expected.pixel(x, y), 0, 16);
        return QString();
    }

    // The export's table of every beam of every line, a row a scan
    // position.
    static QList<QStringList> exportedTable(bool depth)
    {
        using namespace viewdatafile;
        QList<QStringList> rows;
        for (int c = 0; c < kFramesPerLine; ++c) {
            QStringList row;
            for (int l = 0; l < kLines; ++l)
                for (int b = 0; b < kBeams; ++b)
                    row.append(QString::number(depth ? peakSample(b, l * kFramesPerLine + c) : peakLevel(b)));
            rows.append(row);
        }
        return rows;
    }

    // The rows of a CSV file, cells split at commas, read without the
    // project's writer.
    static QList<QStringList> csvRows(const QString &path)
    {
        QFile file(path);
        QList<QStringList> rows;
        if (!file.open(QIODevice::ReadOnly))
            return rows;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                rows.append(QString::fromUtf8(line).split(QLatin1Char(',')));
        }
        return rows;
    }

    double profileMinimum = 0.0;
    double extent = 0.0;
};
