#pragma once

#include "app/containers/layoutcontainerviewdata2d.h"
#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/panels/hinstrumenttoolbar.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheet.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/testview.h"

#include "support/usermessages.h"

#include "../../views/cursors/testcursor.h"
#include "../window/shownfiledock.h"
#include "../window/windowfixture.h"

#include <QAction>
#include <QCoreApplication>

#include <array>
#include <memory>

// While it lives: the 2D view container, the tests' view type and a cursor
// kind of the tests' own, with the fixed and hover cursors that the view
// frames ask for.
class TestViewKinds
{
public:
    static constexpr int cursorKind = 1;

    TestViewKinds()
    {
        LayoutContainerViewData2D::registerContainerType();
        ViewTypeRegistry::registerCreator(
            TestView::testViewType,
            [](const ViewTypeRegistry::Request &request, std::unique_ptr<ViewContentDescriptor>) {
                return new TestView(request.fileKey, request.scanKey, request.dataSourceName, request.viewTypeId);
            });
        for (int kind : kinds())
            HViewCursorManager::registerKind(kind, [kind](HView *on, int layerId, const AxisPair &axes) {
                return new TestCursor(on, layerId, axes, kind, kind == cursorKind, false, nullptr);
            });
    }
    ~TestViewKinds()
    {
        for (int kind : kinds())
            HViewCursorManager::registerKind(kind, nullptr);
        ViewTypeRegistry::registerCreator(TestView::testViewType, ViewTypeRegistry::Creator());
    }
    TestViewKinds(const TestViewKinds &) = delete;
    TestViewKinds &operator=(const TestViewKinds &) = delete;

    // A view frame of the tests' view type on the file's first scan, loaded
    // from the record; the layer of that id its data source when given.
    static HViewFrame *viewFrameOf(const QString &fileId, int sourceLayerId = -1)
    {
        LayoutDocItem shown;
        shown.itemType = HViewFrame::typeName();
        shown.subtype = TestView::testViewType;
        shown.fileKey = fileId;
        shown.noSource = sourceLayerId == -1;
        shown.sourceCursorId = sourceLayerId;
        auto *frame = new HViewFrame;
        frame->applyLayoutElement(shown, StLayoutContext(), false);
        return frame;
    }

private:
    static const std::array<int, 3> &kinds()
    {
        static const std::array<int, 3> all = {cursorKind, HViewCursorManager::fixedCursorKind,
                                               HViewCursorManager::hoverCursorKind};
        return all;
    }
};

// A main window with the item and container types of its panes registered,
// showing one open configuration file.
class SheetFixture : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        writeValidFile(QStringLiteral("shown.utcfg"));
        fileId = openedFileId(QStringLiteral("shown.utcfg"));
        window->showFile(fileId);
        // The sheets' pictures are of a window as wide as the sheets: the
        // file's dock stays closed.
        if (auto *dock = shownFileDock(*window))
            dock->hide();
        tabs = window->tabWidget();
    }

    void TearDown() override
    {
        for (const UserMessage &message : takePendingUserMessages())
            finishUserMessage(userMessageDigest(message));
        window->closeFileAndSheets();
        window.reset();
        WindowFixture::TearDown();
    }

    Sheet *sheet() const { return tabs->currentSheet(); }
    QAction *action(const char *name) const { return window->actions().action(QLatin1String(name)); }

    // A view frame of the file, without a view, in a layout frame: what a
    // pane shows for a view of that file.
    static LayoutItem *viewOf(const QString &ofFile, const QString &viewId = QString())
    {
        auto *view = new HViewFrame;
        view->setFileId(ofFile);
        view->setId(viewId);
        // A top view.
        view->setSubtype(9);
        auto *frame = new LayoutFrame;
        frame->setHostedWidget(view);
        return frame;
    }

    // Splits the active pane until the sheet has that many panes.
    static void splitTo(Sheet &target, int areas)
    {
        while (target.leafCount() < areas)
            target.slotHorizontalSplitter();
    }

    // Delivers what the window's actions and the drops queued.
    static void deliverQueued()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QString fileId;
    MainTabWidget *tabs = nullptr;
};
