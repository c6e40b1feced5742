// The Probe, Wedge and Scan pages: stepping through a file's elements with
// wrap-around, the label and rows of the current element, and the index
// after the list changes.
#include "app/panels/probeparamlistview.h"
#include "app/panels/scanparamlistview.h"
#include "app/panels/wedgeparamlistview.h"

#include "gui/editors/parampathselection.h"
#include "gui/editors/paramtreeview.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"
#include "document/filenode.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "common/waituntil.h"
#include "paramlistviewfixture.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>

namespace {

using hmi::param::ParamLocker;

// Drives the list pages through their public slots, without showing a window. Apart from the test
// of a missing file, each test builds pages on the fixture's file, steps or edits, and compares
// the page's index, label and tree rows with the parameter model. Model edits are made under a
// ParamLocker and end with a commit. A page may follow such an edit only when events run, so
// checks that depend on it wait first.
TEST_F(ParamListViewTest, backAndForwardWrapAroundTheElements)
{
    const struct
    {
        const char *what;
        int count;
        int start;
        bool forward;
        int index;
    } cases[] = {
        {"one element: back stays", 1, 0, false, 0},
        {"one element: forward stays", 1, 0, true, 0},
        {"three at the first: back goes to the last", 3, 0, false, 2},
        {"three at the last: forward goes to the first", 3, 2, true, 0},
        {"three in the middle: forward steps on", 3, 1, true, 2},
        {"three in the middle: back steps back", 3, 1, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The list gets its size before the page is built, so the page starts with the wanted
        // count and no later change has to be awaited.
        setProbeCount(c.count);
        ProbeParamListView view(file->objectName(), nullptr, QStringLiteral("page"));
        ASSERT_EQ(view.elementNames().size(), c.count);
        // The start is reached by name, not with the buttons under test.
        view.selectElement(view.elementNames().at(c.start));
        ASSERT_EQ(view.currentIndex().value(), c.start);
        // Made after the start was selected, so the spy counts the button's step alone.
        QSignalSpy changes(&view.currentIndex(), &CurrentIndex::indexChanged);
        if (c.forward)
            view.slotRightButtonClicked();
        else
            view.slotLeftButtonClicked();
        EXPECT_EQ(view.currentIndex().value(), c.index);
        // With one element a step wraps from 0 to 0, which must emit nothing. A step that moves,
        // such as 0 back to 2 among three, must emit exactly once.
        EXPECT_EQ(changes.count(), c.index == c.start ? 0 : 1);
        hmi::param::Param *current = probe(c.index);
        ParamLocker locker;
        EXPECT_EQ(view.labelText(), ProbeParamListView::probeLabel(current));
        // Two empty labels would pass the comparison above, so the text is checked for content
        // too.
        EXPECT_FALSE(view.labelText().isEmpty());
    }
}

// Steps each page from its first element to its second and reads the outline that the tree's path
// model announces for the new rows.
TEST_F(ParamListViewTest, eachPageShowsTheRowsOfItsCurrentElement)
{
    setProbeCount(2);
    QStringList probePaths;
    QStringList scanPaths;
    {
        ParamLocker locker;
        ScanList *scanList = file->configRoot()->scans();
        // The new scan takes its type name from the existing one, so the list must already hold a
        // scan. Without a second scan the forward step would only wrap onto the first.
        scanList->append(scanList->childAt(0)->elementTypeName());
        hmi::param::ParamSys::commitOrRejectPending();
        probePaths << probe(0)->path() << probe(1)->path();
        scanPaths << scanList->childAt(0)->path() << scanList->childAt(1)->path();
    }
    ProbeParamListView probes(file->objectName(), nullptr, QStringLiteral("probes"));
    WedgeParamListView wedges(file->objectName(), nullptr, QStringLiteral("wedges"));
    ScanParamListView scans(file->objectName(), nullptr, QStringLiteral("scans"));
    const struct
    {
        ParamListView *view;
        QStringList elementPaths;
        // What must follow the element's path in the outline. The wedge page steps through probes
        // but shows the rows below entry #0 of the probe's wedges, hence the longer part with
        // probe paths.
        QString below;
    } cases[] = {
        {&probes, probePaths, QStringLiteral("/")},
        {&wedges, probePaths, QStringLiteral("/wedges/#0/")},
        {&scans, scanPaths, QStringLiteral("/")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.view->objectName()));
        EXPECT_EQ(c.view->currentIndex().value(), 0);
        EXPECT_TRUE(c.view->treeView()->hasRows());
        // The spy starts after the page has filled its tree, so one step must give exactly one new
        // outline.
        QSignalSpy outlines(c.view->treeView()->pathModel(), &hmi::gui::ParamPathSelection::outlineChanged);
        c.view->slotRightButtonClicked();
        ASSERT_EQ(outlines.count(), 1);
        const QString outline = outlines.last().at(0).toString();
        EXPECT_TRUE(outline.contains(c.elementPaths.at(1) + c.below)) << qPrintable(outline);
        // The slash closes the path, so a longer sibling name that starts with the same characters
        // is not taken for the first element.
        EXPECT_FALSE(outline.contains(c.elementPaths.at(0) + QLatin1Char('/'))) << qPrintable(outline);
    }
}

// Compares the wedge page's label for a probe whose wedges were removed with that for a probe
// which kept its own.
TEST_F(ParamListViewTest, theWedgePageNamesTheProbeAndWhetherItHasAWedge)
{
    setProbeCount(2);
    hmi::param::Param *bare = probe(0);
    {
        ParamLocker locker;
        PartGeometryBoundList *list = static_cast<ProbeConfig *>(bare)->wedgeList();
        // Removing the first entry until the count is zero works for whatever number of wedges a
        // new probe has, none included.
        while (list->count() > 0)
            list->remove(list->childAt(0));
        hmi::param::ParamSys::commitOrRejectPending();
    }
    WedgeParamListView view(file->objectName(), nullptr, QStringLiteral("wedges"));
    const QString withoutWedge = view.labelText();
    view.slotRightButtonClicked();
    const QString withWedge = view.labelText();
    ParamLocker locker;
    EXPECT_TRUE(withoutWedge.contains(ProbeParamListView::probeLabel(bare))) << qPrintable(withoutWedge);
    EXPECT_TRUE(withWedge.contains(ProbeParamListView::probeLabel(probe(1)))) << qPrintable(withWedge);
    // Turning each 1 into a 2 levels out the probes' numbers, "1" against "2". A difference that
    // remains must come from something else in the label, here the wedge.
    EXPECT_NE(QString(withoutWedge).replace(QLatin1Char('1'), QLatin1Char('2')), withWedge);
}

// Shrinks and grows the list while one page stays open, to check where its index ends up.
TEST_F(ParamListViewTest, theIndexReturnsToTheFirstElementWhenItsElementGoes)
{
    setProbeCount(3);
    ProbeParamListView view(file->objectName(), nullptr, QStringLiteral("page"));
    view.selectElement(view.elementNames().at(2));
    ASSERT_EQ(view.currentIndex().value(), 2);
    // setProbeCount removes from the end, so going from three to two takes away the very element
    // the page stands on, index 2.
    setProbeCount(2);
    // The size of the name list shows that the page has taken in the change; the index means
    // something only after that.
    EXPECT_TRUE(waitUntil([&] { return view.elementNames().size() == 2; }));
    EXPECT_EQ(view.currentIndex().value(), 0);
    // A probe added later is followed as well; the index stays.
    setProbeCount(3);
    EXPECT_TRUE(waitUntil([&] { return view.elementNames().size() == 3; }));
    EXPECT_EQ(view.currentIndex().value(), 0);
    // A name that is not in the list leaves the index where it was.
    view.selectElement(QStringLiteral("no such probe"));
    EXPECT_EQ(view.currentIndex().value(), 0);
}

// Edits a value inside the shown probe and checks that the tree is not filled anew, which would
// lose the user's place in it.
TEST_F(ParamListViewTest, anEditOfTheCurrentElementKeepsItsRowsAndTheCurrentRow)
{
    ProbeParamListView view(file->objectName(), nullptr, QStringLiteral("page"));
    QAbstractItemModel *rows = view.treeView()->model();
    ASSERT_GT(rows->rowCount(), 2);
    // Row 2 is chosen because a rebuilt tree could end up on row 0 or on no row, and either would
    // then show.
    view.treeView()->setCurrentIndex(rows->index(2, 0));
    QSignalSpy outlines(view.treeView()->pathModel(), &hmi::gui::ParamPathSelection::outlineChanged);
    QSignalSpy probeChanges(probe(0), SIGNAL(affected()));
    {
        ParamLocker locker;
        auto *serial = static_cast<hmi::param::Leaf *>(probe(0)->child(QStringLiteral("serial")));
        // The value is only pending until the commit below, which must succeed for the rest of the
        // test to mean anything.
        ASSERT_TRUE(serial->setValueFromVariant(QStringLiteral("SN-2")));
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }
    // No outline may follow the edit, and that proves something only once the edit was announced.
    // The probe's own signal confirms it.
    ASSERT_TRUE(waitUntil([&] { return probeChanges.count() > 0; }));
    // The view's queued refresh runs with the events posted beside it.
    QCoreApplication::processEvents();
    EXPECT_EQ(outlines.count(), 0);
    EXPECT_EQ(view.treeView()->currentIndex().row(), 2);
}

// Takes the two sequence buttons through hidden, shown, clicked and hidden again, with the model's
// flag as the witness of the clicks.
TEST_F(ParamListViewTest, theSequenceButtonsFollowTheScansLawsAndSetItsFlag)
{
    ScanParamListView view(file->objectName(), nullptr, QStringLiteral("scans"));
    QPushButton *import = view.importSequenceButton();
    QPushButton *clear = view.clearSequenceButton();
    hmi::param::Param *scan = nullptr;
    {
        ParamLocker locker;
        scan = file->configRoot()->scans()->childAt(0);
    }
    // Writes one member as a complete edit with its own lock and commit. The lock is released on
    // return, before the caller waits for the page.
    const auto set = [](hmi::param::Param *node, const char *member, const QVariant &value) {
        ParamLocker locker;
        auto *leaf = static_cast<hmi::param::Leaf *>(node->child(QLatin1String(member)));
        leaf->setValueFromVariant(value);
        EXPECT_TRUE(hmi::param::ParamSys::commitOrRejectPending()) << member;
    };
    // Reads the flag from the model, so a click is judged by what it stored and not by the look of
    // the buttons.
    const auto imported = [scan] {
        ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(scan->child(QStringLiteral("sequenceImportedFlag")))
            ->variantValue()
            .toBool();
    };
    hmi::param::Param *inspection = nullptr;
    {
        ParamLocker locker;
        inspection = file->configRoot()->inspection();
    }
    // isHidden() is used because the page is not shown: isVisible() would be false for its
    // children in any case.
    EXPECT_TRUE(import->isHidden());
    EXPECT_TRUE(clear->isHidden());

    // An ESBT source without the scan's file name offers nothing.
    set(inspection, "focalLawsSource", 2);
    // Called directly, so the check below follows a finished evaluation and does not pass merely
    // because no event has run yet.
    view.slotSequenceButtonsActivation();
    EXPECT_TRUE(import->isHidden());
    set(scan, "esbtFilename", QStringLiteral("laws.esbt"));
    // No slot is called this time: the page has to notice the file name by itself.
    EXPECT_TRUE(waitUntil([&] { return !import->isHidden(); }));
    EXPECT_FALSE(clear->isHidden());
    // Once shown, exactly one of the two is enabled. Import sets the flag and hands over to clear,
    // and clear hands back.
    EXPECT_TRUE(import->isEnabled());
    EXPECT_FALSE(clear->isEnabled());

    import->click();
    EXPECT_TRUE(imported());
    EXPECT_FALSE(import->isEnabled());
    EXPECT_TRUE(clear->isEnabled());
    clear->click();
    EXPECT_FALSE(imported());
    EXPECT_TRUE(import->isEnabled());

    // Back to the file's own laws: the buttons go.
    set(inspection, "focalLawsSource", 0);
    EXPECT_TRUE(waitUntil([&] { return import->isHidden(); }));
    EXPECT_TRUE(clear->isHidden());
}

// Without elements the index starts at -1. Back leaves it there, while forward sets it to 0
// although the list is empty, so an index of 0 does not prove that an element exists; the tree
// stays without rows.
TEST_F(ParamListViewTest, aFileThatIsGoneGivesAnEmptyPage)
{
    ScanParamListView view(QStringLiteral("nosuchfile"), nullptr, QStringLiteral("page"));
    EXPECT_TRUE(view.elementNames().isEmpty());
    EXPECT_EQ(view.currentIndex().value(), -1);
    view.slotLeftButtonClicked();
    EXPECT_EQ(view.currentIndex().value(), -1);
    view.slotRightButtonClicked();
    EXPECT_EQ(view.currentIndex().value(), 0);
    EXPECT_FALSE(view.treeView()->hasRows());
}

// The labels of every row below the index, depth first.
void collectLabels(const QAbstractItemModel &model, const QModelIndex &parent, QStringList &labels)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        labels << index.data(Qt::DisplayRole).toString();
        // Children are taken before the next sibling, so the labels come in display order. Cutting
        // out a section between two headings relies on that.
        collectLabels(model, index, labels);
    }
}

// Switches the DAC on before the page is built, then looks for the expected labels between the
// headings of two neighbouring sections.
TEST_F(ParamListViewTest, theScanPageNamesTheDacMembersAndNumbersTheTolerances)
{
    {
        ParamLocker locker;
        auto *scan = file->configRoot()->scans()->childAt(0);
        auto *dacOn = qobject_cast<hmi::param::Leaf *>(scan->findByPath(QStringLiteral("dacParams/dacActive")));
        ASSERT_NE(dacOn, nullptr);
        dacOn->setValueFromVariant(true);
        hmi::param::ParamSys::commitOrRejectPending();
    }
    ScanParamListView scans(file->objectName(), nullptr, QStringLiteral("scans"));
    QStringList labels;
    collectLabels(*scans.treeView()->model(), QModelIndex(), labels);
    // The rows of the DAC section only: the DGS section numbers its own.
    const int first = labels.indexOf(QStringLiteral("DAC options"));
    const int end = labels.indexOf(QStringLiteral("TCG options"));
    // indexOf gives -1 for a missing heading. These two checks keep the length computed below from
    // being negative.
    ASSERT_GE(first, 0);
    ASSERT_GT(end, first);
    // Leaves out both headings: with first at 10 and end at 20, mid(11, 9) takes the entries 11 to
    // 19.
    const QStringList dac = labels.mid(first + 1, end - first - 1);
    for (const char *label :
         {"Tolerance unit", "Sub-curves", "Tolerance 1", "Tolerance 2", "Tolerance 3", "Linear", "Split curves"})
        EXPECT_TRUE(dac.contains(QLatin1String(label))) << label << ": " << qPrintable(dac.join(QLatin1String(", ")));
}

} // namespace
