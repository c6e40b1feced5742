// The sheets of a main window and its files: a new window's one sheet, the
// sheets a file stores coming back when it opens, closing a file clearing
// them, and a data file refused after its sheets came back letting go of
// every pane that shows it before its node leaves the list.
#include "app/frames/layoutframe.h"
#include "app/frames/windowcontext.h"
#include "app/sheets/maintabwidget.h"
#include "app/sheets/sheet.h"

#include "gui/actions/actions.h"

#include "layout/viewframe/hviewframe.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"

#include "param/core/paramlocker.h"

#include "support/usermessages.h"

#include "common/refusingnode.h"

#include "windowfixture.h"

#include <QSignalSpy>

#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class MainWindowSheetsTest : public FileWindowFixture
{
protected:
    // Writes a file that stores two sheets: "Welds" of three panes and
    // "Overview" of one.
    void writeFileWithSheets(const QString &name)
    {
        LayoutContext stored;
        stored.sheets.emplace_back();
        for (const auto &sheet : {std::make_pair("Welds", 3), std::make_pair("Overview", 1)}) {
            // Outside any window: a context of its own.
            hmi::gui::Actions registry;
            WindowContext outside(registry);
            Sheet made(nullptr, QLatin1String(sheet.first), outside);
            while (made.leafCount() < sheet.second)
                made.slotVerticalSplitter();
            HLayoutDoc document = made.layoutDoc();
            document.name = QLatin1String(sheet.first);
            stored.sheets.front().push_back(document);
        }
        FileNode *file = editedFile();
        {
            ParamLocker locker;
            file->setSessionLayout(stored.toXmlText());
        }
        writeFileOf(file, pathOf(name));
    }

    QStringList tabLabels() const
    {
        QStringList labels;
        for (int index = 0; index < window->tabWidget()->count(); ++index)
            labels << window->tabWidget()->tabText(index);
        return labels;
    }

    int openFiles() const
    {
        ParamLocker locker;
        return fileList()->childCount();
    }
};

TEST_F(MainWindowSheetsTest, theStoredSheetsOfAFileComeBackAndClosingItLeavesOneEmptySheet)
{
    MainTabWidget *tabs = window->tabWidget();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->objectName(), QStringLiteral("mptrTabWidget"));
    EXPECT_EQ(window->centralWidget(), tabs);
    EXPECT_EQ(tabLabels(), QStringList{QStringLiteral("Sheet 1")});

    writeFileWithSheets(QStringLiteral("stored.utcfg"));
    tabs->slotAddTab();
    ASSERT_TRUE(window->loadFile(pathOf(QStringLiteral("stored.utcfg"))));
    EXPECT_EQ(tabLabels(), (QStringList{QStringLiteral("Welds"), QStringLiteral("Overview")}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->sheet(0)->leafCount(), 3);
    EXPECT_EQ(tabs->sheet(1)->leafCount(), 1);
    EXPECT_TRUE(window->updatesEnabled());
    EXPECT_TRUE(takePendingUserMessages().isEmpty());

    window->closeFileAndSheets();
    window->setUpdatesEnabled(true);
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->sheet(0)->leafCount(), 1);
    EXPECT_TRUE(tabs->sheet(0)->isEmpty());
}

TEST_F(MainWindowSheetsTest, aRefusedDataFileEmptiesThePanesThatShowItBeforeItsNodeGoes)
{
    writeFileWithSheets(QStringLiteral("refused.utdata"));
    // A node that fails the transaction of the data file's analysis mode;
    // when the node arrives, a pane of the restored sheets shows a view of
    // it, as a stored view would.
    RefusingNode *refuser = nullptr;
    {
        ParamLocker locker;
        refuser = new RefusingNode(root(), QStringLiteral("refuser"));
    }
    QString refusedId;
    auto arrived = std::make_shared<QMetaObject::Connection>();
    *arrived = QObject::connect(fileList(), &Param::nodeChanged, refuser, [this, refuser, arrived, &refusedId] {
        QObject::disconnect(*arrived);
        FileNode *file = fileList()->childListOf().last();
        refusedId = file->objectName();
        QObject::connect(file->configRoot()->analysisState(), &Param::editStateChanged, refuser,
                         [this, refuser, &refusedId] {
                             refuser->markChanged(false);
                             auto *view = new HViewFrame;
                             view->setFileId(refusedId);
                             auto *frame = new LayoutFrame;
                             frame->setHostedWidget(view);
                             window->tabWidget()->sheet(0)->tree().activeLeaf()->setContent(frame);
                         });
    });
    QStringList stillListed;
    QObject::connect(window.get(), &QuillonMainWindow::signalFileAboutToBeClosed, refuser,
                     [&stillListed](const QString &fileId) {
                         ParamLocker locker;
                         if (fileList()->hasChild(fileId))
                             stillListed << fileId;
                     });

    EXPECT_FALSE(window->loadFile(pathOf(QStringLiteral("refused.utdata"))));
    ASSERT_FALSE(refusedId.isEmpty());
    EXPECT_EQ(stillListed, QStringList{refusedId});
    EXPECT_EQ(openFiles(), 0);
    EXPECT_TRUE(window->currentFileId().isEmpty());
    MainTabWidget *tabs = window->tabWidget();
    for (int index = 0; index < tabs->count(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(tabs->sheet(index)->isEmpty());
        for (LayoutTree<UTChildSheet>::LeafIterator it(tabs->sheet(index)->tree()); !it.atEnd(); ++it)
            EXPECT_NE(it.current()->shownItem()->fileId(), refusedId);
    }
    const QList<UserMessage> posted = takePendingUserMessages();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().title, QStringLiteral("Error loading file"));
    finishUserMessage(userMessageDigest(posted.first()));
}

} // namespace
