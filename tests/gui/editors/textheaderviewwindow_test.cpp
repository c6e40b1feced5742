// The grouped header on a shown table, read back as pixels: adjacent
// columns of one group caption are one section, whose caption is cut with
// an ellipsis before the run's end; the captions take the upper half.
#include "gui/editors/textheaderview.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kColumnWidth = 80;
// A row above every caption's text, in the upper half.
constexpr int kTopRow = 2;

class TextHeaderViewWindowTest : public RealWindows::Fixture<testing::Test>
{
protected:
    void show(const QStringList &captions)
    {
        model.setColumnCount(captions.size());
        model.setRowCount(2);
        for (int i = 0; i < captions.size(); ++i)
            model.setHeaderData(i, Qt::Horizontal, captions.at(i), TextHeaderView::kGroupCaptionRole);
        table.setModel(&model);
        table.setHorizontalHeader(header);
        header->setTextElideMode(Qt::ElideRight);
        for (int i = 0; i < captions.size(); ++i)
            table.setColumnWidth(i, kColumnWidth);
        table.verticalHeader()->hide();
        table.resize(kColumnWidth * captions.size() + 40, 150);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        picture = header->viewport()->grab().toImage();
        Screenshots::keep(picture, Screenshots::currentTestName());
    }

    // The columns of the upper half's top row that differ from the colour
    // just after the run's start: the section borders.
    QList<int> borders() const
    {
        QList<int> columns;
        const QColor fill = picture.pixelColor(4, kTopRow);
        for (int x = 0; x < kColumnWidth * model.columnCount(); ++x) {
            if (picture.pixelColor(x, kTopRow) != fill)
                columns << x;
        }
        return columns;
    }

    // The rightmost column of the run whose upper half holds a dark pixel
    // of text, past its first 4 columns and before its border.
    int lastInk(int runStart, int runEnd) const
    {
        int last = -1;
        for (int x = runStart + 4; x < runEnd - 2; ++x) {
            for (int y = kTopRow + 2; y < picture.height() / 2; ++y) {
                if (qGray(picture.pixel(x, y)) < 100)
                    last = x;
            }
        }
        return last;
    }

    QStandardItemModel model;
    QTableView table;
    TextHeaderView *header = new TextHeaderView;
    QImage picture;
};

TEST_F(TextHeaderViewWindowTest, adjacentEqualCaptionsAreOneSection)
{
    show({QStringLiteral("Gate A"), QStringLiteral("Gate A"), QStringLiteral("Gate B"), QStringLiteral("Gate A")});
    const QList<int> found = borders();
    // No border inside the first run; one where each following run begins
    // (the last section has none at its end).
    for (int x : found) {
        EXPECT_FALSE(x > kColumnWidth - 6 && x < kColumnWidth + 6) << x;
    }
    for (int end : {2 * kColumnWidth, 3 * kColumnWidth}) {
        EXPECT_TRUE(std::any_of(found.cbegin(), found.cend(), [end](int x) { return x >= end - 3 && x < end; })) << end;
    }
    EXPECT_GE(header->sizeHint().height(), QHeaderView(Qt::Horizontal).sizeHint().height() + 25);
    EXPECT_TRUE(
        Screenshots::matchesReference(picture, QStringLiteral(QUILLON_EDITOR_SCREENS_FOLDER "/groupedheader.png")));
}

TEST_F(TextHeaderViewWindowTest, aLongCaptionEndsInAnEllipsisBeforeTheRunsEnd)
{
    show({QStringLiteral("Amplitude of the first gate in percent of the screen height"), QStringLiteral("B")});
    const int ink = lastInk(0, kColumnWidth);
    ASSERT_GT(ink, 0);
    EXPECT_LE(ink, kColumnWidth - 1 - TextHeaderView::kCaptionMargin);
    // Cut to the run, the text reaches near its end.
    EXPECT_GE(ink, kColumnWidth - 20);
}

TEST_F(TextHeaderViewWindowTest, aSingleColumnIsTheOnlySection)
{
    show({QStringLiteral("Depth")});
    EXPECT_EQ(borders(), QList<int>());
    EXPECT_GT(lastInk(0, kColumnWidth), 0);
    // The lower half is left to the background: no caption there.
    for (int x = 4; x < kColumnWidth - 4; ++x) {
        for (int y = picture.height() / 2 + 2; y < picture.height() - 2; ++y)
            ASSERT_GE(qGray(picture.pixel(x, y)), 100) << x << "," << y;
    }
}

} // namespace
