// A pane of a 2D view as a real window shows it: the view under the title
// bar, and under the view one replay bar for each of the view's two cursor
// dimensions, the newest directly under the view, all in the active frame's
// gradient. Checked on the pixels that carry the meaning, then against a
// reference picture. A link between cursors of two such panes, made with
// the real mouse and keyboard grabs.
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
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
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
    // The view of the tests draws nothing of its own: its area is left out
    // of the comparison.
    QImage compared = picture;
    QPainter(&compared).fillRect(QRect(frame->viewWidget()->mapTo(&pane, QPoint()), frame->viewWidget()->size()),
                                 Qt::black);
    EXPECT_TRUE(
        Screenshots::matchesReference(compared, QStringLiteral(QUILLON_SCREENS_FOLDER "/viewData2DWithBars.png")));
}

TEST_F(LayoutContainerViewData2DWindowTest, aLinkFromTheSelectedCursorEndsOnACursorOfAnotherViewOrOnAKey)
{
    registerCursorKind(1, true, false);
    // Two panes side by side in a window of the main window, whose actions
    // they use.
    QWidget host(window.get(), Qt::Window);
    auto *row = new QHBoxLayout(&host);
    StLayoutContext dataFile;
    dataFile.configOnly = false;
    LayoutContainerViewData2D *panes[2] = {};
    HViewFrame *frames[2] = {};
    for (int i = 0; i < 2; ++i) {
        panes[i] = new LayoutContainerViewData2D;
        frames[i] = new HViewFrame;
        panes[i]->setHostedWidget(frames[i]);
        panes[i]->applyLayoutElement(record(), dataFile, false);
        ASSERT_NE(frames[i]->view(), nullptr);
        row->addWidget(panes[i]);
    }
    host.resize(800, 300);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    HViewCursorManager &source = frames[0]->view()->cursorManager();
    const QString sourceId = source.addCursor(1, -1);
    ASSERT_EQ(source.selectedCursorId(), sourceId);
    HViewCursorManager &target = frames[1]->view()->cursorManager();
    const QString targetId = target.addCursor(1, -1);
    static_cast<TestCursor *>(target.cursorAt(target.indexOfCursor(targetId)))
        ->setHitAreas({{CursorHitArea::wholeCursor, QPolygon(QRect(10, 10, 20, 20)), 0}});
    const auto linkCount = [&] {
        hmi::param::ParamLocker locker;
        return frames[0]->view()->coordinateLinks().size();
    };
    const auto releaseOverTarget = [&] {
        const QPoint global = frames[1]->viewWidget()->mapToGlobal(QPoint(20, 20));
        QMouseEvent release(QEvent::MouseButtonRelease, panes[0]->mapFromGlobal(global), global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panes[0], &release);
    };
    ASSERT_EQ(linkCount(), 0);

    // A key press ends the link mode: the release after it links nothing.
    panes[0]->slotCursorActionTriggered(action("cursor_link"));
    EXPECT_EQ(QWidget::mouseGrabber(), panes[0]);
    EXPECT_EQ(QWidget::keyboardGrabber(), panes[0]);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(panes[0], &key);
    EXPECT_TRUE(key.isAccepted());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    releaseOverTarget();
    EXPECT_EQ(linkCount(), 0);

    // The release over the other view's cursor links the two.
    panes[0]->slotCursorActionTriggered(action("cursor_link"));
    releaseOverTarget();
    EXPECT_GT(linkCount(), 0);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}

} // namespace
