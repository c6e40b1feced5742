// An empty pane as a real window shows it: a frame titled "No view" holding
// the default item, the vendor's logo above the hint, with the title bar in
// the colour scheme's gradient while the frame is active and from the
// palette's window colour to grey while it is not. Checked on the pixels
// that carry the meaning, then against a reference picture.
#include "app/frames/layoutframe.h"
#include "app/frames/layoutframemenubar.h"
#include "app/frames/layoutitemdefault.h"
#include "app/panels/analysisbar.h"
#include "app/startup/applicationidentity.h"

#include "support/productcolorscheme.h"

#include "../../layout/items/itemwindowfixture.h"

#include "param/core/paramlocker.h"
#include "param/values/cursorleaf.h"

#include "common/waituntil.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

class LayoutFrameWindowTest : public ItemWindowFixture
{
protected:
    void SetUp() override
    {
        ItemWindowFixture::SetUp();
        m_savedSearchPaths = QDir::searchPaths(QStringLiteral("productBranding"));
        QDir::setSearchPaths(QStringLiteral("productBranding"), brandingResourceRoots());
    }

    void TearDown() override
    {
        QDir::setSearchPaths(QStringLiteral("productBranding"), m_savedSearchPaths);
        ItemWindowFixture::TearDown();
    }

    // The colour of a linear gradient from start to end at the fraction.
    static QColor blend(const QColor &start, const QColor &end, double t)
    {
        return QColor::fromRgbF(start.redF() + (end.redF() - start.redF()) * t,
                                start.greenF() + (end.greenF() - start.greenF()) * t,
                                start.blueF() + (end.blueF() - start.blueF()) * t);
    }

    static bool near(const QColor &a, const QColor &b, int tolerance = 6)
    {
        return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
            && qAbs(a.blue() - b.blue()) <= tolerance;
    }

    // Two points of the title bar where no label or icon stands, checked
    // against the gradient from the bottom-left corner to the top-right.
    static void expectTitleGradient(const QImage &picture, const QRect &bar, const QColor &start, const QColor &end)
    {
        const double w = bar.width();
        const double h = bar.height();
        const QPoint points[] = {QPoint(int(w * 0.55), 3), QPoint(int(w * 0.8), int(h) - 4)};
        for (const QPoint &p : points) {
            // The fraction of the point's projection onto the gradient line.
            const double t = (p.x() * w + (p.y() - h) * -h) / (w * w + h * h);
            const QColor seen = picture.pixelColor(bar.topLeft() + p);
            EXPECT_TRUE(near(seen, blend(start, end, t)))
                << "at " << p.x() << "," << p.y() << " " << qPrintable(seen.name()) << " instead of "
                << qPrintable(blend(start, end, t).name());
        }
    }

    QStringList m_savedSearchPaths;
};

TEST_F(LayoutFrameWindowTest, anEmptyPaneShowsTheLogoAboveTheHintUnderATitleBarOfItsState)
{
    LayoutFrame frame;
    auto *item = new LayoutItemDefault;
    frame.setHostedWidget(item);
    showActive(frame, QSize(400, 300));
    ASSERT_EQ(frame.menuBar()->titleText(), QStringLiteral("No view"));
    const QRect bar = frame.menuBar()->geometry();
    ASSERT_EQ(bar.height(), 20);

    const QImage inactive = pictureOf(frame, QStringLiteral("inactive"));
    expectTitleGradient(inactive, bar, frame.menuBar()->palette().color(QPalette::Window), QColor(Qt::gray));

    // The logo as its file holds it, where its label centres it.
    const QImage logo = QImage(QStringLiteral("productBranding:/images/vendor_logo.png"));
    ASSERT_FALSE(logo.isNull());
    QLabel *logoLabel = item->logoLabel();
    const QPoint logoOrigin =
        logoLabel->mapTo(&frame, logoLabel->rect().center()) - QPoint(logo.width() / 2, logo.height() / 2);
    for (const QPoint &p : {QPoint(30, 10), QPoint(50, 50), QPoint(148, 50)})
        EXPECT_TRUE(near(inactive.pixelColor(logoOrigin + p), logo.pixelColor(p), 12)) << p.x() << "," << p.y();
    // The hint below it: dark text on the item's background.
    QLabel *hint = item->hintLabel();
    ASSERT_GT(hint->mapTo(&frame, QPoint()).y(), logoLabel->mapTo(&frame, QPoint()).y());
    const QRect hintRect(hint->mapTo(&frame, QPoint()), hint->size());
    int dark = 0;
    for (int y = hintRect.top(); y <= hintRect.bottom(); ++y) {
        for (int x = hintRect.left(); x <= hintRect.right(); ++x)
            dark += qGray(inactive.pixel(x, y)) < 80;
    }
    EXPECT_GT(dark, 100) << "the hint's letters";
    EXPECT_TRUE(Screenshots::matchesReference(inactive, QStringLiteral(QUILLON_SCREENS_FOLDER "/frameNoView.png")));

    frame.setActive(true);
    const QImage active = pictureOf(frame, QStringLiteral("active"));
    expectTitleGradient(active, bar, activeFrameGradientStartColor(), activeFrameGradientEndColor());
    EXPECT_TRUE(Screenshots::matchesReference(active, QStringLiteral(QUILLON_SCREENS_FOLDER "/frameNoViewActive.png")));
}

// A frame index over 100 recorded frames, as the catalogue narrows the
// cursor leaf.
class FrameLeaf : public CursorLeaf
{
public:
    using CursorLeaf::CursorLeaf;
    int minimum() const override { return 0; }
    int maximum() const override { return 99; }
};

TEST_F(LayoutFrameWindowTest, replayBarsUnderTheItemFollowTheFramesStateAndTakeTheFocus)
{
    {
        hmi::param::ParamLocker locker;
        auto *values = new hmi::param::Param(root(), QStringLiteral("values"));
        new FrameLeaf(values, QStringLiteral("frame"), 40);
        new FrameLeaf(values, QStringLiteral("beam"), 7);
    }
    QWidget window;
    auto *frame = new LayoutFrame(&window);
    frame->setGeometry(0, 0, 400, 300);
    auto *elsewhere = new QLineEdit(&window);
    elsewhere->setGeometry(0, 310, 100, 25);
    frame->setHostedWidget(new LayoutItemDefault);
    AnalysisBar *first = frame->addParamReplayBar(QStringLiteral("values/frame"), true);
    AnalysisBar *second = frame->addParamReplayBar(QStringLiteral("values/beam"), false);
    showActive(window, QSize(400, 340));
    ASSERT_FALSE(first->isHidden());
    EXPECT_GT(first->y(), second->y()) << "the newer bar stands directly under the item";
    EXPECT_EQ(first->y(), frame->height() - frame->frameWidth() - first->height());

    for (bool active : {false, true}) {
        SCOPED_TRACE(active);
        frame->setActive(active);
        const QImage picture = pictureOf(window, active ? QStringLiteral("active") : QStringLiteral("inactive"));
        // The bar's own gradient, right of its play button.
        const QRect bar(first->mapTo(&window, QPoint()), first->size());
        const QColor topRight = picture.pixelColor(bar.right() - 1, bar.top() + 1);
        const QColor bottomLeft = picture.pixelColor(bar.left() + 1, bar.bottom() - 1);
        EXPECT_TRUE(near(topRight, active ? activeFrameGradientStartColor() : QColor(Qt::gray), 16))
            << qPrintable(topRight.name());
        EXPECT_TRUE(near(bottomLeft, active ? activeFrameGradientEndColor() : QColor(Qt::white), 16))
            << qPrintable(bottomLeft.name());
    }

    // A press on the bar gives the frame the focus; the bar's own
    // focus comes and goes with its signals.
    QSignalSpy frameFocus(frame, &LayoutItem::signalGotFocus);
    QSignalSpy barFocus(first, &AnalysisBar::signalGotFocus);
    QSignalSpy barLost(first, &AnalysisBar::signalLostFocus);
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(first->width() / 2, 3));
    EXPECT_EQ(frameFocus.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return barFocus.count() == 1; }, 2000));
    elsewhere->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitUntil([&] { return barLost.count() == 1; }, 2000));
}

// A press anywhere on the title bar, its title and image too, gives the bar
// the focus and the frame announces that it got it.
TEST_F(LayoutFrameWindowTest, aPressOnTheTitleBarItsTitleOrItsImageFocusesTheFrame)
{
    QWidget window;
    auto *frame = new LayoutFrame(&window);
    frame->setGeometry(0, 0, 400, 300);
    auto *elsewhere = new QLineEdit(&window);
    elsewhere->setGeometry(0, 310, 100, 25);
    frame->setHostedWidget(new LayoutItemDefault);
    showActive(window, QSize(400, 340));
    LayoutFrameMenuBar *bar = frame->menuBar();
    const struct
    {
        const char *what;
        QWidget *target;
        QPoint at;
    } rows[] = {
        {"the title", bar->findChild<QLabel *>(QStringLiteral("titleLabel")), QPoint(5, 5)},
        {"the image", bar->findChild<QLabel *>(QStringLiteral("imageLabel")), QPoint(5, 5)},
        {"the bar", bar, QPoint(bar->width() / 2, 5)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NE(row.target, nullptr);
        elsewhere->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(waitUntil([&] { return elsewhere->hasFocus(); }, 2000));
        QSignalSpy frameFocus(frame, &LayoutItem::signalGotFocus);
        QTest::mouseClick(row.target, Qt::LeftButton, Qt::NoModifier, row.at);
        EXPECT_EQ(frameFocus.count(), 1);
        EXPECT_TRUE(waitUntil([&] { return bar->hasFocus(); }, 2000));
    }
}

} // namespace
