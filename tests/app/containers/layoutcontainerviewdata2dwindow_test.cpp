// A pane of a 2D view as a real window shows it: the view under the title
// bar, directly under the view the scan zoom bar that its options ask for,
// and under that one replay bar for each of the view's two cursor
// dimensions, the newest first, all in the active frame's gradient. Checked
// on the pixels that carry the meaning, then against a reference picture. A
// link between cursors of two such panes, made with the real mouse and
// keyboard grabs. Views extracted from cursors of a sector view, dropped on
// other panes of a sheet.
#include "containerfixture.h"

#include "app/frames/layoutframemenubar.h"
#include "app/panels/analysisbar.h"
#include "app/sheets/utchildsheet.h"

#include "gui/editors/scanzoombar.h"

#include "app/startup/applicationidentity.h"

#include "config/layers/linkableleaf.h"

#include "support/productcolorscheme.h"
#include "support/usermessage.h"
#include "support/usermessagepresenter.h"
#include "support/usermessages.h"

#include "common/loggedtext.h"
#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/temporaryprofilefolder.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDomDocument>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class LayoutContainerViewData2DWindowTest : public RealWindows::Fixture<ContainerTest>
{
protected:
    // The product's colour scheme and images, which the frame draws with.
    void SetUp() override
    {
        // The window's parameter editors read the profile as they are made.
        ASSERT_TRUE(m_profiles.write(currentProductId()));
        RealWindows::Fixture<ContainerTest>::SetUp();
        if (IsSkipped())
            return;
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

TEST_F(LayoutContainerViewData2DWindowTest, aViewWithTwoCursorDimensionsShowsTwoReplayBarsAndTheZoomBarUnderIt)
{
    ContainerTestView::nextAxisKinds() = {3, 5};
    LayoutContainerViewData2D pane;
    auto *frame = new HViewFrame;
    pane.setHostedWidget(frame);
    StLayoutContext dataFile;
    dataFile.configOnly = false;
    // The saved options of the view show the zoom bar.
    LayoutDocItem element = record();
    element.content = QDomDocument(LayoutDocItem::contentTypeName());
    ASSERT_TRUE(element.content.setContent(QStringLiteral("<options><scanZoomBar value=\"true\"/></options>")));
    pane.applyLayoutElement(element, dataFile, false);
    ASSERT_NE(frame->view(), nullptr);
    ASSERT_EQ(pane.replayBars().size(), 2);
    ScanZoomBar *zoomBar = pane.scanZoomBar();
    ASSERT_NE(zoomBar, nullptr);
    // The view shows frames 10 to 30 of 100.
    {
        hmi::param::ParamLocker locker;
        DataViewParams *params = frame->viewParams();
        params->setFrameCount(100);
        params->options()->child(QLatin1String(dataviewoptionkeys::zoom))->setValueFromVariant(5.0);
        params->options()->child(QLatin1String(dataviewoptionkeys::frameStart))->setValueFromVariant(10u);
    }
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
    const QRect zoomArea(zoomBar->mapTo(&pane, QPoint()), zoomBar->size());
    EXPECT_LT(title.bottom(), view.top());
    EXPECT_LE(view.bottom(), zoomArea.top()) << "the zoom bar stands directly under the view";
    EXPECT_LE(zoomArea.bottom(), underView.top()) << "the newest replay bar under the zoom bar";
    // The window of frames 10 to 30 of 100 in the highlight of the active
    // frame, between its grips.
    EXPECT_EQ(zoomBar->count(), 100);
    EXPECT_EQ(zoomBar->first(), 10);
    EXPECT_EQ(zoomBar->last(), 30);
    EXPECT_TRUE(zoomBar->isHighlighted());
    const QRect window = zoomBar->windowRect().translated(zoomArea.topLeft() + zoomBar->contentsRect().topLeft());
    EXPECT_EQ(picture.pixelColor(window.center()), zoomBar->palette().color(QPalette::Highlight));
    EXPECT_EQ(picture.pixelColor(window.left(), window.center().y()), QColor(Qt::black));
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

TEST_F(LayoutContainerViewData2DWindowTest,
       aLinkFromTheSelectedCursorEndsOnACursorOfAnotherViewOrOnAKeyAndAnUnlinkUndoesIt)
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
        panes[i] = new LayoutContainerViewData2D(nullptr, &window->context());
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

    // The members of a layer's points that sit in a chain of linked cursors.
    const auto chainedMembers = [this](const QString &layerKey) {
        hmi::param::ParamLocker locker;
        int chained = 0;
        std::function<void(const hmi::param::Param *)> count = [&](const hmi::param::Param *node) {
            if (const auto *leaf = dynamic_cast<const LinkableLeaf *>(node))
                chained += leaf->nextInChain() || leaf->previousInChain() ? 1 : 0;
            for (const hmi::param::Param *child : node->children())
                count(child);
        };
        count(file->liveDataSource()->findCursor(layerKey));
        return chained;
    };

    // The release over the other view's cursor links the two.
    panes[0]->slotCursorActionTriggered(action("cursor_link"));
    releaseOverTarget();
    EXPECT_GT(linkCount(), 0);
    EXPECT_GT(chainedMembers(sourceId), 0);
    EXPECT_GT(chainedMembers(targetId), 0);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);

    // Unlinking the selected cursor takes both cursors out of the chains and
    // forgets the view's links, with no message to the user.
    takePendingUserMessages();
    panes[0]->slotCursorActionTriggered(action("cursor_unlink"));
    EXPECT_EQ(linkCount(), 0);
    EXPECT_EQ(chainedMembers(sourceId), 0);
    EXPECT_EQ(chainedMembers(targetId), 0);
    EXPECT_TRUE(takePendingUserMessages().isEmpty());

    // A key that names no cursor of the file is refused with a text that
    // names the key and the file.
    const QString refusal = frames[0]->view()->unlinkLayer(QStringLiteral("noSuchCursor"));
    EXPECT_TRUE(refusal.contains(QStringLiteral("noSuchCursor"))) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(frames[0]->view()->fileKey())) << refusal.toStdString();
}

// A sheet of three panes in a real window: a sector view's container on the
// left, two more panes on the right, and extractions from the sector view's
// cursors released over them with the real mouse and keyboard grabs.
class ViewExtractionWindowTest : public RealWindows::Fixture<ContainerTest>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<ContainerTest>::SetUp();
        if (IsSkipped())
            return;
        // The dropped views' container, beside the window's other pane types.
        LayoutContainerViewData2D::registerContainerType();
        for (int kind : {HView::angularCursorKind, HView::gateCursorKind, HView::rectangleBoxCursorKind,
                         HView::frameExtractorCursorKind})
            registerCursorKind(kind, true, false);
        // No presenter: the question a drop asks goes to the log and is
        // answered no, as a closed box is.
        m_savedPresenter = userMessagePresenter();
        setUserMessagePresenter(nullptr);
        host = std::make_unique<QWidget>(window.get(), Qt::Window);
        auto *row = new QHBoxLayout(host.get());
        source = new LayoutContainerViewData2D(nullptr, &window->context());
        auto *frame = new HViewFrame;
        source->setHostedWidget(frame);
        source->applyLayoutElement(record(0), StLayoutContext(), false);
        ASSERT_NE(frame->view(), nullptr);
        root = new UTChildSheet(host.get(), 1, window->context(), source);
        row->addWidget(root);
        root->split(Qt::Horizontal);
        root->secondChild()->split(Qt::Vertical);
        host->resize(900, 600);
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    void TearDown() override
    {
        host.reset();
        setUserMessagePresenter(m_savedPresenter);
        RealWindows::Fixture<ContainerTest>::TearDown();
    }

    HViewFrame *sourceFrame() const { return qobject_cast<HViewFrame *>(source->hostedItem()); }
    HViewCursorManager &sourceCursors() const { return sourceFrame()->view()->cursorManager(); }
    UTChildSheet *pane(int index) const
    {
        auto *right = static_cast<UTChildSheet *>(root->secondChild());
        return static_cast<UTChildSheet *>(index == 0       ? root->firstChild()
                                               : index == 1 ? right->firstChild()
                                                            : right->secondChild());
    }

    // Chooses the entry of the extraction menu that a right click at the
    // point of the source view opens, as the menu does: it closes, then the
    // entry triggers. False when there is no such entry.
    bool choose(const QPoint &point, const QString &menuTitle, const QString &entryText)
    {
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction *entry = nullptr;
            for (QAction *item : menu->actions()) {
                if (item->menu() && item->text() == menuTitle) {
                    for (QAction *inner : item->menu()->actions()) {
                        if (inner->text() == entryText)
                            entry = inner;
                    }
                }
            }
            menu->close();
            if (entry) {
                entry->trigger();
                chosen = true;
            }
        });
        HViewWidget *widget = sourceFrame()->viewWidget();
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
        QCoreApplication::sendEvent(widget, &event);
        QCoreApplication::processEvents();
        return chosen;
    }

    // The left button released over the middle of the pane, as the grab
    // hands it to the source's container.
    void releaseOver(QWidget *target)
    {
        const QPoint global = target->mapToGlobal(QPoint(target->width() / 2, target->height() / 2));
        QMouseEvent release(QEvent::MouseButtonRelease, source->mapFromGlobal(global), global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(source, &release);
        QCoreApplication::processEvents();
    }

    static HViewFrame *viewIn(UTChildSheet *leaf) { return qobject_cast<HViewFrame *>(leaf->shownItem()); }

    // The layer id of the layer that the view reads.
    int sourceLayerOf(HViewFrame *frame) const
    {
        hmi::param::ParamLocker locker;
        hmi::param::Param *layer = frame->view()->dataSourceNode();
        const auto *properties = dynamic_cast<const LayerProperties *>(layer);
        return properties ? properties->layerId() : -1;
    }

    std::unique_ptr<QWidget> host;
    UTChildSheet *root = nullptr;
    LayoutContainerViewData2D *source = nullptr;

private:
    UserMessagePresenter *m_savedPresenter = nullptr;
};

TEST_F(ViewExtractionWindowTest, extractionsDroppedOnOtherPanesMakeViewsOfTheirNewCursorsWithFreshLayerIds)
{
    const QPoint emptySpace(200, 150);
    const QString newCursor = QStringLiteral("Extract From -- new cursor");
    const struct
    {
        const char *entry;
        int viewType;
        int cursorKind;
    } cases[] = {
        {"A-Scan", 1, HView::angularCursorKind},
        {"Top View", 9, HView::rectangleBoxCursorKind},
    };
    // The layers that the file holds: none of them may be the source of an
    // extracted view.
    const auto layersWithId = [this](int id) {
        hmi::param::ParamLocker locker;
        int found = 0;
        for (hmi::param::Param *layer : file->liveDataSource()->cursors()->children()) {
            const auto *properties = dynamic_cast<const LayerProperties *>(layer);
            found += properties && properties->layerId() == id ? 1 : 0;
        }
        return found;
    };
    int lastId = LayerProperties::layerIdCounter();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].entry);
        const int cursors = sourceCursors().count();
        ASSERT_TRUE(choose(emptySpace, newCursor, QLatin1String(cases[i].entry)));
        EXPECT_EQ(QWidget::mouseGrabber(), source);
        EXPECT_EQ(QWidget::keyboardGrabber(), source);
        EXPECT_EQ(source->extractionData().value(QStringLiteral("cursorId")).toString(), QStringLiteral("New"));
        EXPECT_EQ(sourceCursors().count(), cursors) << "the cursor is made when the extraction is dropped";

        releaseOver(pane(i + 1));
        EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
        EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
        EXPECT_TRUE(source->extractionData().isEmpty());
        ASSERT_EQ(sourceCursors().count(), cursors + 1);
        HViewCursor *made = sourceCursors().cursorAt(cursors);
        EXPECT_EQ(made->kind(), cases[i].cursorKind);
        HViewFrame *extracted = viewIn(pane(i + 1));
        ASSERT_NE(extracted, nullptr);
        ASSERT_NE(extracted->view(), nullptr);
        EXPECT_EQ(extracted->view()->viewTypeId(), cases[i].viewType);
        EXPECT_EQ(extracted->view()->scanKey(), sourceFrame()->view()->scanKey());
        int madeId = -1;
        {
            hmi::param::ParamLocker locker;
            madeId = made->layer()->layerId();
        }
        EXPECT_EQ(sourceLayerOf(extracted), madeId) << "the view reads the cursor made for it";
        EXPECT_GT(madeId, lastId) << "a fresh id of the program's layer ids";
        EXPECT_EQ(layersWithId(madeId), 1) << "no other layer of the file has it";
        lastId = madeId;
    }
    EXPECT_EQ(source->extractedViewCount(), 2);
    Screenshots::keep(host->grab().toImage(), Screenshots::currentTestName());

    // From the cursor under the mouse: no new cursor. (A B-scan frame, type
    // 2, is one the view frames do not make.)
    const int cursors = sourceCursors().count();
    HViewCursor *angular = sourceCursors().cursorOfKind(HView::angularCursorKind);
    ASSERT_NE(angular, nullptr);
    static_cast<TestCursor *>(angular)->setHitAreas({{CursorHitArea::wholeCursor, QPolygon(QRect(10, 10, 20, 20)), 0}});
    ASSERT_TRUE(choose(QPoint(20, 20), QStringLiteral("Extract From -- current cursor"), QStringLiteral("A-Scan")));
    releaseOver(pane(2));
    EXPECT_EQ(sourceCursors().count(), cursors);
    ASSERT_NE(viewIn(pane(2)), nullptr);
    ASSERT_NE(viewIn(pane(2))->view(), nullptr);
    EXPECT_EQ(viewIn(pane(2))->view()->viewTypeId(), 1);
    hmi::param::ParamLocker locker;
    EXPECT_EQ(sourceLayerOf(viewIn(pane(2))), angular->layer()->layerId());
}

TEST_F(ViewExtractionWindowTest, aRefusedDropTakesBackItsCursorAndAKeyOrAnUnsuitablePlaceEndsTheExtraction)
{
    const QPoint emptySpace(200, 150);
    const QString newCursor = QStringLiteral("Extract From -- new cursor");
    const int cursors = sourceCursors().count();

    // A key ends the extraction: the release after it drops nothing.
    ASSERT_TRUE(choose(emptySpace, newCursor, QStringLiteral("A-Scan")));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(source, &key);
    EXPECT_TRUE(key.isAccepted());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    EXPECT_TRUE(source->extractionData().isEmpty());
    releaseOver(pane(1));
    EXPECT_EQ(viewIn(pane(1)), nullptr);

    // Released over its own pane, nothing is made.
    ASSERT_TRUE(choose(emptySpace, newCursor, QStringLiteral("A-Scan")));
    releaseOver(pane(0));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(source->extractionData().isEmpty());
    EXPECT_EQ(sourceCursors().count(), cursors);

    // A pane whose view others were extracted from keeps it when the user
    // says no: the cursor made for the drop goes again.
    ASSERT_TRUE(choose(emptySpace, newCursor, QStringLiteral("A-Scan")));
    releaseOver(pane(1));
    HViewFrame *kept = viewIn(pane(1));
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(sourceCursors().count(), cursors + 1);
    HViewCursorManager &keptCursors = kept->view()->cursorManager();
    const std::unique_ptr<HViewFrame> fromKept = extractedFrom(kept, keptCursors.addCursor(HView::gateCursorKind, -1));
    ASSERT_TRUE(choose(emptySpace, newCursor, QStringLiteral("B-Scan")));
    const std::string asked = loggedText(3, [&] { releaseOver(pane(1)); });
    EXPECT_NE(asked.find("1 views is/are extracted from this view."), std::string::npos) << asked;
    EXPECT_EQ(viewIn(pane(1)), kept) << "the pane keeps its view";
    EXPECT_EQ(sourceCursors().count(), cursors + 1) << "no cursor of the refused drop stays";
}

} // namespace
