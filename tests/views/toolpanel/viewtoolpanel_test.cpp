// The view tool panel on a real view of a real open file: its three groups
// adopting and deleting widgets, the presentation modes from the frame's
// width for view type 1 and from the angles of the view's scan for the
// others, mirrored with the view, and the grid cells that relayout gives
// the groups.
#include "views/toolpanel/viewtoolpanel.h"

#include "views/framework/hviewwidget.h"

#include "../framework/testview.h"
#include "../viewdatafile.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/secondarytfmvalueleaf.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/loggedtext.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

#include <memory>

namespace {

using hmi::param::Leaf;
using hmi::param::ParamLocker;

constexpr int kWarningLevel = 3;
const char *const kKeptModeWarning = "The tool panel keeps the top left corner";

int occurrences(const std::string &text, const std::string &part)
{
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

// A widget of a fixed size, as the frame's value labels are.
QLabel *cellWidget(int width, int height)
{
    auto *label = new QLabel;
    label->setFixedSize(width, height);
    return label;
}

QList<QWidget *> cellWidgets(int count, int width, int height)
{
    QList<QWidget *> widgets;
    for (int i = 0; i < count; ++i)
        widgets << cellWidget(width, height);
    return widgets;
}

// The view tests' data file open, its beam scan first in the scan list; a
// frame hosts the view's widget and the panel, as the view frame does.
class ViewToolPanelTest : public ViewDataFileTest
{
protected:
    void TearDown() override
    {
        frame.reset();
        view.reset();
        ViewDataFileTest::TearDown();
    }

    // A view of the type on the scan, in a frame with a panel.
    ViewToolPanel *panelOnView(int viewType, const QString &onScan)
    {
        frame = std::make_unique<QWidget>();
        view = std::make_unique<TestView>(fileKey, onScan, QString(), viewType);
        auto *widget = new HViewWidget(frame.get());
        widget->setView(view.get());
        return new ViewToolPanel(frame.get());
    }

    // Appends a scan of the type to the file's scan list; its key.
    QString appendScan(const QString &typeName)
    {
        ParamLocker locker;
        return file->configRoot()->scans()->append(typeName)->objectName();
    }

    KindTaggedNode *scanNamed(const QString &key) const
    {
        ParamLocker locker;
        return dynamic_cast<KindTaggedNode *>(file->configRoot()->scans()->child(key));
    }

    void setMirrored(bool mirrored)
    {
        ParamLocker locker;
        auto &orientation =
            dynamic_cast<Leaf &>(*view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::orientation)));
        orientation.setVariant(QVariant(uint(mirrored ? 1 : 0)));
    }

    // The beam scan's sweep and sound-path range.
    void setSweep(const QString &onScan, double start, double stop, double range)
    {
        ParamLocker locker;
        KindTaggedNode *element = scanNamed(onScan);
        auto &beams = dynamic_cast<BeamScanParams &>(*element->scanParameters());
        beams.startAngle()->setValue(start);
        beams.stopAngleUser()->setValue(stop);
        dynamic_cast<Leaf &>(*beams.rangePath()).setVariant(QVariant(range));
    }

    // A secondary TFM scan of the one angle over a range of the length.
    QString angledScan(double angle, double range)
    {
        const QString key = appendScan(SecondaryTfmScan::typeName());
        ParamLocker locker;
        auto &params = dynamic_cast<SecondaryTfmScanParams &>(*scanNamed(key)->scanParameters());
        params.secondaryValue()->setValue(angle);
        dynamic_cast<Leaf &>(*params.rangePath()).setVariant(QVariant(range));
        return key;
    }

    static QPoint cellOf(ViewToolPanel &panel, QWidget *widget)
    {
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        const int index = panel.grid()->indexOf(widget);
        if (index < 0)
            return QPoint(-1, -1);
        panel.grid()->getItemPosition(index, &row, &column, &rows, &columns);
        return QPoint(column, row);
    }

    std::unique_ptr<TestView> view;
    std::unique_ptr<QWidget> frame;
};

TEST_F(ViewToolPanelTest, adoptsTheWidgetsOfItsGroupsAndDeletesThem)
{
    auto panel = std::make_unique<ViewToolPanel>();
    QPointer<QWidget> leading = cellWidget(10, 10);
    QPointer<QWidget> framed = cellWidget(10, 10);
    const QList<QWidget *> group = cellWidgets(2, 10, 10);
    QPointer<QWidget> firstOfGroup = group.first();
    QPointer<QWidget> lastOfGroup = group.last();
    leading->show();
    panel->addToFirstGroup(leading);
    panel->addToSecondGroup(framed);
    panel->adoptWidgets(group);
    for (QWidget *widget : {leading.data(), framed.data(), firstOfGroup.data(), lastOfGroup.data()}) {
        EXPECT_EQ(widget->parentWidget(), panel.get());
        EXPECT_TRUE(widget->isHidden());
    }
    EXPECT_EQ(panel->leadingWidgets(), QList<QWidget *>{leading});
    EXPECT_EQ(panel->framedWidgets(), QList<QWidget *>{framed});
    ASSERT_EQ(panel->subGroups().size(), 1);
    EXPECT_EQ(panel->subGroups().first(), group);

    panel->clearSubGroups();
    EXPECT_TRUE(panel->subGroups().isEmpty());
    EXPECT_TRUE(firstOfGroup.isNull());
    EXPECT_TRUE(lastOfGroup.isNull());
    EXPECT_FALSE(leading.isNull());

    panel->relayout();
    panel.reset();
    EXPECT_TRUE(leading.isNull());
    EXPECT_TRUE(framed.isNull());
}

TEST_F(ViewToolPanelTest, mirroringSwapsTheOverlayCornersAndKeepsTheBanners)
{
    const int mirrored[] = {1, 0, 3, 2, 4, 6, 5, 7, 8};
    for (int mode = 0; mode <= ViewToolPanel::bannerOneRow; ++mode) {
        int changed = mode;
        EXPECT_EQ(ViewToolPanel::mirrorPresentationMode(changed), mode);
        EXPECT_EQ(changed, mirrored[mode]) << mode;
        EXPECT_EQ(ViewToolPanel::isBannerMode(mode), mode == 4 || mode == 7 || mode == 8) << mode;
    }
}

TEST_F(ViewToolPanelTest, aViewOfTypeOneTakesTheBannerThatItsWidthAllows)
{
    // Cells 20 wide with the grid's spacing of 1; the framed group is 30 + 1.
    struct Case
    {
        const char *what;
        QList<int> groupSizes;
        bool framed;
        int available;
        int expected;
    };
    const QList<Case> cases{
        {"no sub-group", {}, false, 100, ViewToolPanel::bannerOneRow},
        {"no sub-group, the framed group wider than the room", {}, true, 20, ViewToolPanel::bannerWrapped},
        {"the largest sub-group fits beside the framed group",
         {2, 3},
         true,
         31 + 3 * 21 + 2 + 1,
         ViewToolPanel::bannerOneRow},
        {"one sub-group that does not fit", {3}, true, 31 + 3 * 21 + 2, ViewToolPanel::bannerStrip},
        {"two sub-groups that do not fit", {3, 1}, true, 60, ViewToolPanel::bannerWrapped},
        {"an empty sub-group beside one that does not fit", {3, 0}, false, 40, ViewToolPanel::bannerStrip},
    };
    for (const Case &c : cases) {
        ViewToolPanel *panel = panelOnView(1, scanKey);
        setMirrored(true);
        if (c.framed)
            panel->addToSecondGroup(cellWidget(30, 10));
        for (int size : c.groupSizes)
            panel->adoptWidgets(cellWidgets(size, 20, 10));
        EXPECT_EQ(panel->choosePresentationMode(c.available, 0, 21), c.expected) << c.what;
    }
}

TEST_F(ViewToolPanelTest, anOverlayTakesTheCornerOfTheScanAnglesMirroredWithTheView)
{
    // A beam scan's sweep is bounded by its table of beams, which runs from
    // 0 to 6 degrees in the data file; a secondary TFM scan's one angle is
    // its start and its stop.
    struct Case
    {
        const char *what;
        bool sweep;
        double start;
        double stop;
        double range;
        int expected;
    };
    const QList<Case> cases{
        {"a sweep from 0 leaning one way", true, 0.0, 6.0, 50.0, ViewToolPanel::overlayTopRight},
        {"a sweep wholly on that side", true, 2.0, 6.0, 50.0, ViewToolPanel::overlaySplitRight},
        {"a range below the limit keeps the banner", true, 2.0, 6.0, 0.5, ViewToolPanel::bannerStrip},
        {"one angle on the first side", false, -30.0, -30.0, 50.0, ViewToolPanel::overlaySplitLeft},
        {"one angle on the other side", false, 30.0, 30.0, 50.0, ViewToolPanel::overlaySplitRight},
        {"one angle at the far limit of the other side", false, 90.0, 90.0, 50.0, ViewToolPanel::overlayBottomRight},
        {"one angle at the far limit of the first side", false, -90.0, -90.0, 50.0, ViewToolPanel::overlayBottomLeft},
    };
    for (const Case &c : cases) {
        QString key;
        if (c.sweep) {
            key = appendScan(BeamScan::typeName());
            setSweep(key, c.start, c.stop, c.range);
        } else {
            key = angledScan(c.start, c.range);
        }
        ViewToolPanel *panel = panelOnView(TestView::testViewType, key);
        setMirrored(false);
        EXPECT_EQ(panel->choosePresentationMode(500, 300, 0), c.expected) << c.what;
        int mirrored = c.expected;
        ViewToolPanel::mirrorPresentationMode(mirrored);
        setMirrored(true);
        EXPECT_EQ(panel->choosePresentationMode(500, 300, 0), mirrored) << c.what << ", mirrored";
    }
}

TEST_F(ViewToolPanelTest, plainTofdAndTfmScansKeepTheBannerMirroredOrNot)
{
    for (const QString &typeName : {SettingsGroupBeta::typeName(), SettingsGroupAlpha::typeName(), TfmScan::typeName(),
                                    FmcScan::typeName(), ScanTypeOmega::typeName()}) {
        ViewToolPanel *panel = panelOnView(TestView::testViewType, appendScan(typeName));
        setMirrored(true);
        EXPECT_EQ(panel->choosePresentationMode(500, 300, 0), ViewToolPanel::bannerStrip) << qPrintable(typeName);
    }
}

TEST_F(ViewToolPanelTest, aPanelWhoseFrameShowsNoViewWarnsAndKeepsTheTopLeftCorner)
{
    QWidget emptyFrame;
    auto *panel = new ViewToolPanel(&emptyFrame);
    int mode = -1;
    const std::string text = loggedText(kWarningLevel, [&] { mode = panel->choosePresentationMode(500, 300, 0); });
    EXPECT_EQ(mode, ViewToolPanel::overlayTopLeft);
    EXPECT_EQ(occurrences(text, kKeptModeWarning), 1) << text;
}

TEST_F(ViewToolPanelTest, manyResizesBeforeTheEventLoopRunsLeadToOneRelayout)
{
    QWidget emptyFrame;
    auto *panel = new ViewToolPanel(&emptyFrame);
    // Hidden widgets take their resizes when shown.
    emptyFrame.show();
    const std::string text = loggedText(kWarningLevel, [&] {
        // Pending from construction until the frame's first relayout.
        panel->resize(50, 20);
        QApplication::processEvents();
        panel->relayout();
        for (int width = 60; width < 70; ++width)
            panel->resize(width, 20);
        QApplication::processEvents();
        QApplication::processEvents();
    });
    EXPECT_EQ(occurrences(text, kKeptModeWarning), 2) << text;
}

TEST_F(ViewToolPanelTest, aBannerPutsEachSubGroupInARowAndHidesThoseBeyondItsHeight)
{
    ViewToolPanel *panel = panelOnView(1, scanKey);
    const QList<QWidget *> leading = cellWidgets(2, 20, 10);
    for (QWidget *widget : leading)
        panel->addToFirstGroup(widget);
    QWidget *framed = cellWidget(30, 10);
    panel->addToSecondGroup(framed);
    const QList<QWidget *> first = cellWidgets(2, 20, 10);
    const QList<QWidget *> second = cellWidgets(3, 20, 10);
    const QList<QWidget *> third = cellWidgets(1, 20, 10);
    panel->adoptWidgets(first);
    panel->adoptWidgets(QList<QWidget *>());
    panel->adoptWidgets(second);
    panel->adoptWidgets(third);
    frame->resize(300, 100);
    // Room for two rows of cells 11 high.
    panel->setGeometry(0, 0, 300, 23);
    panel->relayout();
    ASSERT_EQ(panel->presentationMode(), ViewToolPanel::bannerOneRow);

    EXPECT_EQ(cellOf(*panel, leading.at(0)), QPoint(0, 0));
    EXPECT_EQ(cellOf(*panel, leading.at(1)), QPoint(1, 0));
    EXPECT_EQ(cellOf(*panel, panel->framedBox()), QPoint(ViewToolPanel::farEdgeIndex, 0));
    EXPECT_EQ(framed->parentWidget(), panel->framedBox());
    EXPECT_FALSE(framed->isHidden());
    // The first sub-group goes on in row 0, the next ones a row each.
    EXPECT_EQ(cellOf(*panel, first.at(0)), QPoint(2, 0));
    EXPECT_EQ(cellOf(*panel, first.at(1)), QPoint(3, 0));
    EXPECT_EQ(cellOf(*panel, second.at(0)), QPoint(0, 1));
    EXPECT_EQ(cellOf(*panel, second.at(2)), QPoint(2, 1));
    EXPECT_FALSE(second.at(2)->isHidden());
    // No third row fits: hidden, not squeezed.
    EXPECT_EQ(cellOf(*panel, third.at(0)), QPoint(-1, -1));
    EXPECT_TRUE(third.at(0)->isHidden());

    // One cell high the banner asks for one row where less than a cell is
    // left beside the framed group, and mode 7 for four rows at most.
    EXPECT_EQ(panel->heightForWidth(40), 11);
    ViewToolPanel *wrapped = panelOnView(1, scanKey);
    wrapped->adoptWidgets(cellWidgets(6, 20, 10));
    wrapped->adoptWidgets(cellWidgets(6, 20, 10));
    wrapped->setGeometry(0, 0, 60, 200);
    wrapped->relayout();
    ASSERT_EQ(wrapped->presentationMode(), ViewToolPanel::bannerWrapped);
    EXPECT_EQ(wrapped->heightForWidth(60), 4 * 11);
    EXPECT_EQ(wrapped->sizeHint(), QSize(frame->width(), 4 * 11));
}

TEST_F(ViewToolPanelTest, anOverlayStacksTheSubGroupsAtItsCornerAndKeepsTheFramedBoxAtItsSide)
{
    // A framed widget and two sub-groups of one widget each; the columns
    // and rows from farEdgeIndex on hug the right and the bottom edge.
    const int far = ViewToolPanel::farEdgeIndex;
    struct Case
    {
        double angle;
        bool mirrored;
        int mode;
        QPoint framedCell;
        QPoint firstCell;
        QPoint secondCell;
        Qt::Alignment alignment;
    };
    const QList<Case> cases{
        {30.0, false, ViewToolPanel::overlaySplitRight, {far, 0}, {far, 1}, {far, far}, Qt::AlignRight},
        {30.0, true, ViewToolPanel::overlaySplitLeft, {0, 0}, {0, 1}, {0, far}, Qt::AlignLeft},
        {90.0, false, ViewToolPanel::overlayBottomRight, {far, 0}, {far, far}, {far, far + 1}, Qt::AlignRight},
        {90.0, true, ViewToolPanel::overlayBottomLeft, {0, 0}, {0, far}, {0, far + 1}, Qt::AlignLeft},
    };
    for (const Case &c : cases) {
        ViewToolPanel *panel = panelOnView(TestView::testViewType, angledScan(c.angle, 50.0));
        setMirrored(c.mirrored);
        panel->addToSecondGroup(cellWidget(30, 10));
        const QList<QWidget *> first{cellWidget(20, 10)};
        const QList<QWidget *> second{cellWidget(20, 10)};
        panel->adoptWidgets(first);
        panel->adoptWidgets(second);
        panel->setGeometry(0, 0, 300, 200);
        panel->relayout();
        ASSERT_EQ(panel->presentationMode(), c.mode) << c.angle << " mirrored " << c.mirrored;
        EXPECT_EQ(cellOf(*panel, panel->framedBox()), c.framedCell) << c.mode;
        EXPECT_EQ(cellOf(*panel, first.first()), c.firstCell) << c.mode;
        EXPECT_EQ(cellOf(*panel, second.first()), c.secondCell) << c.mode;
        EXPECT_EQ(int(panel->grid()->itemAt(panel->grid()->indexOf(first.first()))->alignment()), int(c.alignment))
            << c.mode;
    }

    // The top corners stack from the row below the framed group; not a
    // banner, the panel asks for the frame's whole height.
    const QString sweptScan = appendScan(BeamScan::typeName());
    setSweep(sweptScan, 0.0, 6.0, 50.0);
    ViewToolPanel *panel = panelOnView(TestView::testViewType, sweptScan);
    panel->addToSecondGroup(cellWidget(30, 10));
    const QList<QWidget *> group = cellWidgets(2, 20, 10);
    panel->adoptWidgets(group);
    panel->setGeometry(0, 0, 300, 200);
    panel->relayout();
    ASSERT_EQ(panel->presentationMode(), ViewToolPanel::overlayTopRight);
    EXPECT_EQ(cellOf(*panel, group.at(0)), QPoint(far, 1));
    EXPECT_EQ(cellOf(*panel, group.at(1)), QPoint(far, 2));
    setMirrored(true);
    panel->relayout();
    ASSERT_EQ(panel->presentationMode(), ViewToolPanel::overlayTopLeft);
    EXPECT_EQ(cellOf(*panel, panel->framedBox()), QPoint(0, 0));
    EXPECT_EQ(cellOf(*panel, group.at(0)), QPoint(0, 1));
    EXPECT_EQ(cellOf(*panel, group.at(1)), QPoint(0, 2));
    frame->resize(400, 250);
    EXPECT_EQ(panel->sizeHint(), QSize(400, 250));
}

TEST_F(ViewToolPanelTest, theRegularBannerFlowsAlongTheRowsAndWrapsAtTheColumnsThatFit)
{
    ViewToolPanel *panel = panelOnView(1, scanKey);
    const QList<QWidget *> group = cellWidgets(6, 20, 10);
    panel->adoptWidgets(group);
    // Four cells 21 wide fit in 100.
    panel->setGeometry(0, 0, 100, 40);
    panel->relayout();
    ASSERT_EQ(panel->presentationMode(), ViewToolPanel::bannerStrip);
    const QList<QPoint> cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < group.size(); ++i) {
        EXPECT_EQ(cellOf(*panel, group.at(i)), cells.at(i)) << i;
        EXPECT_FALSE(group.at(i)->isHidden()) << i;
    }
}

} // namespace
