#pragma once

// A main window that shows a data file of one computed sector scan, written
// with the program's writers, with a 2D container as its central widget that
// hosts an A-scan of the file once asked; the program's services and
// exporters are those of its start-up. The file's reference A-scans are
// read and filled under the lock.
#include "../sectorscandatafile.h"
#include "../startup/startedservicesfixture.h"

#include "app/containers/layoutcontainerviewdata2d.h"
#include "app/window/quillonmainwindow.h"

#include "gui/actions/actions.h"
#include "gui/settings/appsettings.h"

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/hviewframe.h"

#include "views/types/hviewalpha.h"
#include "views/waitforrendering.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/referenceascanlist.h"

#include "param/core/paramlocker.h"

#include "common/realwindows.h"
#include "common/waituntil.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>

#include <memory>

class AScanWindowFixture : public RealWindows::Fixture<StartedServicesFixture>
{
protected:
    void SetUp() override
    {
        RealWindows::Fixture<StartedServicesFixture>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The exports name the program's version, which the import reads.
        m_savedVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("4.5.7"));
        // The store outlives the tests of the process.
        for (const char *key : {"lastdirectoryrefascan", "lastdirectorycsv"})
            AppSettings::instance().remove(QLatin1String(key));
        sectorscandatafile::write(pathOf(QStringLiteral("recorded.utdata")));
        file = openFile(QStringLiteral("recorded.utdata"));
        ASSERT_NE(file, nullptr);
        {
            hmi::param::ParamLocker locker;
            fileKey = file->objectName();
            QString refusal(QLatin1String(""));
            ASSERT_TRUE(file->configRoot()->isValid(&refusal)) << refusal.toStdString();
            file->configRoot()->analysisState()->setValue(FourWayChoiceM(kAnalysisMode));
        }
        window = std::make_unique<QuillonMainWindow>(nullptr, QStringLiteral("MainWindow_0"), QString());
        window->context().activeObjects().setActiveFileId(fileKey);
        container = new LayoutContainerViewData2D(window.get(), &window->context());
        window->setCentralWidget(container);
        window->resize(900, 600);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        if (container) {
            container->setActive(false);
            container->setHostedWidget(nullptr);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::setApplicationVersion(m_savedVersion);
        RealWindows::Fixture<StartedServicesFixture>::TearDown();
    }

    // The container hosting an A-scan of the file, active, once it has drawn.
    HViewAlpha *hostAScan()
    {
        LayoutDocItem item;
        item.itemType = HViewFrame::typeName();
        item.fileKey = fileKey;
        item.subtype = HViewAlpha::typeId;
        item.noSource = true;
        auto *frame = new HViewFrame;
        frame->applyLayoutElement(item, StLayoutContext(), false);
        container->setHostedWidget(frame);
        auto *view = qobject_cast<HViewAlpha *>(frame->view());
        if (!view)
            return nullptr;
        waitUntil([view] {
            QCoreApplication::processEvents();
            return view->fileMode() == kAnalysisMode;
        });
        waitForFirstRendering(*view);
        container->setActive(true);
        return view;
    }

    QAction *action(const char *name) const { return window->actions().action(QLatin1String(name)); }

    ReferenceAScanList *references() const { return file->configRoot()->referenceAScans(); }
    int referenceCount() const
    {
        hmi::param::ParamLocker locker;
        return references()->count();
    }
    // The reference of the index, null when there is none.
    ReferenceAScan *reference(int index) const
    {
        hmi::param::ParamLocker locker;
        return index < references()->count() ? static_cast<ReferenceAScan *>(references()->childAt(index)) : nullptr;
    }
    void fillReferences(int count)
    {
        hmi::param::ParamLocker locker;
        while (references()->count() < count)
            addReferenceAScan(references(), QStringLiteral("filled"), {1, 2, 3});
    }

    static constexpr int kAnalysisMode = 1;

    FileNode *file = nullptr;
    QString fileKey;
    std::unique_ptr<QuillonMainWindow> window;
    LayoutContainerViewData2D *container = nullptr;

private:
    QString m_savedVersion;
};
