// The two properties commands: enabled for a view of an open file, and
// each brings its tab to the front of the shown properties dock.
#include "windowfixture.h"

#include "app/panels/propertiesdock.h"
#include "app/window/propertiespagereaction.h"

#include "gui/actions/activeobjects.h"
#include "gui/editors/paramtreeview.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "document/live/livedatasource.h"
#include "layout/items/layoutitem.h"
#include "param/enums/viewtype.h"

#include <QAction>
#include <QCoreApplication>
#include <QTabWidget>

namespace {

// An item that says which view of which file it shows.
class ShownView : public LayoutItem
{
public:
    // The two ids are fixed here and handed back unchanged by the overrides, so a test can pose as
    // a pane of any view or file without building a real view. Two empty ids make an empty pane.
    ShownView(const QString &fileId, const QString &viewId)
        : m_fileId(fileId)
        , m_viewId(viewId)
    {
    }
    QString id() const override { return m_viewId; }
    QString fileId() const override { return m_fileId; }

private:
    QString m_fileId;
    QString m_viewId;
};

class PropertiesPageReactionTest : public FileWindowFixture
{
protected:
    QAction *action(const char *name) const { return window->actions().action(QLatin1String(name)); }
    hmi::gui::ActiveObjects &active() const { return window->context().activeObjects(); }
};

TEST_F(PropertiesPageReactionTest, enabledForAViewOfAnOpenFileAndBringingTheirTabToTheFront)
{
    QString fileId;
    {
        hmi::param::ParamLocker locker;
        FileNode *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        // The id given here is the one that the shown items below repeat; a different id, such as
        // "gone", finds no view in this file.
        auto *shown = static_cast<DataViewParams *>(
            file->liveDataSource()->views()->createElement(QStringLiteral("bscan"), DataViewParams::typeName()));
        shown->viewTypeLeaf()->setValueFromVariant(uint(BeamSectionViewType));
        // Ties the view to the first scan that the newly appended file already holds.
        shown->setScan(static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0)));
        // Kept as a string so that the code after the lock needs no pointer into the tree.
        fileId = file->objectName();
    }
    window->showFile(fileId);
    ShownView view(fileId, QStringLiteral("bscan"));
    ShownView otherView(fileId, QStringLiteral("gone"));
    ShownView closedFile(QStringLiteral("closedFile"), QStringLiteral("bscan"));
    ShownView emptyPane{QString(), QString()};
    const struct
    {
        const char *what;
        LayoutItem *item;
        bool viewTab;
        bool cursorTab;
    } cases[] = {
        {"a view of the file", &view, true, true},
        {"a view the file does not have", &otherView, false, false},
        {"a view of a closed file", &closedFile, false, false},
        {"an empty pane", &emptyPane, false, false},
    };
    // The order matters a little: the first row enables both commands, so the second also shows
    // that they are disabled again when the active view changes.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The states are read straight after this call, with no event processing between, so the
        // actions must follow the active view at once.
        active().setActiveView(c.item);
        EXPECT_EQ(action("view_viewproperties")->isEnabled(), c.viewTab);
        EXPECT_EQ(action("view_cursorproperties")->isEnabled(), c.cursorTab);
    }
    // The last row left the empty pane active and both commands disabled, and triggering a
    // disabled action does nothing.
    active().setActiveView(&view);
    PropertiesDock *dock = window->propertiesDock();
    const struct
    {
        const char *name;
        QWidget *page;
    } commands[] = {{"view_cursorproperties", dock->cursorTree()}, {"view_viewproperties", dock->viewTree()}};
    // When the second command runs, the cursor page is in front from the first, so its check can
    // pass only if the tab really changes.
    for (const auto &command : commands) {
        SCOPED_TRACE(command.name);
        action(command.name)->trigger();
        // The work follows the menu that triggered it.
        QCoreApplication::processEvents();
        EXPECT_FALSE(dock->isHidden());
        EXPECT_EQ(dock->tabs()->currentWidget(), command.page);
    }
    // The items are locals of this test while the window belongs to the fixture and lives longer,
    // so the pointer is cleared before they are destroyed.
    active().setActiveView(nullptr);
    takeUnexpectedQtWarnings();
}

} // namespace
