// The choice dialog of adding a probe in a real window: its entries in
// sorted order in a list, the first one current and drawn highlighted, 600
// pixels wide; its picture as the reference.
#include "gui/editors/probescanediting.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include "choicedialoganswer.h"
#include "probewedgefilesfixture.h"

#include <QListView>

#include <algorithm>
#include <cstdlib>

namespace {

class ProbeScanEditingWindowTest : public RealWindows::Fixture<TwoOpenFilesTest>
{
};

TEST_F(ProbeScanEditingWindowTest, theChoiceDialogListsTheEntriesSortedWithTheFirstCurrent)
{
    QImage picture;
    QStringList shown;
    QRgb currentRow = 0;
    QRgb highlight = 0;
    ChoiceDialogAnswer answer([&](hmi::gui::ProductSelectorWidget *dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(100);
        auto *list = dialog->findChild<QListView *>();
        ASSERT_TRUE(list);
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << list->model()->index(row, 0).data().toString();
        EXPECT_EQ(list->currentIndex().row(), 0);
        const QImage rows = list->viewport()->grab().toImage();
        const QRect first = list->visualRect(list->model()->index(0, 0));
        // The row's right end, clear of its text.
        currentRow = rows.pixel(first.right() - 2, first.center().y());
        highlight = list->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        picture = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(hmi::gui::addProbe(nullptr, idOf(first)).isEmpty());
    ASSERT_EQ(answer.shown(), 1);
    QStringList sorted = shown;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(shown, sorted);
    EXPECT_EQ(shown, answer.entries());
    // The style shades the highlight by a step or two.
    EXPECT_LE(std::abs(qRed(currentRow) - qRed(highlight)) + std::abs(qGreen(currentRow) - qGreen(highlight))
                  + std::abs(qBlue(currentRow) - qBlue(highlight)),
              6)
        << std::hex << currentRow << " drawn for the highlight " << highlight;
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 600);
    Screenshots::keep(picture, Screenshots::currentTestName());
    EXPECT_TRUE(
        Screenshots::matchesReference(picture, QStringLiteral(QUILLON_EDITOR_SCREENS_FOLDER "/probechoice.png")));
}

} // namespace
