// A pane of a 2D view as a real window shows it: the view under the title
// bar, and under the view one replay bar for each of the view's two cursor
// dimensions, the newest directly under the view, all in the active frame's
// gradient. Checked on the pixels that carry the meaning, then against a
// reference picture.
#include "containerfixture.h"

#include "app/frames/layoutframemenubar.h"
#include "app/panels/analysisbar.h"

#include "app/startup/applicationidentity.h"

#include "support/productcolorscheme.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/temporaryprofilefolder.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

class LayoutContainerViewData2DWindowTest : public RealWindows::Fixture<ContainerTest>
{
protected:
    // The product's colour scheme and images, which the frame draws with.
    void SetUp() override
    {
        RealWindows::Fixture<ContainerTest>::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_profiles.write(currentProductId()));
        loadProductColorScheme();
        m_savedSearchPaths = QDir::searchPaths(QStringLiteral("productBranding"));
        QDir::setSearchPaths(QStringLiteral("productBranding"), brandingResourceRoots());
    }

    void TearDown() override
    {
        QDir::setSearchPaths(QStringLiteral("productBranding"), m_savedSearchPaths);
        RealWindows::Fixture<ContainerTest>::TearDown();
    }

    static bool near(const QColor &a, const QColor &b, int tolerance)
    {
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
            && qAbs(a.blue() - b.blue()) <= tolerance;
    }

    TemporaryProfileFolder m_profiles;
    QStringList m_savedSearchPaths;
};

TEST_F(LayoutContainerViewData2DWindowTest, aViewWithTwoCursorDimensionsShowsTwoReplayBarsUnderIt)
{
    ContainerTestView::nextAxisKinds() = {3, 5};
    LayoutContainerViewData2D pane;
    auto *frame = new HViewFrame;
    pane.setHostedWidget(frame);
    StLayoutContext dataFile;
    dataFile.configOnly = false;
    pane.applyLayoutElement(record(), dataFile, false);
    ASSERT_NE(frame->view(), nullptr);
    ASSERT_EQ(pane.replayBars().size(), 2);
    pane.resize(480, 360);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.setActive(true);
    QTest::qWait(100);

    const QImage picture = pane.grab().toImage().convertToFormat(QImage::Format_RGB32);
    Screenshots::keep(picture, Screenshots::currentTestName());

    AnalysisBar *angular = pane.replayBars().at(0);
    AnalysisBar *gate = pane.replayBars().at(1);
    const QRect view(frame->mapTo(&pane, QPoint()), frame->size());
    const QRect underView(gate->mapTo(&pane, QPoint()), gate->size());
    const QRect lowest(angular->mapTo(&pane, QPoint()), angular->size());
    const QRect title = pane.menuBar()->geometry();
    EXPECT_LT(title.bottom(), view.top());
    EXPECT_LE(view.bottom(), underView.top()) << "the newest bar stands directly under the view";
    EXPECT_LE(underView.bottom(), lowest.top());
    EXPECT_GT(view.height(), 200) << "the view takes the room the bars leave";
    EXPECT_TRUE(gate->playButton()->isHidden()) << "a gate has no replay";
    EXPECT_FALSE(angular->playButton()->isHidden());

    // Each bar in the active gradient, right of its play button.
    for (const QRect &bar : {underView, lowest}) {
        const QColor topRight = picture.pixelColor(bar.right() - 1, bar.top() + 1);
        const QColor bottomLeft = picture.pixelColor(bar.left() + 1, bar.bottom() - 1);
        EXPECT_TRUE(near(topRight, activeFrameGradientStartColor(), 16)) << qPrintable(topRight.name());
        EXPECT_TRUE(near(bottomLeft, activeFrameGradientEndColor(), 16)) << qPrintable(bottomLeft.name());
    }
    // The title bar names the view instead of the empty container's title.
    EXPECT_EQ(pane.menuBar()->titleText(), frame->displayTitle());
    EXPECT_NE(pane.menuBar()->titleText(), QStringLiteral(" View Data 2D "));
    EXPECT_TRUE(
        Screenshots::matchesReference(picture, QStringLiteral(QUILLON_SCREENS_FOLDER "/viewData2DWithBars.png")));
}

} // namespace
