// The program's window on a configuration: a click on the Probe page's Add
// button, the choice dialog answered, adds a probe, and the page names it.
// The pictures before and after are kept as test output.
#include "app/panels/hinstrumenttoolbar.h"
#include "app/panels/hinstrumenttoolbarwidget.h"
#include "app/panels/probeparamlistview.h"
#include "app/window/quillonmainwindow.h"

#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlocker.h"

#include "../../gui/editors/choicedialoganswer.h"
#include "../startup/startedservicesfixture.h"
#include "../window/shownfiledock.h"
#include "common/offscreenwarnings.h"
#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class ParamListButtonsWindowTest : public RealWindows::Fixture<StartedServicesFixture>
{
};

TEST_F(ParamListButtonsWindowTest, theProbePagesAddButtonAddsAProbeThatThePageNames)
{
    QString fileId;
    {
        hmi::param::ParamLocker locker;
        fileId = fileList()->append(FileNode::typeName())->objectName();
    }
    QuillonMainWindow window(nullptr, QStringLiteral("MainWindow_0"), QString());
    window.showFile(fileId);
    window.resize(1200, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto *dock = shownFileDock(window);
    ASSERT_TRUE(dock);
    auto *page = dock->toolBox()->findChild<ProbeParamListView *>();
    ASSERT_TRUE(page);
    dock->toolBox()->setCurrentWidget(page);
    QPushButton *add = page->addButton();
    ASSERT_TRUE(waitUntil([&] { return add->isVisible(); }));
    ASSERT_TRUE(add->isEnabled());
    const int before = page->elementNames().size();
    QTest::qWait(200);
    Screenshots::keep(window.grab().toImage(), Screenshots::currentTestName() + QStringLiteral("_before"));
    {
        ChoiceDialogAnswer answer([](hmi::gui::ProductSelectorWidget *dialog) {
            QTest::keyClick(dialog->findChild<QListView *>(), Qt::Key_Return);
        });
        QTest::mouseClick(add, Qt::LeftButton, Qt::NoModifier, add->rect().center());
        EXPECT_EQ(answer.shown(), 1);
    }
    ASSERT_EQ(page->elementNames().size(), before + 1);
    EXPECT_EQ(page->currentIndex().value(), before);
    auto *label = page->findChild<QLabel *>(QStringLiteral("elementLabel"));
    ASSERT_TRUE(label);
    QString added;
    {
        hmi::param::ParamLocker locker;
        FileNode *file = static_cast<FileNode *>(fileList()->childIfAny(fileId));
        ASSERT_TRUE(file);
        ASSERT_EQ(file->configRoot()->probes()->count(), before + 1);
        added = ProbeParamListView::probeLabel(file->configRoot()->probes()->childAt(before));
    }
    EXPECT_EQ(label->text(), added);
    QTest::qWait(200);
    Screenshots::keep(window.grab().toImage(), Screenshots::currentTestName() + QStringLiteral("_after"));
    window.closeFileAndSheets();
    // Without a window manager the server refuses the focus to a dialog
    // that is not mapped yet; any other warning is a fault.
    for (const QString &warning : takeUnexpectedQtWarnings())
        EXPECT_TRUE(warning.contains(QLatin1String("(SetInputFocus)"))) << qPrintable(warning);
}

} // namespace
