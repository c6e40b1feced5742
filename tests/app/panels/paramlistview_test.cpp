// The Probe, Wedge and Scan pages: stepping through a file's elements with
// wrap-around, the label and rows of the current element, and the index
// after the list changes.
#include "app/panels/probeparamlistview.h"
#include "app/panels/scanparamlistview.h"
#include "app/panels/wedgeparamlistview.h"

#include "gui/editors/parampathselection.h"
#include "gui/editors/paramtreeview.h"
#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/menugroupentry.h"
#include "gui/settings/appsettings.h"

#include "config/configroot.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "common/waituntil.h"
#include "document/openfilesfixture.h"

#include <QSignalSpy>

#include <functional>

namespace {

using hmi::param::ParamLocker;

class ParamListViewTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        AppSettings::instance().remove(hmi::gui::MenuGroupEntry::settingsKey(QString()));
        hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }

    void TearDown() override
    {
        AppSettings::instance().remove(hmi::gui::MenuGroupEntry::settingsKey(QString()));
        OpenFilesTest::TearDown();
    }

    // The probe list holds that many probes.
    void setProbeCount(int count)
    {
        ParamLocker locker;
        ProbeList *probes = file->configRoot()->probes();
        while (probes->childCount() < count)
            probes->append(probes->childAt(0)->elementTypeName());
        while (probes->childCount() > count)
            probes->remove(probes->childAt(probes->childCount() - 1));
        hmi::param::ParamSys::commitOrRejectPending();
    }

    hmi::param::Param *probe(int index) const
    {
        ParamLocker locker;
        return file->configRoot()->probes()->childAt(index);
    }

    FileNode *file = nullptr;
};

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
        setProbeCount(c.count);
        ProbeParamListView view(file->objectName(), nullptr, QStringLiteral("page"));
        ASSERT_EQ(view.elementNames().size(), c.count);
        view.selectElement(view.elementNames().at(c.start));
        ASSERT_EQ(view.currentIndex().value(), c.start);
        QSignalSpy changes(&view.currentIndex(), &CurrentIndex::indexChanged);
        if (c.forward)
            view.slotRightButtonClicked();
        else
            view.slotLeftButtonClicked();
        EXPECT_EQ(view.currentIndex().value(), c.index);
        EXPECT_EQ(changes.count(), c.index == c.start ? 0 : 1);
        hmi::param::Param *current = probe(c.index);
        ParamLocker locker;
        EXPECT_EQ(view.labelText(), current->displayText());
    }
}

TEST_F(ParamListViewTest, eachPageShowsTheRowsOfItsCurrentElement)
{
    setProbeCount(2);
    ProbeParamListView probes(file->objectName(), nullptr, QStringLiteral("probes"));
    WedgeParamListView wedges(file->objectName(), nullptr, QStringLiteral("wedges"));
    ScanParamListView scans(file->objectName(), nullptr, QStringLiteral("scans"));
    const auto outlineOf = [](ParamListView &view, const std::function<void()> &step) {
        QSignalSpy outlines(view.treeView()->pathModel(), &hmi::gui::ParamPathSelection::outlineChanged);
        step();
        return outlines.isEmpty() ? QString() : outlines.last().at(0).toString();
    };
    QString firstPath;
    QString secondPath;
    QString scanPath;
    {
        ParamLocker locker;
        firstPath = probe(0)->path();
        secondPath = probe(1)->path();
        scanPath = file->configRoot()->scans()->childAt(0)->path();
    }
    for (ParamListView *view : {static_cast<ParamListView *>(&probes), static_cast<ParamListView *>(&wedges)}) {
        SCOPED_TRACE(qPrintable(view->objectName()));
        EXPECT_EQ(view->currentIndex().value(), 0);
        EXPECT_TRUE(view->treeView()->hasRows());
        const QString outline = outlineOf(*view, [view] { view->slotRightButtonClicked(); });
        EXPECT_TRUE(outline.contains(secondPath + QLatin1Char('/'))) << qPrintable(outline);
        EXPECT_FALSE(outline.contains(firstPath + QLatin1Char('/'))) << qPrintable(outline);
    }
    EXPECT_TRUE(outlineOf(wedges, [&] { wedges.updateParamTreeView(); }).contains(QStringLiteral("/wedges/#0/")));
    EXPECT_EQ(scans.elementNames().size(), 1);
    EXPECT_TRUE(outlineOf(scans, [&] { scans.updateParamTreeView(); }).contains(scanPath + QLatin1Char('/')));
}

TEST_F(ParamListViewTest, aProbeWithoutAWedgeIsNamedByTheProbe)
{
    hmi::param::Param *bare = probe(0);
    {
        ParamLocker locker;
        PartGeometryBoundList *list = static_cast<ProbeConfig *>(bare)->wedgeList();
        while (list->count() > 0)
            list->remove(list->childAt(0));
        hmi::param::ParamSys::commitOrRejectPending();
    }
    WedgeParamListView view(file->objectName(), nullptr, QStringLiteral("wedges"));
    ParamLocker locker;
    EXPECT_EQ(view.labelText(), bare->displayText());
}

TEST_F(ParamListViewTest, theIndexReturnsToTheFirstElementWhenItsElementGoes)
{
    setProbeCount(3);
    ProbeParamListView view(file->objectName(), nullptr, QStringLiteral("page"));
    view.selectElement(view.elementNames().at(2));
    ASSERT_EQ(view.currentIndex().value(), 2);
    setProbeCount(2);
    EXPECT_TRUE(waitUntil([&] { return view.elementNames().size() == 2; }));
    EXPECT_EQ(view.currentIndex().value(), 0);
    // A probe added later is followed as well; the index stays.
    setProbeCount(3);
    EXPECT_TRUE(waitUntil([&] { return view.elementNames().size() == 3; }));
    EXPECT_EQ(view.currentIndex().value(), 0);
    view.selectElement(QStringLiteral("no such probe"));
    EXPECT_EQ(view.currentIndex().value(), 0);
}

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

} // namespace
