// The tool panel in a real window over a real view of the view tests' data
// file, as the view frame puts it into the view's cell: a click on a value
// label of the panel reaches the view's widget below it, and the screen
// shows the labels (the status box and the highlighted value in their
// colours) where the panel placed them.
#include "views/toolpanel/paramvaluelabel.h"
#include "views/toolpanel/viewtoolpanel.h"

#include "views/framework/hviewwidget.h"

#include "../framework/testview.h"
#include "../viewdatafile.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace {

using hmi::param::BoolValueLeaf;
using hmi::param::ParamLocker;

// Notes the mouse presses that reach the watched widget and where.
class PressRecorder : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            positions << static_cast<QMouseEvent *>(event)->pos();
        return false;
    }
    QList<QPoint> positions;
};

class ViewToolPanelWindowTest : public RealWindows::Fixture<ViewDataFileTest>
{
protected:
    static constexpr int frameWidth = 320;
    static constexpr int frameHeight = 200;

    void SetUp() override
    {
        RealWindows::Fixture<ViewDataFileTest>::SetUp();
        if (IsSkipped())
            return;
        {
            ParamLocker locker;
            acquiring = new BoolValueLeaf(root(), QStringLiteral("acquiring"), true);
            selected = new BoolValueLeaf(root(), QStringLiteral("selected"), true);
        }
        view = std::make_unique<TestView>(fileKey, scanKey);
        frame = std::make_unique<QWidget>();
        frame->setObjectName(QStringLiteral("frame"));
        auto *grid = new QGridLayout(frame.get());
        grid->setContentsMargins(0, 0, 0, 0);
        viewWidget = new HViewWidget(frame.get());
        viewWidget->setObjectName(QStringLiteral("viewWidget"));
        view->attachWidget(viewWidget);
        viewWidget->setView(view.get());
        panel = new ViewToolPanel(frame.get());
        panel->setObjectName(QStringLiteral("toolPanel"));
        // Both in one cell: the panel lies over the view image.
        grid->addWidget(viewWidget, 0, 0);
        grid->addWidget(panel, 0, 0);

        status = new ParamValueLabel(nullptr, QStringLiteral("Acquiring"), acquiring);
        ParamLocker locker;
        start = new ParamValueLabel(nullptr, QStringLiteral("Start"), scan()->scanParameters()->startPath(), selected);
        panel->addToFirstGroup(status);
        panel->adoptWidgets({start});
    }

    void TearDown() override
    {
        if (viewWidget)
            viewWidget->setView(nullptr);
        frame.reset();
        view.reset();
        RealWindows::Fixture<ViewDataFileTest>::TearDown();
    }

    std::unique_ptr<TestView> view;
    std::unique_ptr<QWidget> frame;
    HViewWidget *viewWidget = nullptr;
    ViewToolPanel *panel = nullptr;
    ParamValueLabel *status = nullptr;
    ParamValueLabel *start = nullptr;
    BoolValueLeaf *acquiring = nullptr;
    BoolValueLeaf *selected = nullptr;
};

TEST_F(ViewToolPanelWindowTest, aClickOnTheLabelsReachesTheViewBelowAndTheScreenShowsThemInPlace)
{
    frame->resize(frameWidth, frameHeight);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    panel->relayout();
    QTest::qWait(100);
    // The leading group in row 0 from the left, the sub-group stacked below.
    ASSERT_FALSE(status->isHidden());
    ASSERT_FALSE(start->isHidden());
    const QRect statusRect(status->mapTo(frame.get(), QPoint(0, 0)), status->size());
    const QRect startRect(start->mapTo(frame.get(), QPoint(0, 0)), start->size());
    EXPECT_EQ(statusRect.topLeft(), QPoint(0, 0));
    EXPECT_GT(startRect.top(), statusRect.bottom());

    PressRecorder toView;
    PressRecorder toLabel;
    viewWidget->installEventFilter(&toView);
    status->installEventFilter(&toLabel);
    const QPoint onLabel = statusRect.center();
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, Qt::NoModifier, onLabel);
    QTest::qWait(50);
    ASSERT_EQ(toView.positions.size(), 1);
    EXPECT_EQ(viewWidget->mapTo(frame.get(), toView.positions.first()), onLabel);
    EXPECT_TRUE(toLabel.positions.isEmpty());

    const QImage screen = Screenshots::grab(frame->winId());
    Screenshots::keep(screen, Screenshots::currentTestName());
    ASSERT_EQ(screen.size(), QSize(frameWidth, frameHeight));
    // The raised flag's box is green inside its border, beside its caption.
    int green = 0;
    const QRect inside = statusRect.adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (screen.pixelColor(x, y) == ParamValueLabel::statusGreen())
                ++green;
        }
    }
    EXPECT_GT(green, inside.width() * inside.height() / 2);
    // The selected start value is written in the highlight colour inside
    // its label and nowhere else over the view.
    auto highlightedIn = [&screen](const QRect &area) {
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                found += screen.pixelColor(x, y) == ParamValueLabel::highlightBlue() ? 1 : 0;
        }
        return found;
    };
    EXPECT_GT(highlightedIn(startRect), 0);
    EXPECT_EQ(highlightedIn(screen.rect()), highlightedIn(startRect));
}

} // namespace
