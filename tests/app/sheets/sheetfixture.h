#pragma once

#include "app/frames/layoutframe.h"
#include "app/frames/layoutitemdefault.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheet.h"

#include "layout/items/layoutcontainerfactory.h"
#include "layout/items/layoutitemfactory.h"
#include "layout/viewframe/hviewframe.h"

#include "support/usermessages.h"

#include "../window/windowfixture.h"

#include <QAction>
#include <QCoreApplication>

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
