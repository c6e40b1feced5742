// Sheets as a real window shows them: four panes of which the active one's
// title bar carries the colour scheme's gradient, one pane maximised alone,
// and the tab widget with three sheets and its corner button. Checked on the
// pixels that carry the meaning, then against reference pictures.
#include "app/frames/layoutframemenubar.h"
#include "app/startup/applicationidentity.h"

#include "support/productcolorscheme.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include "sheetfixture.h"

#include <QDir>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

namespace {

// Puts a real window of 900 by 640 on screen and checks the painted sheets on two levels: widget
// state and single pixels first, then the whole picture against a stored reference. Each test
// arranges the sheet or tabs, waits for the layout to settle, and grabs one picture that later
// checks read. Helpers translate widget positions into that picture's coordinates, so a picture
// must be of the same widget that the positions are mapped to.
class SheetWindowTest : public RealWindows::Fixture<SheetFixture>
{
protected:
    void SetUp() override
    {
        // The product's colours and its logo, as start-up sets them.
        m_savedSearchPaths = QDir::searchPaths(QStringLiteral("productBranding"));
        // Search paths belong to the whole process, so the earlier ones are saved above and put
        // back in TearDown for the tests that follow.
        QDir::setSearchPaths(QStringLiteral("productBranding"), brandingResourceRoots());
        RealWindows::Fixture<SheetFixture>::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function; without this
        // check the code below would go on to use a window that may not exist.
        if (IsSkipped() || HasFatalFailure())
            return;
        loadProductColorScheme();
        window->resize(900, 640);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::setActiveWindow(window.get());
    }

    void TearDown() override
    {
        // The base TearDown dereferences the window, which can be null when set-up was skipped
        // early. The search paths are restored in either case.
        if (window)
            RealWindows::Fixture<SheetFixture>::TearDown();
        QDir::setSearchPaths(QStringLiteral("productBranding"), m_savedSearchPaths);
    }

    static QImage pictureOf(QWidget &widget, const char *name)
    {
        // Runs the event loop briefly so that pending layout and paint events are done before the
        // grab.
        QTest::qWait(50);
        // One fixed pixel format without alpha keeps colour reads and picture comparison
        // independent of what the grab returns.
        const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        Screenshots::keep(image, Screenshots::currentTestName() + QLatin1Char('-') + QLatin1String(name));
        return image;
    }

    static bool near(const QColor &a, const QColor &b, int tolerance = 8)
    {
        // Each channel is compared on its own: with a tolerance of 24, red 100 matches 124 but not
        // 125, however close green and blue are.
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
            && qAbs(a.blue() - b.blue()) <= tolerance;
    }

    // The colour of the title bar at its right end, where the gradient from
    // the bottom-left corner nearly reaches its end colour.
    static QColor titleEndColour(const QImage &picture, const QWidget &in, const LayoutFrame &frame)
    {
        const QWidget *bar = frame.menuBar();
        // For a bar 400 wide this reads x 360, y 3 of the bar, moved into the coordinates of the
        // grabbed widget, which must be an ancestor of the bar.
        return picture.pixelColor(bar->mapTo(&in, QPoint(bar->width() * 9 / 10, 3)));
    }

    static QList<LayoutFrame *> framesOf(Sheet &sheet)
    {
        // A pane whose content is no LayoutFrame gives a null entry instead of being left out, so
        // the list's size stays the number of panes and callers check each entry.
        QList<LayoutFrame *> frames;
        for (LayoutTree<UTChildSheet>::LeafIterator it(sheet.tree()); !it.atEnd(); ++it)
            frames << qobject_cast<LayoutFrame *>(it.current()->content());
        return frames;
    }

private:
    QStringList m_savedSearchPaths;
};

TEST_F(SheetWindowTest, aSheetOfFourPanesShowsTheActivePanesTitleInTheSchemesGradient)
{
    Sheet &four = *sheet();
    ChildSheet &root = four.tree().root();
    // One pane becomes two, then each half is split the other way, which makes four leaves.
    root.split(Qt::Horizontal);
    root.firstChild()->split(Qt::Vertical);
    root.secondChild()->split(Qt::Vertical);
    four.setActive(true);
    QTest::qWait(100);
    const QList<LayoutFrame *> frames = framesOf(four);
    ASSERT_EQ(frames.size(), 4);
    const QImage picture = pictureOf(four, "four");

    // Counted across the loop, since the colour checks alone would also pass with no active pane
    // or with several.
    int active = 0;
    for (LayoutFrame *frame : frames) {
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->menuBar()->titleText(), QStringLiteral("No view"));
        const QColor end = titleEndColour(picture, four, *frame);
        if (frame->isActive()) {
            ++active;
            EXPECT_TRUE(near(end, activeFrameGradientEndColor(), 24)) << qPrintable(end.name());
        } else {
            EXPECT_FALSE(near(end, activeFrameGradientEndColor(), 24)) << qPrintable(end.name());
            // Saturation runs from 0 to 255, so below 30 means an almost grey title, not merely a
            // colour other than the gradient's.
            EXPECT_LT(QColor(end).saturation(), 30) << qPrintable(end.name());
        }
    }
    EXPECT_EQ(active, 1);
    EXPECT_TRUE(frames.first()->isActive());
    EXPECT_TRUE(Screenshots::matchesReference(picture, QStringLiteral(QUILLON_SCREENS_FOLDER "/sheetOfFourPanes.png")));
}

TEST_F(SheetWindowTest, aMaximisedPaneFillsTheSheetAloneAndComesBackIntoItsPlace)
{
    Sheet &split = *sheet();
    split.tree().root().split(Qt::Horizontal);
    ChildSheet *second = split.tree().root().secondChild();
    LayoutItem *content = second->content();
    split.setMaximized(second, true);
    QTest::qWait(100);
    EXPECT_TRUE(split.isMaximized());
    // While maximised, the content covers the sheet's own rectangle and the split tree is hidden
    // behind it.
    EXPECT_TRUE(split.tree().root().isHidden());
    EXPECT_EQ(content->geometry(), split.rect());
    const QImage picture = pictureOf(split, "maximised");
    // One title bar across the whole sheet.
    const auto *frame = qobject_cast<LayoutFrame *>(content);
    ASSERT_NE(frame, nullptr);
    // Equal offsets in the sheet and in the frame mean that the frame starts at the sheet's top
    // edge.
    EXPECT_EQ(frame->menuBar()->mapTo(&split, QPoint()).y(), frame->menuBar()->mapTo(frame, QPoint()).y());
    EXPECT_GE(frame->menuBar()->width(), split.width() - 8);
    EXPECT_TRUE(
        Screenshots::matchesReference(picture, QStringLiteral(QUILLON_SCREENS_FOLDER "/sheetMaximisedPane.png")));

    split.setMaximized(second, false);
    EXPECT_FALSE(split.tree().root().isHidden());
    // The same item must return, with the pane as its parent again; a newly made item would lose
    // the view's state.
    EXPECT_EQ(second->content(), content);
    EXPECT_EQ(content->parentWidget(), second);
}

TEST_F(SheetWindowTest, theTabWidgetShowsThreeSheetsAndItsCornerButton)
{
    // The fixture starts with one sheet, so two more make three, and index 1 selects the middle
    // one.
    tabs->slotAddTab();
    tabs->slotAddTab();
    tabs->setCurrentIndex(1);
    QTest::qWait(100);
    const QImage picture = pictureOf(*tabs, "tabs");

    QTabBar *bar = tabs->tabBar();
    ASSERT_EQ(bar->count(), 3);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(bar->tabText(index), QStringLiteral("Sheet %1").arg(index + 1));
        EXPECT_TRUE(bar->tabButton(index, QTabBar::RightSide)->isEnabled());
    }
    // The corner button at the top right, beside the tabs, with its icon.
    QToolBar *corner = tabs->cornerToolBar();
    ASSERT_TRUE(corner->isVisible());
    // Clipped to the picture so that the pixel loop below never reads outside it.
    const QRect cornerRect = QRect(corner->mapTo(tabs, QPoint()), corner->size()) & picture.rect();
    EXPECT_GT(cornerRect.left(), bar->mapTo(tabs, QPoint()).x() + bar->width() - 1);
    EXPECT_GT(cornerRect.right(), tabs->width() - 40);
    int coloured = 0;
    // QRect's bottom and right are the last pixels inside the rectangle, hence the inclusive
    // bounds.
    for (int y = cornerRect.top(); y <= cornerRect.bottom(); ++y) {
        for (int x = cornerRect.left(); x <= cornerRect.right(); ++x)
            coloured += picture.pixelColor(x, y).saturation() > 80;
    }
    // Grey toolbar pixels stay under the saturation limit of 80, so the count stands for the
    // icon's coloured ones.
    EXPECT_GT(coloured, 20) << "the add icon";
    EXPECT_TRUE(
        Screenshots::matchesReference(picture, QStringLiteral(QUILLON_SCREENS_FOLDER "/tabWidgetThreeSheets.png")));
}

} // namespace
