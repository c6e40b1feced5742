// The real program started on a data file whose stored sheet holds an A-scan
// with a gate cursor and the C-scan extracted from that gate: each view draws
// the file's samples in the running program, as a person sees it on the
// screen, after the first rendering, after a resize of the window and after
// a drag of one pane onto the other, which swaps them. A thickness B-scan
// draws the peaks of the frame under its cursor; a top and an end view made
// without a source cursor draw each frame's peaks over the beams, in the
// colours that the C-scan beside them gives the levels; on a computed sector
// scan the top view draws each marked beam's peak at the row of the x that
// the computed beam gives it. A C-scan with the
// options of a new view gives each level its own colour too. Views that read
// a box of another view close with the program without an error, and the
// views of a file without frames end their first rendering.
#include "recordeddatafile.h"
#include "sectorpeakplaces.h"
#include "sectorscandatafile.h"

#include "views/framework/viewappearance.h"

#include "param/enums/viewtype.h"

#include "common/programfilefixture.h"
#include "common/programprocess.h"
#include "common/programwindows.h"
#include "common/screenshots.h"
#include "common/xtoplevels.h"

#include <QDomDocument>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace recordeddatafile;

// The id of the A-scan's gate cursor, from which the C-scan is extracted.
constexpr int kGate = 700;
// The window's place on the screen.
const QPoint kWindowPlace(0, 0);
// Runs of a colour narrower than this are lines drawn over a picture
// (cursors, borders), not cells of it.
constexpr int kThinRun = 6;

// A run of one colour along a line of the screenshot.
struct ColourRun
{
    int first = 0;
    int last = 0;
    QRgb colour = 0;
    // A place inside the run, clear of the cursor lines drawn over the
    // middle of a picture.
    int inside() const { return first + (last - first) / 4; }
};

// The runs of one colour along the pixels that `at` gives for positions
// from `from` to `to`; thin runs are left out and the neighbours they
// separated joined when they have one colour.
QList<ColourRun> runsAlong(int from, int to, const std::function<QRgb(int)> &at)
{
    QList<ColourRun> runs;
    for (int p = from; p <= to; ++p) {
        const QRgb colour = at(p);
        if (!runs.isEmpty() && runs.last().colour == colour && runs.last().last == p - 1)
            runs.last().last = p;
        else
            runs.append({p, p, colour});
    }
    QList<ColourRun> wide;
    for (const ColourRun &run : runs) {
        if (run.last - run.first + 1 < kThinRun)
            continue;
        if (!wide.isEmpty() && wide.last().colour == run.colour)
            wide.last().last = run.last;
        else
            wide.append(run);
    }
    return wide;
}

class ProgramViewsWindowTest : public ProgramFileFixture
{
protected:
    // The program on the file of the sheet, its window at kWindowPlace with
    // the size given.
    void start(ProgramProcess &program, const LayoutContext &sheet, const QSize &size, int frames = kFrames)
    {
        startOn(program, size, [&](const QString &path) { write(path, sheet, frames); });
    }

    // The program on the file that writeFile writes at the path given.
    void startOn(ProgramProcess &program, const QSize &size, const std::function<void(const QString &)> &writeFile)
    {
        writeFile(pathOf(kFileName));
        // Its log in one stream, whose order tells what a view did after
        // what.
        program.mergeOutputChannels();
        program.start({QStringLiteral("-geometry"),
                       QStringLiteral("%1x%2+%3+%4")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(kWindowPlace.x())
                           .arg(kWindowPlace.y()),
                       pathOf(kFileName)});
        ASSERT_TRUE(ProgramWindows::waitForTitles(program, {ProgramWindows::title(kFileName)}));
        const QList<XTopLevels::TopLevel> windows = XTopLevels::mappedWindowsOf(program.pid());
        ASSERT_EQ(windows.size(), 1);
        m_window = windows.first().id;
    }

    // The window as the screen shows it once the views have drawn; kept under
    // the name.
    QImage screenshot(const QString &name)
    {
        // The views render on threads of their own after the window shows.
        QTest::qWait(3000);
        const QImage image = Screenshots::grabAt(m_window, kWindowPlace);
        Screenshots::keep(image, QStringLiteral("ProgramViewsWindowTest.") + name);
        return image;
    }

    // Closes the window and answers the question whether the data file's
    // changes may go with Discard; the program ends by itself. The keys go
    // to the question as soon as it is mapped, which a loaded machine may
    // show before its buttons take them: then the question stays, or Cancel
    // takes them and the window stays, and the close is asked again.
    void closeDiscardingChanges(ProgramProcess &program)
    {
        const QString question = QStringLiteral("Close File");
        for (int attempt = 0; attempt < 3 && program.isRunning(); ++attempt) {
            if (!ProgramWindows::titles(XTopLevels::mappedWindowsOf(program.pid())).contains(question)) {
                ASSERT_TRUE(XTopLevels::requestClose(m_window));
            }
            ASSERT_TRUE(ProgramWindows::waitForTitles(program, {ProgramWindows::title(kFileName), question}))
                << qPrintable(
                       ProgramWindows::titles(XTopLevels::mappedWindowsOf(program.pid())).join(QLatin1String(" | ")));
            for (const XTopLevels::TopLevel &window : XTopLevels::mappedWindowsOf(program.pid())) {
                if (window.title == question) {
                    // Cancel, the default, is the last of Save, Discard
                    // and Cancel.
                    ASSERT_TRUE(XTopLevels::chooseNextButton(window.id, 2));
                }
            }
            waitUntil([&] { return !program.isRunning(); }, 10000);
        }
        ASSERT_TRUE(program.waitForEnd());
        EXPECT_EQ(program.exitCode(), 0);
    }

    // Presses the left button at `from`, moves to `to` in steps and lets go,
    // as a person drags with the mouse; through the X server's test input.
    static bool dragOnScreen(const QPoint &from, const QPoint &to)
    {
        QStringList arguments{QStringLiteral("mousemove"), QString::number(kWindowPlace.x() + from.x()),
                              QString::number(kWindowPlace.y() + from.y()), QStringLiteral("mousedown"),
                              QStringLiteral("1")};
        constexpr int steps = 12;
        for (int i = 1; i <= steps; ++i) {
            const QPoint at = kWindowPlace + from + (to - from) * i / steps;
            arguments << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
                      << QString::number(at.x()) << QString::number(at.y());
        }
        arguments << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup")
                  << QStringLiteral("1");
        return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    }

    // The first coloured run below the tool bars down the column; first -1
    // when there is none.
    static ColourRun firstColouredRun(const QImage &image, int column)
    {
        const QList<ColourRun> down = runsAlong(0, image.height() - 1, [&](int y) { return image.pixel(column, y); });
        for (const ColourRun &run : down) {
            if (run.first > image.height() / 10 && QColor(run.colour).saturation() > 40)
                return run;
        }
        ColourRun none;
        none.first = -1;
        return none;
    }

    // The row of the panes' title bars: the first row below the tool bars
    // whose left quarter holds the pane title's dark text on a light bar.
    static int paneTitleRow(const QImage &image)
    {
        const ColourRun run = firstColouredRun(image, image.width() / 4);
        return run.first < 0 ? -1 : run.inside();
    }

    // The gap between the file's dock and the sheets: the first column,
    // from the left, of one colour from below the tool bars down to the
    // sheets' bottom. Every column of the dock crosses its pages' titles,
    // icons or rows.
    static int dockRight(const QImage &image)
    {
        for (int x = 0; x < image.width() / 2; ++x) {
            const QRgb colour = image.pixel(x, image.height() / 8);
            int y = image.height() / 8;
            while (y < image.height() * 9 / 10 && image.pixel(x, y) == colour)
                ++y;
            if (y == image.height() * 9 / 10)
                return x;
        }
        return 0;
    }

    // The first column of the sheets, right of the file's dock: where the
    // first pane's title bar begins. A first pane whose title bar is not
    // coloured gives the picture below it, or the replay bars under that:
    // the other pane's title bar gives the row then, when it is one. The
    // row is searched right of the dock, whose page icons it may cross.
    static int sheetLeft(const QImage &image)
    {
        constexpr int titleBarHeight = 30;
        const ColourRun first = firstColouredRun(image, image.width() / 4);
        const ColourRun other = firstColouredRun(image, image.width() * 3 / 4);
        const bool firstIsPicture = first.first >= 0 && first.last - first.first > titleBarHeight;
        const bool otherIsBar = other.first >= 0 && other.last - other.first <= titleBarHeight;
        const int row = firstIsPicture && otherIsBar ? other.inside() : paneTitleRow(image);
        for (int x = dockRight(image); row >= 0 && x < image.width(); ++x) {
            if (QColor(image.pixel(x, row)).saturation() > 40)
                return x;
        }
        return 0;
    }

    // The program's log: each of the views ended its first rendering, and
    // none of them says that it was not painted after that.
    static void expectEveryViewPainted(ProgramProcess &program, int views)
    {
        const QRegularExpression rendered(QStringLiteral("View (\\S+) of file \\S+ ended its first rendering"));
        const QRegularExpression notPainted(QStringLiteral("View (\\S+) of file \\S+ is not painted"));
        const QString log = QString::fromLocal8Bit(program.standardOutput());
        QSet<QString> renderedViews;
        for (const QString &line : log.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch first = rendered.match(line);
            if (first.hasMatch())
                renderedViews.insert(first.captured(1));
            const QRegularExpressionMatch unpainted = notPainted.match(line);
            if (unpainted.hasMatch()) {
                EXPECT_FALSE(renderedViews.contains(unpainted.captured(1))) << line.toStdString();
            }
        }
        EXPECT_EQ(renderedViews.size(), views) << log.toStdString();
    }

    // The A-scan shows frame 0 and beam 0, which the replay bars show: the
    // top of its curve stands over the peak's sample, across the picture.
    static void expectTheAScanPeak(const QImage &image, int paneLeft, int paneRight)
    {
        // The program's look, as its start-up loads it.
        viewAppearance().load(QString::fromLatin1(viewAppearanceResource));
        const QRgb curve = 0xFF000000u | viewAppearance().aScanLineColor;
        QPoint top(-1, -1);
        for (int y = 0; y < image.height() && top.x() < 0; ++y) {
            for (int x = paneLeft; x < paneRight; ++x) {
                if (image.pixel(x, y) == curve) {
                    top = QPoint(x, y);
                    break;
                }
            }
        }
        ASSERT_GE(top.x(), 0) << "the A-scan's curve shows";
        // The picture spans the first to the last pixel of its background
        // colour along that row; the curve and cursor lines stand over it.
        const QRgb background = image.pixel(top.x() + kThinRun, top.y());
        int left = paneLeft;
        while (left < top.x() && image.pixel(left, top.y()) != background)
            ++left;
        int right = paneRight - 1;
        while (right > top.x() && image.pixel(right, top.y()) != background)
            --right;
        // The picture fills the view from the banner down to the replay
        // bars, with the baseline of the low samples across its middle (they
        // are signed): a picture of another size would leave its baseline
        // elsewhere, beside stale pixels or an empty band.
        const int column = right - kThinRun;
        const auto extent = [&](int from, int step) {
            int y = from;
            for (;;) {
                int next = y + step;
                int stretch = 0;
                while (next >= 0 && next < image.height() && image.pixel(column, next) != background
                       && stretch < kThinRun) {
                    next += step;
                    ++stretch;
                }
                if (next < 0 || next >= image.height() || stretch >= kThinRun)
                    return y;
                y = next;
            }
        };
        // The zero line, a line across the whole picture.
        int baseline = -1;
        for (int y = 0; y < image.height(); ++y) {
            int drawn = 0;
            for (int x = left; x <= right; ++x)
                drawn += image.pixel(x, y) != background ? 1 : 0;
            // Lines of the picture only: the peak lies within its extent.
            const int upTo = extent(y, -1);
            const int downTo = extent(y, 1);
            if (drawn * 10 < (right - left + 1) * 9 || top.y() < upTo || top.y() > downTo)
                continue;
            const int middle = (upTo + downTo) / 2;
            if (baseline < 0 || qAbs(y - middle) < qAbs(baseline - middle))
                baseline = y;
        }
        ASSERT_GE(baseline, 0) << "a zero line crosses the picture";
        const int pictureTop = extent(baseline, -1);
        const int pictureBottom = extent(baseline, 1);
        EXPECT_NEAR(baseline, (pictureTop + pictureBottom) / 2, 4)
            << "the picture spans rows " << pictureTop << " to " << pictureBottom;
        const int width = right - left + 1;
        const int along = left + int(float(peakSample(0, 0)) * (float(width - 1) / float(kSamples - 1)));
        EXPECT_NEAR(top.x(), along, 2) << "the picture spans columns " << left << " to " << right;
    }

    // The C-scan lays the frames along x and the beams along y: each cell
    // takes the colour of the level that the gate finds for its beam in its
    // frame, so that cells of one level share a colour and cells of two
    // levels do not.
    // The colour of each level found goes into colours, when given.
    static void expectTheCScanCells(const QImage &image, int paneLeft, int paneRight,
                                    QMap<qint16, QRgb> *colours = nullptr)
    {
        const int middle = image.height() / 2;
        const QList<ColourRun> frames =
            runsAlong(paneLeft, paneRight - 1, [&](int x) { return image.pixel(x, middle); });
        ASSERT_EQ(frames.size(), kFrames) << "a column of cells for each frame";
        const int column = frames.first().inside();
        // Down that column, the picture's rows are the runs of colour across
        // which the frames' cells stand side by side.
        QList<ColourRun> rows;
        for (const ColourRun &run : runsAlong(0, image.height() - 1, [&](int y) { return image.pixel(column, y); })) {
            const QList<ColourRun> cells =
                runsAlong(paneLeft, paneRight - 1, [&](int x) { return image.pixel(x, run.inside()); });
            if (cells.size() == kFrames && QColor(run.colour).saturation() > 80)
                rows.append(run);
        }
        ASSERT_EQ(rows.size(), kBeams) << "a row of cells for each beam";
        // Beam 0 at the top or at the bottom, as the x axis runs.
        const auto levelAt = [](int row, int frame, bool upward) {
            return peakLevel(upward ? kBeams - 1 - row : row, frame);
        };
        bool matchedOneWay = false;
        for (const bool upward : {false, true}) {
            QMap<qint16, QRgb> colourOfLevel;
            QMap<QRgb, qint16> levelOfColour;
            bool consistent = true;
            for (int r = 0; r < kBeams && consistent; ++r) {
                for (int k = 0; k < kFrames && consistent; ++k) {
                    const QRgb colour = image.pixel(frames.at(k).inside(), rows.at(r).inside());
                    const qint16 level = levelAt(r, k, upward);
                    consistent =
                        colourOfLevel.value(level, colour) == colour && levelOfColour.value(colour, level) == level;
                    colourOfLevel.insert(level, colour);
                    levelOfColour.insert(colour, level);
                }
            }
            if (consistent && colours)
                *colours = colourOfLevel;
            matchedOneWay = matchedOneWay || consistent;
        }
        EXPECT_TRUE(matchedOneWay) << "every level found has a colour of its own";
    }

    // The top and the end view lay the frames along x, each frame's column
    // showing a sample of the frame on each line across the beams, or
    // across the depth: a column shows the colours of most of its frame's
    // peak levels and of no other frame's level. The colours of the levels
    // are those of the C-scan.
    static void expectTheFramesPeaks(const QImage &image, int paneLeft, int paneRight,
                                     const QMap<qint16, QRgb> &colourOfLevel)
    {
        QMap<QRgb, qint16> levelOfColour;
        for (auto level = colourOfLevel.cbegin(); level != colourOfLevel.cend(); ++level)
            levelOfColour.insert(level.value(), level.key());
        // The picture spans the low samples' colour, which fills it above
        // the peaks, from its first to its last pixel.
        const int row = image.height() / 4;
        QMap<QRgb, int> counts;
        for (int x = paneLeft; x < paneRight; ++x)
            ++counts[image.pixel(x, row)];
        QRgb low = 0;
        for (auto count = counts.cbegin(); count != counts.cend(); ++count)
            low = count.value() > counts.value(low) ? count.key() : low;
        int left = paneLeft;
        while (left < paneRight && image.pixel(left, row) != low)
            ++left;
        int right = paneRight - 1;
        while (right > left && image.pixel(right, row) != low)
            --right;
        ASSERT_GT(right - left, kFrames * kThinRun) << "the picture shows";
        const int width = right - left + 1;
        bool matchedOneWay = false;
        QString seen;
        // The first frame on the left or on the right, as the scan axis runs.
        for (const bool leftward : {false, true}) {
            bool consistent = true;
            for (int k = 0; k < kFrames && consistent; ++k) {
                // A quarter into the frame's column, clear of the cursor line
                // across the middle of the picture.
                const int x = left + int((k + 0.25) * width / kFrames);
                const int frame = leftward ? kFrames - 1 - k : k;
                QSet<qint16> levels;
                for (int b = 0; b < kBeams; ++b)
                    levels.insert(peakLevel(b, frame));
                QSet<qint16> shown;
                for (int y = 0; y < image.height(); ++y) {
                    const QRgb colour = image.pixel(x, y);
                    if (levelOfColour.contains(colour))
                        shown.insert(levelOfColour.value(colour));
                }
                QStringList foreign;
                for (const qint16 level : shown) {
                    if (!levels.contains(level))
                        foreign << QString::number(level);
                }
                seen += QStringLiteral("frame %1 at x %2 shows %3 of its levels and those of other frames %4; ")
                            .arg(frame)
                            .arg(x)
                            .arg(shown.size() - foreign.size())
                            .arg(foreign.join(QLatin1Char(',')));
                consistent = foreign.isEmpty() && shown.size() * 2 >= kBeams;
            }
            matchedOneWay = matchedOneWay || consistent;
        }
        EXPECT_TRUE(matchedOneWay) << seen.toStdString();
    }

    // The thickness B-scan shows the frame under its cursor, frame 0, with
    // the beams side by side along x and depth downwards: each beam's peak is
    // a short bar at the depth of its sample, in the colour of its level.
    static void expectTheThicknessBars(const QImage &image)
    {
        // The picture's background spans a row below every bar.
        const int low = image.height() * 3 / 4;
        const QList<ColourRun> along = runsAlong(0, image.width() - 1, [&](int x) { return image.pixel(x, low); });
        ColourRun picture;
        for (const ColourRun &run : along)
            picture = run.last - run.first > picture.last - picture.first ? run : picture;
        const QRgb background = picture.colour;
        const int width = picture.last - picture.first + 1;
        const auto barAt = [&](int x, int y) {
            const QRgb colour = image.pixel(x, y);
            const QColor seen(colour);
            return colour != background && seen.saturation() > 80 && seen.value() > 80
                && image.pixel(x - kThinRun, y) == colour && image.pixel(x + kThinRun, y) == colour;
        };
        // The bars of the beams: the first bar down each beam's column that
        // is no line across the whole picture.
        QList<QPoint> bars;
        QSet<QRgb> colours;
        // A quarter into its column, clear of the cursor's line.
        const auto columnOf = [&](int beam) { return picture.first + int((beam + 0.25) * width / kBeams); };
        for (int b = 0; b < kBeams; ++b) {
            const int x = columnOf(b);
            // The beams four away hold their bars at other depths: what
            // shows there at the same depth in the same colour is a line.
            const int besides[] = {columnOf((b + 4) % kBeams), columnOf((b + 12) % kBeams)};
            int found = -1;
            for (int y = 0; y < low && found < 0; ++y) {
                const QRgb colour = image.pixel(x, y);
                if (barAt(x, y) && image.pixel(besides[0], y) != colour && image.pixel(besides[1], y) != colour)
                    found = y;
            }
            ASSERT_GE(found, 0) << "beam " << b << " shows its peak";
            bars.append(QPoint(x, found));
            colours.insert(image.pixel(x, found));
        }
        EXPECT_EQ(colours.size(), kBeams) << "each beam's level has a colour of its own";
        // Deeper by the peak's sample: a stair of the eight samples, twice.
        for (int b = 1; b < kBeams; ++b) {
            SCOPED_TRACE(b);
            const int step = peakSample(b, 0) - peakSample(b - 1, 0);
            if (step > 0)
                EXPECT_GT(bars.at(b).y(), bars.at(b - 1).y());
            else
                EXPECT_NEAR(bars.at(b).y(), bars.at(b - kBeams / 2).y(), 1);
        }
    }

    // The picture of a view alone on its sheet: the tallest stretch of one
    // colour down the middle of the window, and the widest of that colour
    // across it, lines drawn over it left aside; then up and down over the
    // rows of one other colour (lines of no data) to the pane's border,
    // whose colours stand beside the picture on its left.
    static QRect pictureOf(const QImage &image)
    {
        const auto longest = [](const QList<ColourRun> &runs) {
            ColourRun best;
            for (const ColourRun &run : runs)
                best = run.last - run.first > best.last - best.first ? run : best;
            return best;
        };
        const int column = image.width() / 2;
        const ColourRun down = longest(runsAlong(0, image.height() - 1, [&](int y) { return image.pixel(column, y); }));
        // A row may lie along a line that the picture shows in part.
        ColourRun across;
        for (int step = 1; step < 8; ++step) {
            const int y = down.first + (down.last - down.first) * step / 8;
            const ColourRun run = longest(runsAlong(0, image.width() - 1, [&](int x) { return image.pixel(x, y); }));
            if (run.colour == down.colour && run.last - run.first > across.last - across.first)
                across = run;
        }
        const auto pictureRow = [&](int y) {
            if (y < 0 || y >= image.height() || across.first < 2)
                return false;
            const QList<ColourRun> runs =
                runsAlong(across.first, across.last, [&](int x) { return image.pixel(x, y); });
            return runs.size() == 1 && runs.first().colour != image.pixel(across.first - 1, y)
                && runs.first().colour != image.pixel(across.first - 2, y);
        };
        int top = down.first;
        while (pictureRow(top - 1))
            --top;
        int bottom = down.last;
        while (pictureRow(bottom + 1))
            ++bottom;
        return QRect(QPoint(across.first, top), QPoint(across.last, bottom));
    }

    static const QString kFileName;
    unsigned long m_window = 0;
};

const QString ProgramViewsWindowTest::kFileName = QStringLiteral("recorded.utdata");

} // namespace

TEST_F(ProgramViewsWindowTest, theAScanAndTheCScanOfItsGateDrawTheFilesSamplesAtEverySizeAndPlace)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    const QSize first(1400, 900);
    const QSize resized(1200, 800);
    start(program, sheetOf(QStringLiteral("Views"), {{AScanViewType, kGate, -1}, {CScanViewType, -1, kGate}}), first);
    if (HasFatalFailure())
        return;
    // The two panes share the sheet's width: the A-scan on the left, then on
    // the right once the user has dragged it onto the C-scan.
    const struct
    {
        const char *name;
        QSize size;
        bool swapped;
    } steps[] = {{"aScanAndCScan", first, false},
                 {"aScanAndCScanResized", resized, false},
                 {"cScanAndAScanSwapped", resized, true}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(XTopLevels::resize(m_window, step.size));
        if (step.swapped) {
            // By the A-scan's title bar, into the middle of the C-scan.
            const int titleRow = paneTitleRow(screenshot(QStringLiteral("beforeSwap")));
            ASSERT_GT(titleRow, 0);
            ASSERT_TRUE(dragOnScreen(QPoint(step.size.width() / 4, titleRow),
                                     QPoint(step.size.width() * 3 / 4, step.size.height() / 2)));
        }
        const QImage image = screenshot(QLatin1String(step.name));
        ASSERT_EQ(image.size(), step.size);
        const int left = sheetLeft(image);
        const int half = (left + image.width()) / 2;
        if (step.swapped) {
            expectTheCScanCells(image, left + kThinRun, half);
            expectTheAScanPeak(image, half, image.width());
        } else {
            expectTheAScanPeak(image, left, half);
            expectTheCScanCells(image, half + kThinRun, image.width());
        }
    }
    closeDiscardingChanges(program);
    expectEveryViewPainted(program, 2);
}

// The layouts of the file's Views page that can be dragged, in the order
// listed: the left end of the top row of each one's picture, a line of black
// pixels as wide as the icon, in the dock left of the sheets (the pictures
// of disabled entries are greyed). The entries stand at the indent of the
// first; the icons of the dock's other pages below them do not.
static QList<QPoint> enabledLayoutIcons(const QImage &image, int dockRight)
{
    constexpr int iconWidth = 14;
    constexpr int iconHeight = 16;
    QList<QPoint> icons;
    for (int y = image.height() / 10; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < dockRight; ++x) {
            run = image.pixel(x, y) == qRgb(0, 0, 0) ? run + 1 : 0;
            if (run >= iconWidth) {
                if (icons.isEmpty() || icons.first().x() == x - run + 1)
                    icons.append(QPoint(x - run + 1, y));
                y += iconHeight;
                break;
            }
        }
    }
    return icons;
}

// The whole road from a file to its picture: the program opened on a data
// file without a stored sheet shows one empty pane beside the file's dock;
// each standard layout that the Views page offers for the file, dragged from
// it onto that pane with the mouse through the X server, fills the sheet
// with views that all draw. "A-scan and C-scan" draws the file's samples in
// its A-scan and the levels of the A-scan's gate in the C-scan beside it.
TEST_F(ProgramViewsWindowTest, eachLayoutDraggedFromTheViewsPageDrawsAllItsViews)
{
    const QSize size(1400, 900);
    const struct
    {
        const char *name;
        int views;
        // The pixels of the views, for the sheet's left column. The rows
        // stand in the order the page lists the layouts.
        std::function<void(const QImage &, int)> expectPictures;
    } layouts[] = {
        {"A-scan and C-scan", 2,
         [](const QImage &image, int left) {
             const int half = (left + image.width()) / 2;
             expectTheAScanPeak(image, left, half);
             expectTheCScanCells(image, half + kThinRun, image.width());
         }},
        {"Merged views", 2,
         [](const QImage &image, int left) {
             const int half = (left + image.width()) / 2;
             {
                 SCOPED_TRACE("encoded view");
                 expectTheCScanCells(image, left + kThinRun, half);
             }
             {
                 SCOPED_TRACE("extraction view");
                 expectTheCScanCells(image, half + kThinRun, image.width());
             }
         }},
        // The A-scan is the right pane, 40 % of the sheet.
        {"Sectorial and A-scan", 2,
         [](const QImage &image, int left) {
             expectTheAScanPeak(image, left + (image.width() - left) * 6 / 10 + kThinRun, image.width());
         }},
        {"Top and end views", 3, [](const QImage &image, int left) { expectTheAScanPeak(image, left, image.width()); }},
    };
    // Each layout on a program of its own: the failure of one leaves the
    // others to be tried.
    const auto dropEntry = [&](int entry) {
        const auto &layout = layouts[entry];
        ProgramProcess program(user, QStringLiteral("xcb"));
        ASSERT_NO_FATAL_FAILURE(start(program, LayoutContext(), size));
        const QImage page = screenshot(QStringLiteral("viewsPage"));
        const int left = sheetLeft(page);
        ASSERT_GT(left, 0) << "the dock stands left of the sheet";
        const QList<QPoint> icons = enabledLayoutIcons(page, left);
        ASSERT_EQ(icons.size(), int(std::size(layouts))) << "the layouts offered for the file";
        // From the entry's name into the middle of the empty pane.
        ASSERT_TRUE(
            dragOnScreen(icons.at(entry) + QPoint(40, 8), QPoint((left + size.width()) / 2, size.height() / 2)));
        const QImage image = screenshot(QStringLiteral("droppedFromViewsPage.") + QString::number(entry));
        layout.expectPictures(image, left);
        closeDiscardingChanges(program);
        expectEveryViewPainted(program, layout.views);
    };
    for (int entry = 0; entry < int(std::size(layouts)); ++entry) {
        SCOPED_TRACE(layouts[entry].name);
        dropEntry(entry);
    }
}

// Start-up registers the summary's item type: a stored sheet holding a
// summary pane opens with the file's summary beside its A-scan.
TEST_F(ProgramViewsWindowTest, aStoredSheetWithASummaryPaneShowsTheFilesSummary)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    LayoutContext sheets = sheetOf(QStringLiteral("Views"), {{AScanViewType, -1, -1}, {AScanViewType, -1, -1}});
    LayoutDocItem &summary = sheets.sheets.front().front().items.back();
    summary.itemType = QStringLiteral("LayoutItemSummary");
    summary.subtype = -1;
    summary.content = QDomDocument();
    const QSize size(1200, 800);
    start(program, sheets, size);
    const QImage image = screenshot(QStringLiteral("summaryPane"));
    const int left = sheetLeft(image);
    ASSERT_GT(left, 0);
    const int half = (left + image.width()) / 2;
    expectTheAScanPeak(image, left, half);
    // The summary's words: dark text on the light view, in lines down the
    // right pane.
    QSet<int> textRows;
    for (int y = image.height() / 5; y < image.height() * 9 / 10; ++y) {
        for (int x = half + 20; x < image.width() - 20; ++x) {
            if (qGray(image.pixel(x, y)) < 80 && qGray(image.pixel(x, y - 1)) > 160)
                textRows.insert(y / 20);
        }
    }
    EXPECT_GE(textRows.size(), 10) << "lines of text down the summary pane";
    closeDiscardingChanges(program);
    const QString log = QString::fromLocal8Bit(program.standardOutput());
    EXPECT_FALSE(log.contains(QStringLiteral("LayoutItemSummary"))) << log.toStdString();
}

// Start-up registers the measurement table: a stored sheet holding one opens
// with the readings of the A-scan's gate that it names, in their order.
TEST_F(ProgramViewsWindowTest, aStoredSheetWithAMeasurementPaneListsTheGatesReadings)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    LayoutContext sheets = sheetOf(QStringLiteral("Views"), {{AScanViewType, kGate, -1}, {AScanViewType, -1, -1}});
    LayoutDocItem &table = sheets.sheets.front().front().items.back();
    table.itemType = QStringLiteral("LayoutItemMeasurement");
    table.subtype = -1;
    table.content = QDomDocument(QStringLiteral("options"));
    QDomElement options = table.content.createElement(QStringLiteral("options"));
    QDomElement measurements = table.content.createElement(QStringLiteral("measurements"));
    measurements.setAttribute(QStringLiteral("values"), QStringLiteral("G1_depth;G1_amplitude"));
    options.appendChild(measurements);
    table.content.appendChild(options);
    const QSize size(1200, 800);
    start(program, sheets, size);
    const QImage image = screenshot(QStringLiteral("measurementPane"));
    const int left = sheetLeft(image);
    ASSERT_GT(left, 0);
    const int half = (left + image.width()) / 2;
    expectTheAScanPeak(image, left, half);
    // Two rows of dark text at the top of the right pane's table.
    QSet<int> textRows;
    for (int y = 0; y < image.height() / 2; ++y) {
        for (int x = half + 20; x < image.width() - 60; ++x) {
            if (qGray(image.pixel(x, y)) < 80 && qGray(image.pixel(x, y - 1)) > 160)
                textRows.insert(y / 16);
        }
    }
    EXPECT_GE(textRows.size(), 2) << "the table's rows";
    closeDiscardingChanges(program);
    const QString log = QString::fromLocal8Bit(program.standardOutput());
    EXPECT_FALSE(log.contains(QStringLiteral("LayoutItemMeasurement"))) << log.toStdString();
}

// The dock's last page, Measurements, opened with a click on its title:
// below the encoded-axis reference the page lists the readings that the
// A-scan's gate publishes, a row of text each, more rows down the lower half
// of the dock than its page titles; the A-scan beside it still draws the
// file's peak.
TEST_F(ProgramViewsWindowTest, theMeasurementsPageListsTheReadingsOfTheGate)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    start(program, sheetOf(QStringLiteral("Views"), {{AScanViewType, kGate, -1}}), QSize(1200, 800));
    if (HasFatalFailure())
        return;
    const QImage before = screenshot(QStringLiteral("beforeMeasurementsPage"));
    const int dock = dockRight(before);
    ASSERT_GT(dock, 100);
    // The rows of dark text in the dock, from the bottom up: the status
    // bar's word, then the last page's title.
    const auto textRuns = [&](const QImage &image, int top, int bottom) {
        QList<ColourRun> runs;
        for (int y = bottom; y >= top; --y) {
            bool text = false;
            for (int x = 20; x < dock - 20 && !text; ++x)
                text = qGray(image.pixel(x, y)) < 80;
            if (text && !runs.isEmpty() && runs.last().first == y + 1)
                runs.last().first = y;
            else if (text)
                runs.append({y, y, 0});
        }
        return runs;
    };
    const QList<ColourRun> bottomUp = textRuns(before, before.height() / 2, before.height() - 1);
    ASSERT_GE(bottomUp.size(), 2);
    const int title = (bottomUp.at(1).first + bottomUp.at(1).last) / 2;
    // Between the middle and the status bar the Views page leaves only page
    // titles, of which there are nine; the readings' rows are more.
    const int statusTop = bottomUp.at(0).first - 1;
    const int pageTitles = 9;
    EXPECT_LE(textRuns(before, before.height() / 2, statusTop).size(), pageTitles);
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(kWindowPlace.x() + 60),
                           QString::number(kWindowPlace.y() + title), QStringLiteral("click"), QStringLiteral("1")}),
        0);
    const QImage image = screenshot(QStringLiteral("measurementsPage"));
    EXPECT_GT(textRuns(image, image.height() / 2, statusTop).size(), pageTitles) << "the gate's readings";
    const int left = sheetLeft(image);
    ASSERT_GT(left, dock - 1);
    expectTheAScanPeak(image, left, image.width());
    closeDiscardingChanges(program);
    expectEveryViewPainted(program, 1);
}

TEST_F(ProgramViewsWindowTest, aCScanWithTheOptionsOfANewViewGivesEachLevelItsOwnColour)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    start(program,
          sheetOf(QStringLiteral("Views"),
                  {{AScanViewType, kGate, -1, kGateKind, false}, {CScanViewType, -1, kGate, kGateKind, false}}),
          QSize(1200, 800));
    if (HasFatalFailure())
        return;
    const QImage image = screenshot(QStringLiteral("cScanOfNewOptions"));
    expectTheCScanCells(image, (sheetLeft(image) + image.width()) / 2 + kThinRun, image.width());
    closeDiscardingChanges(program);
}

// A layout stored on a longer file starts the C-scan far beyond the frames of
// this one: the view starts within the file and draws every frame.
TEST_F(ProgramViewsWindowTest, aCScanStoredBeyondTheFilesLastFrameStartsWithinItsFrames)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    start(program,
          sheetOf(QStringLiteral("Views"),
                  {{AScanViewType, kGate, -1}, {CScanViewType, -1, kGate, kGateKind, true, 100u * kFrames}}),
          QSize(1200, 800));
    if (HasFatalFailure())
        return;
    const QImage image = screenshot(QStringLiteral("cScanStoredBeyondTheFrames"));
    expectTheCScanCells(image, (sheetLeft(image) + image.width()) / 2 + kThinRun, image.width());
    closeDiscardingChanges(program);
}

TEST_F(ProgramViewsWindowTest, theThicknessBScanDrawsTheShownFramesPeaksAtTheirDepths)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    start(program, sheetOf(QStringLiteral("Views"), {{BeamSectionViewType, -1, -1}}), QSize(900, 700));
    if (HasFatalFailure())
        return;
    expectTheThicknessBars(screenshot(QStringLiteral("thicknessBScan")));
    closeDiscardingChanges(program);
    expectEveryViewPainted(program, 1);
}

TEST_F(ProgramViewsWindowTest, theTopAndTheEndViewDrawEachFramesPeaksInTheColoursOfTheirLevels)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    // The C-scan beside them shows the colour of each level.
    start(
        program,
        sheetOf(QStringLiteral("Views"),
                {{AScanViewType, kGate, -1}, {CScanViewType, -1, kGate}, {TopViewType, -1, -1}, {EndViewType, -1, -1}}),
        QSize(1600, 900));
    if (HasFatalFailure())
        return;
    const QImage image = screenshot(QStringLiteral("topAndEndViews"));
    const int left = sheetLeft(image);
    const int pane = (image.width() - left) / 4;
    QMap<qint16, QRgb> colourOfLevel;
    expectTheCScanCells(image, left + pane + kThinRun, left + 2 * pane, &colourOfLevel);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(colourOfLevel.isEmpty());
    {
        SCOPED_TRACE("top view");
        expectTheFramesPeaks(image, left + 2 * pane + kThinRun, left + 3 * pane, colourOfLevel);
    }
    {
        SCOPED_TRACE("end view");
        expectTheFramesPeaks(image, left + 3 * pane + kThinRun, image.width(), colourOfLevel);
    }
    closeDiscardingChanges(program);
    expectEveryViewPainted(program, 4);
}

TEST_F(ProgramViewsWindowTest, theTopViewOfAComputedSectorScanDrawsEachMarkedPeakAtTheRowOfItsComputedX)
{
    const sectorscandatafile::PeakPlaces places = sectorscandatafile::computedPeakPlaces();
    if (HasFatalFailure())
        return;
    ProgramProcess program(user, QStringLiteral("xcb"));
    const QByteArray sheet = sheetOf(QStringLiteral("Views"), {{TopViewType, -1, -1}}).toXmlText();
    startOn(program, QSize(900, 700), [&](const QString &path) {
        sectorscandatafile::write(path, sheet, sectorscandatafile::kFirstActive, sectorscandatafile::kActiveElements,
                                  sectorscandatafile::Peaks::markedBeams);
    });
    if (HasFatalFailure())
        return;
    const QImage image = screenshot(QStringLiteral("sectorTopView"));
    const QRect picture = pictureOf(image);
    SCOPED_TRACE(testing::Message() << "the picture spans " << picture.left() << ", " << picture.top() << " to "
                                    << picture.right() << ", " << picture.bottom());
    sectorscandatafile::expectMarkedPeaks(image, picture, places);
    closeDiscardingChanges(program);
    expectEveryViewPainted(program, 1);
}

// The sectorial view of a computed sector scan: the fan of its laws, from
// -45 to 45 degrees, fills a pane of the running program.
TEST_F(ProgramViewsWindowTest, theSectorialViewOfAComputedSectorScanDrawsItsFan)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    const QByteArray sheet = sheetOf(QStringLiteral("Views"), {{SceneViewType, -1, -1}}).toXmlText();
    startOn(program, QSize(900, 700), [&](const QString &path) { sectorscandatafile::write(path, sheet); });
    if (HasFatalFailure())
        return;
    const QImage image = screenshot(QStringLiteral("sectorialView"));
    // Most beams hold their low level: the fan's colour is the commonest of
    // the screen but for the window's own, and spans both halves of it.
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            ++counts[image.pixel(x, y)];
    ASSERT_GE(counts.size(), 3);
    EXPECT_GT(counts.size(), 3) << "the peaks show in colours of their own";
    closeDiscardingChanges(program);
    expectEveryViewPainted(program, 1);
}

TEST_F(ProgramViewsWindowTest, viewsReadingABoxOfAnotherViewCloseWithTheProgramWithoutAnError)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    // The D-scan's pane comes first: its box would go before the views that
    // read it.
    constexpr int kBox = 800;
    start(program,
          sheetOf(QStringLiteral("Views"),
                  {{MetalPathViewType, kBox, -1, kBoxKind}, {TopViewType, -1, kBox}, {EndViewType, -1, kBox}}),
          QSize(1400, 900));
    if (HasFatalFailure())
        return;
    screenshot(QStringLiteral("extractedFromABox"));
    const int before = program.standardOutput().size();
    closeDiscardingChanges(program);
    const QByteArray closing = program.standardOutput().mid(before);
    EXPECT_FALSE(closing.contains("ERROR ")) << closing.toStdString();
    expectEveryViewPainted(program, 3);
}

TEST_F(ProgramViewsWindowTest, theViewsOfAFileWithoutFramesEndTheirFirstRendering)
{
    ProgramProcess program(user, QStringLiteral("xcb"));
    start(program,
          sheetOf(QStringLiteral("Views"),
                  {{AScanViewType, kGate, -1},
                   {CScanViewType, -1, kGate},
                   {TopViewType, -1, -1},
                   {BeamSectionViewType, -1, -1}}),
          QSize(1400, 900), 0);
    if (HasFatalFailure())
        return;
    screenshot(QStringLiteral("noFrames"));
    closeDiscardingChanges(program);
    expectEveryViewPainted(program, 4);
}
