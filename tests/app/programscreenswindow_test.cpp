// The real program's main window as the X server shows it, without a file
// and with a configuration opened from the command line: grabbed from the
// screen by this process, kept as test output and compared with the stored
// references, and read in the picture itself: six menu titles in the bundled
// font, tool bars of drawn icons (those of the file actions in colour once a
// file is open), the status bar's one word, and the title.
#include "common/programfilefixture.h"
#include "common/programprocess.h"
#include "common/programwindows.h"
#include "common/screenshots.h"
#include "common/xtoplevels.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const char kBundledFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A span of columns [first, last].
using Columns = QPair<int, int>;

// The rows that rule the window across, as the menu bar's and the tool bars'
// lower edges do: one colour all along, set apart from the window's background.
QList<int> ruleRows(const QImage &image, int left = 0)
{
    const int background = qGray(image.pixel(0, 0));
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        bool uniform = true;
        for (int x = left + 1; x < image.width() && uniform; ++x)
            uniform = line[x] == line[left];
        if (uniform && qAbs(qGray(line[left]) - background) > 16)
            rows << y;
    }
    return rows;
}

// The rules across the sheets: a file's dock at the left stands beside the
// sheets and breaks their bottom rule. The sheets begin at the first column
// from which three rules run through to the right edge.
QList<int> ruleRowsOfTheSheets(const QImage &image)
{
    for (int left = 0; left < image.width() / 2; ++left) {
        const QList<int> rows = ruleRows(image, left);
        if (rows.size() >= 3)
            return rows;
    }
    return ruleRows(image);
}

// The spans of columns between the rows (top included, bottom not) that hold
// a pixel which the test sets apart from the row's background (its first
// pixel); spans with at most gap columns between them are one.
QList<Columns> inkSpans(const QImage &image, int top, int bottom, int gap,
                        const std::function<bool(QRgb pixel, QRgb background)> &isInk)
{
    QList<Columns> spans;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = top; y < bottom && !ink; ++y)
            ink = isInk(image.pixel(x, y), image.pixel(0, y));
        if (!ink)
            continue;
        if (!spans.isEmpty() && x - spans.last().second - 1 <= gap)
            spans.last().second = x;
        else
            spans.append({x, x});
    }
    return spans;
}

bool isText(QRgb pixel, QRgb)
{
    return qGray(pixel) < 110;
}

// Any trace of a letter, its smoothed edges too.
bool isLetterEdge(QRgb pixel, QRgb background)
{
    return qGray(background) - qGray(pixel) > 40;
}

bool isDrawn(QRgb pixel, QRgb background)
{
    return qAbs(qGray(pixel) - qGray(background)) > 40 || QColor(pixel).saturation() > 80;
}

bool isColoured(QRgb pixel, QRgb)
{
    const QColor colour(pixel);
    return colour.saturation() > 80 && colour.value() > 60;
}

int pixelsIn(const QImage &image, int top, int bottom, Columns span, const std::function<bool(QRgb, QRgb)> &test)
{
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = span.first; x <= span.second; ++x)
            count += test(image.pixel(x, y), image.pixel(0, y)) ? 1 : 0;
    }
    return count;
}

struct WindowCase
{
    const char *name;
    // The configuration opened from the command line; none when empty.
    const char *file;
};

class ProgramScreensWindowTest : public ProgramFileFixture
{
protected:
    void SetUp() override
    {
        ProgramFileFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const int font = QFontDatabase::addApplicationFont(QLatin1String(kBundledFontFile));
        ASSERT_GE(font, 0);
        bundledFont = QFont(QFontDatabase::applicationFontFamilies(font).value(0), 9);
    }

    // The program's one window of the title, grabbed once it is drawn.
    static QImage screenshotOfWindow(ProgramProcess &program, const QString &title, const QString &name)
    {
        EXPECT_TRUE(ProgramWindows::waitForTitles(program, {title}));
        const QList<XTopLevels::TopLevel> windows = XTopLevels::mappedWindowsOf(program.pid());
        if (windows.size() != 1)
            return QImage();
        const QImage image = Screenshots::grabAt(windows.first().id, QPoint(0, 400));
        Screenshots::keep(image, name);
        return image;
    }

    QFont bundledFont;
};

} // namespace

TEST_F(ProgramScreensWindowTest, theWindowShowsItsMenusToolBarsAndStatusWithoutAndWithAConfiguration)
{
    const WindowCase cases[] = {{"withoutFile", ""}, {"withConfiguration", "weld.utcfg"}};
    QList<int> colouredIcons;
    for (const WindowCase &row : cases) {
        SCOPED_TRACE(row.name);
        const QString file = QLatin1String(row.file);
        if (!file.isEmpty())
            writeConfiguration(file);
        ProgramProcess program(user, QStringLiteral("xcb"));
        program.start(file.isEmpty() ? QStringList() : QStringList{pathOf(file)});
        const QString name = QStringLiteral("ProgramScreensWindowTest.%1").arg(QLatin1String(row.name));
        const QImage image = screenshotOfWindow(program, ProgramWindows::title(file), name);
        ASSERT_FALSE(image.isNull());

        // Menu bar, tool bars, the sheets, then the status bar.
        const QList<int> rules = ruleRowsOfTheSheets(image);
        ASSERT_EQ(rules.size(), 3);
        const int menuBottom = rules.at(0);
        const int toolBarsBottom = rules.at(1);
        const int sheetsBottom = rules.at(2);

        // Six titles, letters a few pixels apart, titles further; in one row
        // below the letters (descenders aside) a stroke from the start of
        // each title's first letter: the key that opens it.
        const QStringList texts{QStringLiteral("File"), QStringLiteral("Edit"),   QStringLiteral("Layout"),
                                QStringLiteral("View"), QStringLiteral("Report"), QStringLiteral("Help")};
        const QList<Columns> titles = inkSpans(image, 0, menuBottom, 6, isText);
        ASSERT_EQ(titles.size(), texts.size());
        int underlineRow = -1;
        for (int y = 0; y < menuBottom && underlineRow < 0; ++y) {
            const QList<Columns> runs = inkSpans(image, y, y + 1, 0, isText);
            int underlined = 0;
            for (const Columns &title : titles) {
                for (const Columns &run : runs) {
                    if (run.first == title.first && run.second - run.first + 1 >= 4) {
                        ++underlined;
                        break;
                    }
                }
            }
            if (underlined == texts.size())
                underlineRow = y;
        }
        ASSERT_GT(underlineRow, 0);
        // The letters alone, in the bundled font at its size.
        const QList<Columns> words = inkSpans(image, 0, underlineRow, 6, isLetterEdge);
        ASSERT_EQ(words.size(), texts.size());
        const QFontMetrics metrics(bundledFont);
        for (int i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(texts.at(i).toStdString());
            EXPECT_NEAR(words.at(i).second - words.at(i).first + 1, metrics.boundingRect(texts.at(i)).width(), 2);
        }

        // Icons, not blank squares: each with light and dark.
        QList<Columns> icons;
        for (const Columns &span : inkSpans(image, menuBottom + 1, toolBarsBottom, 2, isDrawn)) {
            if (span.second - span.first + 1 >= 10)
                icons << span;
        }
        EXPECT_GE(icons.size(), 20);
        int coloured = 0;
        for (const Columns &icon : icons) {
            EXPECT_GT(pixelsIn(image, menuBottom + 1, toolBarsBottom, icon, isDrawn), 20)
                << icon.first << "-" << icon.second;
            coloured += pixelsIn(image, menuBottom + 1, toolBarsBottom, icon, isColoured) >= 5 ? 1 : 0;
        }
        colouredIcons << coloured;
        RecordProperty(row.name,
                       QStringLiteral("%1 icons, %2 in colour").arg(icons.size()).arg(coloured).toStdString());

        // The status bar's one word at its left; its size grip at the right.
        QList<Columns> status;
        for (const Columns &span : inkSpans(image, sheetsBottom + 1, image.height(), 6, isLetterEdge)) {
            if (span.first < image.width() - 20)
                status << span;
        }
        ASSERT_EQ(status.size(), 1);
        EXPECT_NEAR(status.first().second - status.first().first + 1,
                    metrics.boundingRect(QStringLiteral("Ready")).width(), 2);
        EXPECT_LT(status.first().first, 10);

        EXPECT_TRUE(Screenshots::matchesReference(
            image, QStringLiteral(QUILLON_SCREENS_FOLDER "/%1.png").arg(QLatin1String(row.name))));
        EXPECT_TRUE(ProgramWindows::closeAllAndWait(program));
    }
    // An open file enables Save, the recent files, which now hold it, their
    // menu, and the unit and background toggles; the law file of a
    // configuration of computed laws and the commands that wait for their
    // receivers (import, report) stay grey.
    ASSERT_EQ(colouredIcons.size(), 2);
    EXPECT_EQ(colouredIcons.at(1), colouredIcons.at(0) + 4);
}
