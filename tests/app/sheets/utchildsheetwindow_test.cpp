// A pane's content dragged with the mouse, in a shown window: dropped onto
// another pane the two contents change places, dropped back onto its own
// pane nothing changes.
#include "app/sheets/utchildsheet.h"

#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/viewframe/hviewframe.h"

#include "../window/windowfixture.h"

#include "common/realwindows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

class UTChildSheetWindowTest : public RealWindows::Fixture<WindowFixture>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<WindowFixture>::SetUp();
        if (IsSkipped())
            return;
        window->showFile(QStringLiteral("file_1"));
        root = new UTChildSheet(window.get(), 1, window->context());
        window->setCentralWidget(root);
        root->setContent(framedView());
        root->split(Qt::Horizontal, framedView());
        window->resize(800, 500);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        if (window)
            window->closeFileAndSheets();
        RealWindows::Fixture<WindowFixture>::TearDown();
    }

    static LayoutFrame *framedView()
    {
        auto *view = new HViewFrame;
        view->setFileId(QStringLiteral("file_1"));
        auto *frame = new LayoutFrame;
        frame->setHostedWidget(view);
        return frame;
    }

    // The mouse as the drag's event filter sees it, at a point of the pane.
    void sendMouse(QEvent::Type type, QWidget *pane, Qt::MouseButtons buttons)
    {
        const QPoint local(pane->width() / 2, pane->height() / 2);
        const QPoint global = pane->mapToGlobal(local);
        QMouseEvent event(type, window->mapFromGlobal(global), global, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window->windowHandle(), &event);
    }

    // Presses in the source pane and moves past the start distance, which
    // starts the drag; while it runs, the mouse moves over the target pane
    // and is released there.
    void dragOnto(ChildSheet *source, ChildSheet *target)
    {
        QTimer::singleShot(100, [this, target] { sendMouse(QEvent::MouseMove, target, Qt::LeftButton); });
        QTimer::singleShot(300, [this, target] { sendMouse(QEvent::MouseButtonRelease, target, Qt::NoButton); });
        const QPoint press(10, 10);
        QMouseEvent down(QEvent::MouseButtonPress, press, source->mapToGlobal(press), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(source, &down);
        const QPoint moved = press + QPoint(QApplication::startDragDistance() + 5, 0);
        QMouseEvent move(QEvent::MouseMove, moved, source->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(source, &move);
        // The drag goes once the event loop runs.
        QTest::qWait(50);
    }

    UTChildSheet *root = nullptr;
};

TEST_F(UTChildSheetWindowTest, aContentDroppedOntoAnotherPaneChangesPlacesAndOntoItsOwnPaneStays)
{
    ChildSheet *left = root->firstChild();
    ChildSheet *right = root->secondChild();
    LayoutItem *leftContent = left->content();
    LayoutItem *rightContent = right->content();

    dragOnto(left, left);
    EXPECT_EQ(left->content(), leftContent);
    EXPECT_EQ(right->content(), rightContent);

    dragOnto(left, right);
    EXPECT_EQ(left->content(), rightContent);
    EXPECT_EQ(right->content(), leftContent);
}

} // namespace
