// The Probe page in a real window: the label and the rows of the first
// probe are drawn, and a click on the forward button shows the second. The
// pictures are kept as test output.
#include "app/panels/probeparamlistview.h"

#include "gui/editors/paramtreeview.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "paramlistviewfixture.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// Shows the Probe page on the fixture's file, grabs it as an image and checks pixels as well as
// texts. The areas of the label and of the first value are computed once in page coordinates and
// used on the images, so the page must keep its size throughout the test.
class ParamListViewWindowTest : public RealWindows::Fixture<ParamListViewTest>
{
};

// Whether the rectangle of the image holds more than one colour: text drawn.
bool holdsDrawing(const QImage &image, const QRect &rect)
{
    // The top left pixel serves as the background; one pixel that differs from it is enough.
    const QRgb first = image.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

TEST_F(ParamListViewWindowTest, theProbePageDrawsItsProbeAndStepsToTheNext)
{
    setProbeCount(2);
    ProbeParamListView page(file->objectName(), nullptr, QStringLiteral("probes"));
    page.resize(420, 560);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto *label = page.findChild<QLabel *>(QStringLiteral("elementLabel"));
    ASSERT_TRUE(label);
    hmi::gui::ParamTreeView *tree = page.treeView();
    ASSERT_TRUE(tree->hasRows());
    const QRect labelRect(label->mapTo(&page, QPoint()), label->size());
    // Column 1 holds the value. visualRect answers in viewport coordinates, so the next line maps
    // the corner to the page.
    const QRect firstRow = tree->visualRect(tree->model()->index(0, 1));
    const QRect firstValue(tree->viewport()->mapTo(&page, firstRow.topLeft()), firstRow.size());
    QImage first;
    // Grabs anew on each try, for up to five seconds, until both areas show a drawing. The last
    // grab stays in first and is compared later.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            first = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
            return holdsDrawing(first, labelRect) && holdsDrawing(first, firstValue);
        },
        5000))
        << "the label and the first row's value are drawn";
    Screenshots::keep(first, Screenshots::currentTestName() + QStringLiteral("_first"));
    {
        hmi::param::ParamLocker locker;
        EXPECT_EQ(label->text(), ProbeParamListView::probeLabel(probe(0)));
    }

    auto *forward = page.findChild<QToolButton *>(QStringLiteral("forward"));
    ASSERT_TRUE(forward);
    // The click goes to the native window, not to the button, so its position must be given in
    // page coordinates.
    QTest::mouseClick(page.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      forward->mapTo(&page, forward->rect().center()));
    EXPECT_EQ(page.currentIndex().value(), 1);
    QImage second;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            second = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Compares the label's area alone; changed rows elsewhere on the page would not end
            // the wait.
            return second.copy(labelRect) != first.copy(labelRect);
        },
        5000))
        << "the label names the second probe";
    Screenshots::keep(second, Screenshots::currentTestName() + QStringLiteral("_second"));
    hmi::param::ParamLocker locker;
    EXPECT_EQ(label->text(), ProbeParamListView::probeLabel(probe(1)));
    // If both probes had the same label, the check above could not tell them apart.
    EXPECT_NE(ProbeParamListView::probeLabel(probe(0)), ProbeParamListView::probeLabel(probe(1)));
}

} // namespace
