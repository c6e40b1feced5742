// The tab widget of a window's sheets: the limits on their number, names
// after deletions, renaming, saving a sheet as a user layout (refusals and
// file names), copying, loading the sheets of a layout and the layouts of a
// file and of the session.
#include "sheetfixture.h"

#include "app/frames/windowcontext.h"
#include "app/startup/userfilesfolder.h"

#include "gui/actions/actions.h"
#include "gui/actions/activeobjects.h"

#include "views/cursors/hviewcursormanager.h"

#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "config/configroot.h"
#include "config/scan/scanlist.h"

#include "common/loggederrors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>

#include <functional>

namespace {

using hmi::param::ParamLocker;

// Once the modal dialog shows, works on it and accepts or rejects it.
void whenDialogShows(const std::function<void(QDialog &)> &work)
{
    // The timer fires only once an event loop runs, here the nested loop of the modal dialog. So
    // this must be called before the command that opens the dialog, since that command does not
    // return until the dialog closes. The work is captured by copy because the caller's function
    // object may be gone by the time the timer fires.
    QTimer::singleShot(0, [work] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The assertion returns from this lambda alone, not from the test. It reports a command
        // that opened no modal dialog, or a modal widget that is not a QDialog.
        ASSERT_NE(dialog, nullptr);
        work(*dialog);
    });
}

// Points the user files folder at a temporary directory for the length of one test, so that saved
// layouts land there and a test can compare the whole folder content.
class MainTabWidgetTest : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // The property sits on the application object, which outlives the test, so its former
        // value is kept for TearDown. If it was not set before, the kept value is an invalid
        // QVariant, and writing that back removes a dynamic property again.
        m_savedMyFiles = qApp->property(myFilesPathProperty());
        qApp->setProperty(myFilesPathProperty(), m_myFiles.path());
    }

    void TearDown() override
    {
        // Put back before the base class tears down and before the temporary directory goes, since
        // m_myFiles is deleted only with the fixture object. The property is thus not left naming
        // a deleted folder.
        qApp->setProperty(myFilesPathProperty(), m_savedMyFiles);
        SheetFixture::TearDown();
    }

    // Reads the labels shown on the tabs, in tab order. A sheet's object name can differ from its
    // label after a rename.
    QStringList tabLabels() const
    {
        QStringList labels;
        for (int index = 0; index < tabs->count(); ++index)
            labels << tabs->tabText(index);
        return labels;
    }

    // Saves the current sheet under the name; the file names in the user
    // layouts folder afterwards.
    QStringList saveAs(const QString &name)
    {
        // Armed before slotSaveSheet, which blocks while its dialog is open. A save that is
        // refused opens no dialog, so the current sheet must hold a view before this helper is
        // used.
        whenDialogShows([name](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))->setText(name);
            dialog.accept();
        });
        tabs->slotSaveSheet();
        // The sort is case sensitive, so capitals come before small letters: "Weld (2).xml" stands
        // before "layout.xml". Expected lists must follow this order. A folder that does not exist
        // gives an empty list.
        return QDir(layoutsFolder()).entryList(QDir::Files, QDir::Name);
    }

    // Ends in a slash, so callers can append a file name directly.
    QString layoutsFolder() const { return m_myFiles.path() + QStringLiteral("/db/layouts/"); }

    // Fills in only the type and the file key of an item. An empty file key stands for a pane that
    // belongs to no file.
    static LayoutDocItem record(const char *type, const char *ofFile = "")
    {
        LayoutDocItem item;
        item.itemType = QLatin1String(type);
        item.fileKey = QLatin1String(ofFile);
        return item;
    }

    static QStringList names(std::initializer_list<const char *> list)
    {
        QStringList texts;
        for (const char *name : list)
            texts << QLatin1String(name);
        return texts;
    }

private:
    QTemporaryDir m_myFiles;
    QVariant m_savedMyFiles;
};

TEST_F(MainTabWidgetTest, addCopyAndClearStopAtSixteenSheetsAndRemoveAtOne)
{
    // The close button of a tab is checked besides the remove action, because both offer the same
    // command and have to be disabled together.
    const auto closeEnabled = [this](int index) {
        return tabs->tabBar()->tabButton(index, QTabBar::RightSide)->isEnabled();
    };
    EXPECT_EQ(tabs->count(), 1);
    EXPECT_FALSE(action("layout_removeTabSheet")->isEnabled());
    EXPECT_FALSE(closeEnabled(0));
    // Calls the slot directly, past the disabled action, to show that the slot itself keeps the
    // last sheet.
    tabs->slotRemoveTab(0);
    EXPECT_EQ(tabs->count(), 1);

    // The rows build on each other and cannot be reordered: the count goes 15, 16, 16, 16, 15, 1.
    // The two flags give the expected state of the actions after the step, so adding is disabled
    // at 16 and enabled again at 15, while removing is disabled only at 1.
    const struct
    {
        const char *step;
        std::function<void()> run;
        int sheets;
        bool addCopyClear;
        bool remove;
    } steps[] = {
        {"up to 15",
         [this] {
             while (tabs->count() < 15)
                 tabs->slotAddTab();
         },
         15, true, true},
        {"the 16th", [this] { tabs->slotAddTab(); }, 16, false, true},
        {"a 17th", [this] { tabs->slotAddTab(); }, 16, false, true},
        {"a copy at 16", [this] { tabs->slotCopyTab(); }, 16, false, true},
        {"one removed", [this] { tabs->slotRemoveTab(); }, 15, true, true},
        {"all but one removed", [this] { tabs->removeAllSheets(); }, 1, true, false},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.run();
        EXPECT_EQ(tabs->count(), step.sheets);
        for (const char *name : {"layout_addTabSheet", "layout_copyTabSheet", "layout_clearTabSheet"})
            EXPECT_EQ(action(name)->isEnabled(), step.addCopyClear) << name;
        EXPECT_EQ(action("layout_removeTabSheet")->isEnabled(), step.remove);
        // Every tab is checked, not just the current one, since crossing the limit changes the
        // buttons of tabs that already stood there.
        for (int index = 0; index < tabs->count(); ++index)
            EXPECT_EQ(closeEnabled(index), step.remove) << index;
    }
}

// The signals of the tab widget are recorded while the current tab goes from the second sheet back
// to the first, which shows a view of the test file.
TEST_F(MainTabWidgetTest, aTabChangeAnnouncesNoneThenTheActiveItemAndEverySheetIsRelayed)
{
    Sheet *first = tabs->currentSheet();
    first->tree().activeLeaf()->setContent(viewOf(fileId, QStringLiteral("view0")));
    tabs->slotAddTab();
    // The spies start after the second tab was added, so the announcements of that change are not
    // counted.
    QSignalSpy views(tabs, &MainTabWidget::signalViewChanged);
    QSignalSpy cursors(tabs, &MainTabWidget::signalCursorChanged);
    tabs->setCurrentIndex(0);
    // A pair of two empty strings is how the signals say that nothing is active.
    const QList<QVariant> none{QString(), QString()};
    // The sheet left announces its item as it goes inactive, then none,
    // then the sheet now current its item.
    ASSERT_EQ(views.size(), 3);
    EXPECT_EQ(views.at(1), none);
    EXPECT_EQ(views.at(2), (QList<QVariant>{fileId, QStringLiteral("view0")}));
    ASSERT_EQ(cursors.size(), 3);
    EXPECT_EQ(cursors.at(1), none);
    EXPECT_EQ(tabs->activeIndex(), 0);

    // An inactive sheet's announcements are relayed too.
    views.clear();
    // Sheet 1 is not current at this point. The spy was cleared just before, so the one entry
    // expected can come only from this emission.
    emit tabs->sheet(1)->signalViewChanged(fileId, QStringLiteral("other"));
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views.first(), (QList<QVariant>{fileId, QStringLiteral("other")}));
}

TEST_F(MainTabWidgetTest, theCurrentSheetIsTheActiveSheetWithItsActiveItemAndOnlyItTellsTheActiveCursor)
{
    hmi::gui::ActiveObjects &active = window->context().activeObjects();
    Sheet *first = tabs->currentSheet();
    EXPECT_EQ(active.activeSheet(), first);
    first->tree().activeLeaf()->setContent(viewOf(fileId, QStringLiteral("view0")));
    // The view was put straight into the leaf of a sheet that was active already. After this call
    // the window's active view is expected to be the new item.
    first->setActive(true);
    // Taken after setContent, which replaced what the pane showed. The pointer is compared again
    // later, when the first sheet comes back.
    const LayoutItem *shown = first->tree().activeLeaf()->shownItem();
    EXPECT_EQ(active.activeView(), shown);

    tabs->slotAddTab();
    Sheet *second = tabs->currentSheet();
    ASSERT_NE(second, first);
    EXPECT_EQ(active.activeSheet(), second);
    EXPECT_EQ(active.activeView(), second->tree().activeLeaf()->shownItem()) << "the new sheet's empty pane";

    // The sheet left behind focuses a cursor: the window's cursor stays.
    first->slotCursorGotFocus(QStringLiteral("layer_7"));
    EXPECT_EQ(active.activeCursorId(), QString());
    second->slotCursorGotFocus(QStringLiteral("layer_8"));
    EXPECT_EQ(active.activeCursorId(), QStringLiteral("layer_8"));
    // The file holds no such cursor: each of the three cursor-property
    // commands says it binds nothing.
    const QStringList unbound = takeLoggedErrors();
    // Only the cursor of the second sheet reaches the commands. Had the inactive sheet's "layer_7"
    // got through as well, there would be more errors, and some of them would not name "layer_8".
    EXPECT_EQ(unbound.size(), 3);
    for (const QString &error : unbound)
        EXPECT_TRUE(error.contains(QLatin1String("layer_8"))) << qPrintable(error);

    // Back on the first sheet: its item again, and no cursor yet.
    tabs->setCurrentIndex(0);
    // Returning to the first sheet must also drop "layer_8": the active cursor is compared with
    // that of the item now shown, not with the one last focused.
    EXPECT_EQ(active.activeSheet(), first);
    EXPECT_EQ(active.activeView(), shown);
    EXPECT_EQ(active.activeCursorId(), shown->cursorId());

    // The current sheet removed: the one after it is active.
    tabs->slotRemoveTab(0);
    EXPECT_EQ(active.activeSheet(), tabs->currentSheet());
    EXPECT_EQ(tabs->currentSheet(), second);
}

TEST_F(MainTabWidgetTest, aNewSheetIsNamedAfterTheCountAndRenamingChangesOnlyTheLabel)
{
    tabs->slotAddTab();
    tabs->slotAddTab();
    // Sheets 1, 2 and 3 stand here. With the first deleted, two remain, and the next one added is
    // named by the new count, 2 + 1 = 3. The label "Sheet 3" then appears twice, so labels cannot
    // serve to identify a sheet.
    tabs->slotRequestDeleteSheet(0);
    tabs->slotAddTab();
    EXPECT_EQ(tabLabels(),
              (QStringList{QStringLiteral("Sheet 2"), QStringLiteral("Sheet 3"), QStringLiteral("Sheet 3")}));
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(tabs->activeIndex(), 2);

    // All rows rename the same tab in turn. The first sets "Welds", and the other two expect it to
    // stay: a cancelled dialog and an empty name both leave the label alone.
    const struct
    {
        const char *typed;
        bool confirmed;
        const char *label;
    } cases[] = {
        {"Welds", true, "Welds"},
        {"Other", false, "Welds"},
        {"", true, "Welds"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        whenDialogShows([&c](QDialog &dialog) {
            auto *input = qobject_cast<QInputDialog *>(&dialog);
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->windowTitle(), QStringLiteral("Rename sheet"));
            EXPECT_EQ(input->labelText(), QStringLiteral("Enter the new name:"));
            input->setTextValue(QLatin1String(c.typed));
            c.confirmed ? input->accept() : input->reject();
        });
        // Renames the current tab, which is the one at index 2 added last.
        tabs->slotRenameSheet();
        EXPECT_EQ(tabs->tabText(2), QLatin1String(c.label));
    }
    // The object name is still the one given when the sheet was made, so code that looks up a
    // sheet by object name is not affected by a rename.
    EXPECT_EQ(tabs->currentSheet()->objectName(), QStringLiteral("Sheet 3"));
}

TEST_F(MainTabWidgetTest, aUserLayoutIsSavedUnderItsCleanedNameAndNeverOverAnother)
{
    // Without a view the sheet would be refused before the dialog opens, and nothing would be
    // saved.
    tabs->currentSheet()->tree().activeLeaf()->setContent(viewOf(fileId));
    QSignalSpy written(tabs, &MainTabWidget::layoutFilesChanged);

    // A file of the first name stands already, and stays as it was.
    ASSERT_TRUE(QDir().mkpath(layoutsFolder()));
    {
        // The inner block closes the file at its end, so its bytes are on disk before the first
        // save looks at the folder.
        QFile standing(layoutsFolder() + QStringLiteral("Weld (2).xml"));
        ASSERT_TRUE(standing.open(QIODevice::WriteOnly));
        standing.write("mine");
    }
    const struct
    {
        const char *name;
        QStringList files;
    } cases[] = {
        {"A/B: test", names({"AB test.xml", "Weld (2).xml"})},
        {"A/B: test", names({"AB test.xml", "AB test1.xml", "Weld (2).xml"})},
        {"???", names({"AB test.xml", "AB test1.xml", "Weld (2).xml", "layout.xml"})},
        {"Weld (2)", names({"AB test.xml", "AB test1.xml", "Weld (2).xml", "Weld (2)1.xml", "layout.xml"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(saveAs(QLatin1String(c.name)), c.files);
    }
    // One signal for each of the four saves; the file written by the test itself does not count.
    EXPECT_EQ(written.count(), 4);
    EXPECT_EQ(fileBytes(layoutsFolder() + QStringLiteral("Weld (2).xml")), QByteArray("mine"));

    // The file holds the sheet under the name given.
    LayoutContext saved(layoutsFolder() + QStringLiteral("AB test.xml"));
    // The characters dropped for the file name are kept in the layout's own name, so the two can
    // differ.
    EXPECT_EQ(saved.layoutName, QStringLiteral("A/B: test"));
    ASSERT_EQ(Sheet::documentsOf(saved).size(), 1u);
    EXPECT_EQ(Sheet::documentsOf(saved).front().items.front().itemType, HViewFrame::typeName());
}

TEST_F(MainTabWidgetTest, aDefaultSheetNameIsNotProposedForTheLayout)
{
    tabs->currentSheet()->tree().activeLeaf()->setContent(viewOf(fileId));
    // A label counts as a default name only when nothing follows the number: "Sheet 12" gives an
    // empty proposal, while "Sheet 12 b" is proposed as it stands.
    const struct
    {
        const char *label;
        const char *proposed;
    } cases[] = {
        {"Sheet 12", ""},
        {"Sheet 12 b", "Sheet 12 b"},
        {"Welds", "Welds"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        tabs->setTabText(0, QLatin1String(c.label));
        QString proposed;
        whenDialogShows([&proposed](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save Layout"));
            // The text is copied out while the dialog is open. Capturing the local by reference
            // works because slotSaveSheet returns only after the dialog has closed.
            proposed = dialog.findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))->text();
            dialog.reject();
        });
        tabs->slotSaveSheet();
        EXPECT_EQ(proposed, QLatin1String(c.proposed));
    }
    // Three rejected dialogs must leave nothing behind, not even the folder itself.
    EXPECT_FALSE(QDir(layoutsFolder()).exists());
}

TEST_F(MainTabWidgetTest, layoutsWithoutAViewOrWithViewsOfTwoFilesAreRefused)
{
    const QString empty = QStringLiteral("Cannot save empty layout.");
    const QString config = QStringLiteral("Cannot save config layout.");
    const QString twoFiles = QStringLiteral("This layout could not be saved because it contains views extracted from "
                                            "multiple files.  To save your current session, use \"File->Save "
                                            "Session\" instead.");
    const QString notPermitted = QStringLiteral("Operation not permitted");
    // An empty text marks a layout that is accepted. A measurement, a model or a summary alone
    // does not make a layout worth saving, but next to a view its file key counts: view "a" with
    // measurement "b" is refused as two files. Default items carry no file and are passed over.
    const struct
    {
        const char *name;
        std::vector<LayoutDocItem> items;
        QString title;
        QString text;
    } cases[] = {
        {"no items", {}, notPermitted, empty},
        {"default items only", {record("LayoutItemDefault"), record("LayoutItemDefault")}, notPermitted, empty},
        {"configuration items only",
         {record("LayoutItemMeasurement", "a"), record("LayoutItemModel3D", "a"), record("LayoutItemSummary", "a")},
         QStringLiteral("Operation not supported"),
         config},
        {"views of two files", {record("HViewFrame", "a"), record("HViewFrame", "b")}, notPermitted, twoFiles},
        {"a measurement of another file after a view",
         {record("HViewFrame", "a"), record("LayoutItemMeasurement", "b")},
         notPermitted,
         twoFiles},
        {"a view of one file among empty panes",
         {record("LayoutItemDefault"), record("HViewFrame", "a"), record("LayoutItemMeasurement", "a")},
         QString(),
         QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HLayoutDoc document;
        document.items = c.items;
        // The check has two results, the returned flag and a posted message, and they must agree:
        // a refusal posts exactly one message, an accepted layout none.
        EXPECT_EQ(MainTabWidget::refusesUserLayout(document), !c.text.isEmpty());
        const QList<UserMessage> posted = takePendingUserMessages();
        ASSERT_EQ(posted.size(), c.text.isEmpty() ? 0 : 1);
        if (!posted.isEmpty()) {
            EXPECT_EQ(posted.first().icon, UserMessage::Critical);
            EXPECT_EQ(posted.first().title, c.title);
            EXPECT_EQ(posted.first().text, c.text);
            finishUserMessage(userMessageDigest(posted.first()));
        }
    }

    // Through the command: a sheet with views of two files opens no dialog.
    Sheet *current = tabs->currentSheet();
    current->tree().activeLeaf()->setContent(viewOf(fileId));
    current->slotHorizontalSplitter();
    // The iterator is made after the split, so that it sees both panes. One step forward leads
    // from the pane with the test file's view to the new one.
    auto leaves = LayoutTree<UTChildSheet>::LeafIterator(current->tree());
    ++leaves;
    leaves.current()->setContent(viewOf(QStringLiteral("another")));
    // No dialog handler is armed here on purpose. The refusal has to come before the dialog, as an
    // open dialog would block the test.
    tabs->slotSaveSheet();
    const QList<UserMessage> posted = takePendingUserMessages();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().text, twoFiles);
    finishUserMessage(userMessageDigest(posted.first()));
    EXPECT_FALSE(QDir(layoutsFolder()).exists());
}

TEST_F(MainTabWidgetTest, aCopyOfAnEmptySheetIsEmptyAndAFailedCopyStaysAndIsPosted)
{
    Sheet *source = tabs->currentSheet();
    // The three panes are all empty. The copy gets a single pane, so a split that holds nothing is
    // not carried over.
    splitTo(*source, 3);
    tabs->slotCopyTab();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_NE(tabs->currentSheet(), source);
    EXPECT_EQ(tabs->currentSheet()->leafCount(), 1);
    EXPECT_TRUE(takePendingUserMessages().isEmpty());

    // The copy's view frames need their container type, which this window
    // does not have: the new sheet stays as far as it was loaded.
    tabs->setCurrentIndex(0);
    source->tree().activeLeaf()->setContent(viewOf(fileId));
    tabs->slotCopyTab();
    // The count rises from 2 to 3 although the copy failed, and the failed sheet is the current
    // one. The source keeps its three panes.
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(source->leafCount(), 3);
    const QList<UserMessage> posted = takePendingUserMessages();
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().icon, UserMessage::Critical);
    EXPECT_EQ(posted.first().title, QStringLiteral("Error copying sheet"));
    EXPECT_TRUE(posted.first().text.startsWith(QStringLiteral("Error copying sheet: No layout item or container type")))
        << qPrintable(posted.first().text);
    finishUserMessage(userMessageDigest(posted.first()));
    // Loading switches updates off. If a failure skipped switching them on again, the tab widget
    // would no longer repaint.
    EXPECT_TRUE(tabs->updatesEnabled());
}

TEST_F(MainTabWidgetTest, aCopyThroughTheLayoutXmlSharesNothingWithItsSource)
{
    // The copy's view frames stand in the 2D view container, with views and
    // cursors of the tests' own.
    const TestViewKinds kinds;
    constexpr int cursorKind = TestViewKinds::cursorKind;
    Sheet *source = tabs->currentSheet();
    splitTo(*source, 2);
    source->tree().activeLeaf()->setContent(TestViewKinds::viewFrameOf(fileId));
    // Searches all panes for the first view frame instead of asking for the active leaf, because
    // the frame need not be in the active pane of the copy. Gives null when the sheet has none.
    const auto frameIn = [](Sheet *sheet) -> HViewFrame * {
        for (LayoutTree<UTChildSheet>::LeafIterator it(sheet->tree()); !it.atEnd(); ++it) {
            if (auto *frame = qobject_cast<HViewFrame *>(it.current()->shownItem()))
                return frame;
        }
        return nullptr;
    };
    HViewFrame *original = frameIn(source);
    ASSERT_NE(original, nullptr);
    ASSERT_NE(original->view(), nullptr);
    HViewCursorManager &originalCursors = original->view()->cursorManager();
    ASSERT_FALSE(originalCursors.addCursor(cursorKind, -1).isEmpty());
    // Taken with the cursor in place and before the copy is made. Comparing this text later shows
    // any change in the source, including ones no single check looks for.
    const QByteArray sourceLayout = source->layoutSet().toXmlText();

    tabs->slotCopyTab();
    // The test file's scan has no beams to place the copied points on.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("has no beams")));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_TRUE(takePendingUserMessages().isEmpty());
    Sheet *copy = tabs->currentSheet();
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->leafCount(), source->leafCount());
    HViewFrame *copied = frameIn(copy);
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->view(), nullptr);
    // Different view objects alone would not be enough: two views could still work on one stored
    // view structure, so the keys are compared as well.
    EXPECT_NE(copied->view(), original->view());
    EXPECT_NE(copied->view()->viewKey(), original->view()->viewKey()) << "a view structure of its own";
    HViewCursor *copiedCursor = copied->view()->cursorManager().cursorOfKind(cursorKind);
    ASSERT_NE(copiedCursor, nullptr);
    {
        // The parameter tree is read and changed under the lock. The block ends the lock before
        // the pending events are processed.
        ParamLocker locker;
        LayerProperties *ownLayer = copiedCursor->layer();
        LayerProperties *sourceLayer = originalCursors.cursorOfKind(cursorKind)->layer();
        EXPECT_NE(ownLayer, sourceLayer);
        EXPECT_NE(ownLayer->layerId(), sourceLayer->layerId()) << "the copy's cursor takes a fresh layer id";
        // An option of the copy's view changes the copy alone.
        DataViewOptions *copiedOptions = copied->viewParams()->options();
        auto *tag = qobject_cast<hmi::param::Leaf *>(copiedOptions->child(QLatin1String(dataviewoptionkeys::viewTag)));
        // The opposite of the present value is written, so this is a real change whatever the
        // default is.
        ASSERT_TRUE(tag->setValueFromVariant(!tag->variantValue().toBool()));
    }
    // Reactions to the change may be queued. They are delivered first, so that one reaching the
    // source would show in the comparison below.
    QCoreApplication::processEvents();
    EXPECT_EQ(source->layoutSet().toXmlText(), sourceLayout);

    // Without its source, the copy keeps its view and cursors.
    tabs->slotRemoveTab(0);
    ASSERT_EQ(tabs->count(), 1);
    // The pointers are compared, so the copy must keep the very same frame and cursor objects, not
    // have them made anew when the source goes.
    EXPECT_EQ(frameIn(tabs->currentSheet()), copied);
    EXPECT_EQ(copied->view()->cursorManager().cursorOfKind(cursorKind), copiedCursor);
}

TEST_F(MainTabWidgetTest, loadingSheetsReplacesThemByTheLayoutsDocuments)
{
    // Builds a layout set with one group that holds a document for each name. The documents are
    // taken from blank sheets, so they have the form a saved sheet has, with an empty pane.
    const auto documentsNamed = [](const QStringList &names) {
        LayoutContext set;
        set.sheets.emplace_back();
        for (const QString &name : names) {
            // Outside any window: a context of its own.
            hmi::gui::Actions registry;
            WindowContext outside(registry);
            Sheet blank(nullptr, name, outside);
            HLayoutDoc document = blank.layoutDoc();
            document.name = name;
            set.sheets.front().push_back(document);
        }
        return set;
    };
    // Five sheets stand before three are loaded, so the load has to remove the surplus as well as
    // fill the rest.
    while (tabs->count() < 5)
        tabs->slotAddTab();
    tabs->loadSheets(documentsNamed({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}), true);
    EXPECT_EQ(tabLabels(), (QStringList{QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")}));
    EXPECT_EQ(tabs->currentIndex(), 0);

    // A set without documents changes nothing; one of more documents than
    // a window holds fills every sheet it may.
    tabs->loadSheets(LayoutContext(), true);
    EXPECT_EQ(tabs->count(), 3);
    QStringList many;
    for (int index = 1; index <= 18; ++index)
        many << QStringLiteral("Doc %1").arg(index);
    tabs->loadSheets(documentsNamed(many), true);
    // Of the 18 documents the first maxSheets are kept, in order, and the remainder is dropped
    // without removing what was loaded.
    EXPECT_EQ(tabLabels(), many.mid(0, MainTabWidget::maxSheets));
    // The window is full here, so appending one more document must leave the count as it is.
    tabs->loadSheets(documentsNamed({QStringLiteral("Appended")}), false);
    EXPECT_EQ(tabs->count(), MainTabWidget::maxSheets);

    // Updates are off while the sheets load, and as they were after.
    for (const bool updating : {true, false}) {
        SCOPED_TRACE(updating);
        // Both states are tried, since a load that simply switched updates on at its end would
        // pass with true and fail with false. The sheets are checked too, because they are created
        // during the load and have to end in the same state as the tab widget.
        tabs->setUpdatesEnabled(updating);
        tabs->loadSheets(documentsNamed({QStringLiteral("One"), QStringLiteral("Two")}), true);
        EXPECT_EQ(tabs->updatesEnabled(), updating);
        for (int index = 0; index < tabs->count(); ++index)
            EXPECT_EQ(tabs->sheet(index)->updatesEnabled(), updating) << index;
    }
}

// Whichever sheet was current, and whether the documents replace the sheets
// or follow them: after the load tab 0 is current and active, its active
// frame alone is active, the split command reaches it alone once per
// trigger, and the sheet actions follow the new count.
TEST_F(MainTabWidgetTest, afterALoadOnlyTheFirstSheetIsActiveWithItsCommandsConnectedOnce)
{
    struct Row
    {
        const char *what;
        int sheetsBefore;
        int currentBefore;
        bool replace;
        int documents;
        int sheetsAfter;
    };
    // When replacing, the count afterwards is that of the documents alone; when appending, it is
    // the sum, 2 + 2 = 4. The third row ends at the limit and so covers the disabled add action.
    const Row rows[] = {
        {"replaced while the first is current", 3, 0, true, 4, 4},
        {"replaced while the last is current", 3, 2, true, 4, 4},
        {"replaced by as many as a window holds", 2, 1, true, MainTabWidget::maxSheets, MainTabWidget::maxSheets},
        {"appended while the second is current", 2, 1, false, 2, 4},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // Brings the window back to one sheet, as the row before left several.
        tabs->removeAllSheets();
        while (tabs->count() < row.sheetsBefore)
            tabs->slotAddTab();
        tabs->setCurrentIndex(row.currentBefore);
        LayoutContext set;
        set.sheets.emplace_back();
        for (int index = 0; index < row.documents; ++index) {
            // Outside any window: a context of its own.
            hmi::gui::Actions registry;
            WindowContext outside(registry);
            Sheet blank(nullptr, QStringLiteral("blank"), outside);
            HLayoutDoc document = blank.layoutDoc();
            document.name = QStringLiteral("Loaded %1").arg(index);
            set.sheets.front().push_back(document);
        }
        tabs->loadSheets(set, row.replace);
        ASSERT_EQ(tabs->count(), row.sheetsAfter);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(tabs->activeIndex(), 0);
        // Read without asking for the active leaf, which would make one.
        for (int index = 0; index < tabs->count(); ++index) {
            UTChildSheet *leaf = LayoutTree<UTChildSheet>::LeafIterator(tabs->sheet(index)->tree()).current();
            ASSERT_NE(leaf->content(), nullptr);
            EXPECT_EQ(leaf->content()->isActive(), index == 0) << "sheet " << index;
        }
        // One trigger tells both mistakes apart: a second connection would split the first sheet
        // twice and give it three panes, and a sheet still connected from before would show two
        // panes instead of one.
        action("layout_splitVert")->trigger();
        // The split may arrive through the event queue, so it is delivered before the panes are
        // counted.
        deliverQueued();
        for (int index = 0; index < tabs->count(); ++index)
            EXPECT_EQ(tabs->sheet(index)->leafCount(), index == 0 ? 2 : 1) << "sheet " << index;
        EXPECT_EQ(action("layout_addTabSheet")->isEnabled(), row.sheetsAfter < MainTabWidget::maxSheets);
        EXPECT_EQ(action("layout_removeTabSheet")->isEnabled(), row.sheetsAfter > 1);
    }
}

TEST_F(MainTabWidgetTest, theLayoutsOfAFileAndOfTheSessionRecordTheFilesAndEverySheet)
{
    writeValidFile(QStringLiteral("other.utcfg"));
    const QString otherId = openedFileId(QStringLiteral("other.utcfg"));
    {
        ParamLocker locker;
        // Adds a node that is in the list of open files but has no configuration file behind it.
        // Neither layout below may record it.
        fileList()->append(FileNode::typeName());
    }
    tabs->slotAddTab();
    tabs->setTabText(1, QStringLiteral("Welds"));
    splitTo(*tabs->sheet(1), 2);

    // The expected values are read from the open file's own nodes, under the lock, so the test
    // does not depend on how many scans the test file holds.
    const auto expectedRecord = [](const QString &id) {
        ParamLocker locker;
        FileNode *file = fileList()->typedChild(id);
        LayoutDocNode record;
        record.fileKey = id;
        record.filePath = file->filePath();
        record.scanCount = file->configRoot()->scans()->childCount();
        return record;
    };
    const struct
    {
        const char *name;
        std::function<LayoutContext()> build;
        QStringList fileIds;
    } cases[] = {
        {"one file", [this] { return tabs->layoutContextForFile(fileId); }, {fileId}},
        // The session's files are those the caller gives, an id of no open
        // file left out; a node not given (the start-up node) is none.
        {"the session",
         [&] {
             // The id "gone" sits between two valid ones, which shows that it is skipped and that
             // the order of the others is kept.
             return tabs->layoutContextForSession({fileId, QStringLiteral("gone"), otherId});
         },
         {fileId, otherId}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const LayoutContext set = c.build();
        EXPECT_EQ(set.kind, LayoutContext::MultiFile);
        ASSERT_EQ(set.files.size(), c.fileIds.size());
        for (int index = 0; index < set.files.size(); ++index) {
            const LayoutDocNode expected = expectedRecord(c.fileIds.at(index));
            EXPECT_EQ(set.files.at(index).fileKey, expected.fileKey);
            EXPECT_EQ(set.files.at(index).filePath, expected.filePath);
            EXPECT_EQ(set.files.at(index).scanCount, expected.scanCount);
            // There must be one kind for each scan, so the list can be indexed by scan number.
            EXPECT_EQ(set.files.at(index).scanKinds.size(), expected.scanCount);
        }
        // Both layouts hold all sheets of the window, the one for a single file too. Sheet 1 and
        // "Welds" are expected in either case.
        const LayoutContext::SheetGroup &documents = Sheet::documentsOf(set);
        ASSERT_EQ(documents.size(), 2u);
        EXPECT_EQ(documents[0].name, QStringLiteral("Sheet 1"));
        // The document takes the label of the tab, not the name the sheet was created with.
        EXPECT_EQ(documents[1].name, QStringLiteral("Welds"));
        // Empty panes are recorded as items, so the split of a sheet without any view is kept in
        // the layout.
        EXPECT_EQ(documents[1].items.size(), 2u);
    }
}

} // namespace
