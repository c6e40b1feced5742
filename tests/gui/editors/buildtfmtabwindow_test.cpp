// The TFM properties tab in a real window on an FMC data file: its rows are
// drawn, and a click on the button sent to the window computes the result,
// writes it and opens it. The picture is kept as test output.
#include "tfmtabfixture.h"

#include "gui/editors/paramtreeview.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

namespace {

using namespace tfmtabfixture;

class BuildTfmTabWindowTest : public RealWindows::Fixture<TfmTabFixture>
{
};

// Whether the rectangle of the image holds more than one colour: text drawn.
bool holdsDrawing(const QImage &image, const QRect &rect)
{
    const QRgb first = image.pixel(rect.topLeft());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

TEST_F(BuildTfmTabWindowTest, theTabDrawsItsRowsAndAClickWritesAndOpensTheResult)
{
    const std::unique_ptr<BuildTFMTab> made = makeTab();
    BuildTFMTab &tab = *made;
    tab.setFileId(file->objectName());
    tab.resize(480, 520);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));

    hmi::gui::ParamTreeView *view = tab.treeView();
    ASSERT_TRUE(view->hasRows());
    QImage image;
    const QRect firstRow = view->visualRect(view->model()->index(0, 0));
    const QRect rowInTab(view->viewport()->mapTo(&tab, firstRow.topLeft()), firstRow.size());
    // Drawn once the event loop has painted the rows.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            image = tab.grab().toImage().convertToFormat(QImage::Format_RGB32);
            return holdsDrawing(image, rowInTab);
        },
        5000))
        << "the first row's label is drawn";
    Screenshots::keep(image, Screenshots::currentTestName());
    // Every row shows its label and its value.
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        for (int column : {0, 1}) {
            const QRect cell = view->visualRect(view->model()->index(row, column));
            ASSERT_TRUE(view->viewport()->rect().contains(cell)) << "row " << row << " lies outside the view";
            const QRect cellInTab(view->viewport()->mapTo(&tab, cell.topLeft()), cell.size());
            EXPECT_TRUE(holdsDrawing(image, cellInTab)) << "row " << row << ", column " << column << " is blank";
        }
    }

    answer = pathOf(QStringLiteral("weld_result.utdata"));
    QPushButton *button = tab.computeButton();
    QTest::mouseClick(tab.windowHandle(), Qt::LeftButton, Qt::NoModifier, button->mapTo(&tab, button->rect().center()));
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(presenter.texts.isEmpty()) << qPrintable(presenter.texts.join('\n'));
    EXPECT_TRUE(QFileInfo::exists(answer));
    ASSERT_EQ(opened, QStringList{answer});
    EXPECT_NE(reopened, nullptr);
}

} // namespace
