// The palette questions of a window over two open files whose views show
// palettes of both kinds: which views a palette reaches, in one transaction
// and past a leaf held by another one; which other views count as showing
// a palette of the kind; and the three questions, answered as a user does,
// with what each answer writes.
#include "gui/palettes/palettesyncprompter.h"

#include "views/framework/palettesync.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/preferences.h"
#include "config/preferencesbase.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/catalogue/catalogueentryclass.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "common/boxdriver.h"
#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include <set>
#include <vector>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

namespace {

// A row's index in kViews is also the view's index in the fixture's views and in each expected
// list below, because SetUp appends the views in table order.
struct ViewSetup
{
    int file;
    int viewType;
    int kind;
    // Passed to setShown on the palette leaf. A view with false here still has a leaf with a value
    // and a kind, but the prompter must pass it over.
    bool applicable;
};

// File 0: two ordinary palettes of types 6 and 9, a depth palette, and a
// view that shows none; file 1: one palette of each kind.
const ViewSetup kViews[] = {
    {0, 6, AmplitudePaletteKind, true},  {0, 6, DepthPaletteKind, true},     {0, 9, AmplitudePaletteKind, true},
    {0, 9, AmplitudePaletteKind, false}, {1, 6, AmplitudePaletteKind, true}, {1, 9, DepthPaletteKind, true},
};
// Derived from the table, so it is 6 now. The expected lists are written out by hand with one
// entry per view, so a new row in kViews needs a new entry in each of them.
constexpr int kViewCount = int(sizeof kViews / sizeof kViews[0]);
// Differs from both defaults and from the names the tests apply, so a leaf that was written can be
// told from one left alone.
const QString kStart = QStringLiteral("start");
const QString kDefault = QStringLiteral("Rainbow");
const QString kDepthDefault = QStringLiteral("Depth");

class PaletteSyncPrompterTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        // TearDown undoes these steps in reverse: the file list goes first, then the preferences,
        // then the base.
        ParamTreeTest::SetUp();
        createPreferences(root(), QStringLiteral("prefs"));
        createFileList(root(), QStringLiteral("files"));
        ParamLocker locker;
        prefs()->defaultPalette()->setVariant(kDefault);
        prefs()->defaultDepthPalette()->setVariant(kDepthDefault);
        files = {static_cast<FileNode *>(fileList()->append(FileNode::typeName())),
                 static_cast<FileNode *>(fileList()->append(FileNode::typeName()))};
        for (const ViewSetup &setup : kViews) {
            auto *view = static_cast<DataViewParams *>(
                files[setup.file]->liveDataSource()->views()->append(DataViewParams::typeName()));
            view->viewTypeLeaf()->setValueFromVariant(uint(setup.viewType));
            option(view, keys::depthAmplitude)->setValueFromVariant(uint(setup.kind));
            // The cast to a reference throws if the leaf is no ShownOption, so a palette of the
            // wrong type stops the test here instead of leaving the flag unset unnoticed.
            dynamic_cast<hmi::param::ShownOption &>(*palette(view)).setShown(setup.applicable);
            palette(view)->setVariant(kStart);
            views.push_back(view);
        }
        // The starting values are committed before any palette is watched, so the watch begins on
        // leaves that already hold "start".
        hmi::param::ParamSys::commitOrRejectPending();
        for (DataViewParams *view : views)
            watchPaletteForSync(view);
    }

    void TearDown() override
    {
        // A relay still waiting for its events runs here, while the files and preferences exist,
        // and a Qt warning it raises is caught by the next check.
        QCoreApplication::processEvents();
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
        PaletteSync::deleteInstance();
        destroyFileList();
        destroyPreferences();
        ParamTreeTest::TearDown();
    }

    static PreferencesBase *prefs()
    {
        // The name must match the one given to createPreferences. The cast gives null for a
        // missing node, and the callers use the result without a check.
        return dynamic_cast<PreferencesBase *>(hmi::param::ParamSys::rootNode()->child(QStringLiteral("prefs")));
    }
    static Leaf *option(DataViewParams *view, const char *key)
    {
        // Null when the view's options have no child of that key or when it is no Leaf; callers
        // use the result directly.
        return qobject_cast<Leaf *>(view->options()->child(QLatin1String(key)));
    }
    static Leaf *palette(DataViewParams *view) { return option(view, keys::palette); }

    // Reads the palettes in the order of kViews, so the result compares directly with an expected
    // list. It takes the lock itself for the whole read.
    std::vector<QString> names() const
    {
        ParamLocker locker;
        std::vector<QString> found;
        for (DataViewParams *view : views)
            found.push_back(palette(view)->valueText());
        return found;
    }

    // A user's edit, committed; the relay runs once the events are handled.
    static void commitText(Leaf *leaf, const QString &text)
    {
        // The lock ends with this method, so the edit is committed and the lock released before a
        // test calls the prompter.
        ParamLocker locker;
        leaf->setVariant(text);
        hmi::param::ParamSys::commitOrRejectPending();
    }

    // Each test gets a new prompter, since a fixture object is made per test. It is destroyed with
    // the fixture object, which is after TearDown has removed the files and preferences.
    PaletteSyncPrompter prompter;
    // Neither vector owns its nodes: the files belong to the file list and the views to their
    // files.
    std::vector<FileNode *> files;
    std::vector<DataViewParams *> views;
};

// Each case records, per view, the transaction in which its palette leaf reported a change. The
// views that should be written must report once, all under the same number, and the others not at
// all.
TEST_F(PaletteSyncPrompterTest, aPaletteReachesOnlyTheMatchingViewsInOneTransactionPastALeafHeldElsewhere)
{
    const QString p = QStringLiteral("new");
    const struct
    {
        const char *name;
        int viewType; // -1: every type
        int kind;
        int heldView; // -1: none
        // For type 6 and the ordinary kind only views 0 and 4 remain: view 1 has the type but is a
        // depth palette, view 2 is of type 9, and view 3 shows no palette.
        std::vector<QString> expected;
    } cases[] = {
        {"ordinary, every type", -1, AmplitudePaletteKind, -1, {p, kStart, p, kStart, p, kStart}},
        {"depth, every type", -1, DepthPaletteKind, -1, {kStart, p, kStart, kStart, kStart, p}},
        {"ordinary, type 6", 6, AmplitudePaletteKind, -1, {p, kStart, kStart, kStart, p, kStart}},
        {"depth, type 9", 9, DepthPaletteKind, -1, {kStart, kStart, kStart, kStart, kStart, p}},
        {"ordinary, the second file's leaf held", -1, AmplitudePaletteKind, 4, {p, kStart, p, kStart, kStart, kStart}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The lambdas below hold a reference to this vector, so it has to outlive their
        // connections.
        std::vector<std::vector<quint64>> told(kViewCount);
        std::vector<QMetaObject::Connection> connections;
        for (int i = 0; i < kViewCount; ++i) {
            connections.push_back(QObject::connect(palette(views[i]), &Param::affected, [&told, i] {
                told[i].push_back(hmi::param::ParamSys::currentTransaction());
            }));
        }
        // The claim is made in a lock scope of its own that ends without a commit, before the
        // prompter runs. View 4 must then keep "start" while views 0 and 2 are still written: one
        // refused leaf does not stop the rest.
        if (c.heldView >= 0) {
            ParamLocker locker;
            palette(views[c.heldView])->setEditState(Param::LockedEdit);
            palette(views[c.heldView])->claimForCurrentTransaction();
        }

        if (c.viewType < 0)
            prompter.applyPaletteToAllViews(p, c.kind);
        else
            prompter.applyPaletteToViewsOfType(p, c.viewType, c.kind);

        EXPECT_EQ(names(), c.expected);
        std::set<quint64> transactions;
        for (int i = 0; i < kViewCount; ++i) {
            const bool written = c.expected[i] == p;
            // An ASSERT, since the first entry is read just below and would not exist for a
            // written view that reported nothing.
            ASSERT_EQ(told[i].size(), written ? 1u : 0u) << i;
            if (written)
                transactions.insert(told[i][0]);
        }
        // The written views of both files share one transaction, so the set collapses to a single
        // number.
        EXPECT_EQ(transactions.size(), 1u);
        // Without this, the reset below and the next case would still call lambdas that refer to
        // this case's vector.
        for (const auto &connection : connections)
            QObject::disconnect(connection);
        // Edit states are put back before the values, as a leaf still locked from the held case
        // could refuse the write. The events are then handled so that nothing from this case
        // reaches the next one.
        ParamLocker locker;
        for (DataViewParams *view : views) {
            palette(view)->setEditState(Param::UnlockedEdit);
            palette(view)->setVariant(kStart);
        }
        hmi::param::ParamSys::commitOrRejectPending();
        QCoreApplication::processEvents();
    }
}

TEST_F(PaletteSyncPrompterTest, aRefreshMarksEveryApplicablePaletteAndWritesNone)
{
    std::vector<int> told(kViewCount, 0);
    for (int i = 0; i < kViewCount; ++i)
        QObject::connect(palette(views[i]), &Param::affected, [&told, i] { ++told[i]; });

    prompter.refreshAllPalettes();

    // Both kinds in both files are marked once. Only view 3, whose palette is not shown, is left
    // out.
    EXPECT_EQ(told, std::vector<int>({1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(names(), std::vector<QString>(kViewCount, kStart));
}

TEST_F(PaletteSyncPrompterTest, otherPaletteViewsAreTheOwnFilesOthersOfTheKindAndALooseLeafHasNone)
{
    const struct
    {
        int view;
        int kind;
        bool expected;
    } cases[] = {
        {0, AmplitudePaletteKind, true},  // the other ordinary palette of file 0
        {2, AmplitudePaletteKind, true},  // likewise, from the other side
        {3, AmplitudePaletteKind, true},  // a view without a palette asks about the others
        {1, DepthPaletteKind, false},     // file 1's depth palette is not file 0's
        {4, AmplitudePaletteKind, false}, // file 0's palettes are not file 1's
        {5, DepthPaletteKind, false},
        {5, AmplitudePaletteKind, true}, // file 1's ordinary palette, asked from its depth view
    };
    // The kind is passed apart from the leaf, so a view may ask about a kind it does not show
    // itself. The asking view never counts: view 1 is the only depth palette of file 0 and gets
    // false.
    for (const auto &c : cases)
        EXPECT_EQ(prompter.hasOtherPaletteViewInFile(palette(views[c.view]), c.kind), c.expected) << c.view;
    EXPECT_TRUE(prompter.hasPaletteViewOfKind(DepthPaletteKind));

    // Options made directly under a file rather than under a view. Asked from their palette leaf,
    // the prompter answers false and logs one error that names the node.
    DataViewOptions *loose = nullptr;
    {
        ParamLocker locker;
        loose = new DataViewOptions(files[0], QStringLiteral("looseOptions"));
    }
    EXPECT_FALSE(prompter.hasOtherPaletteViewInFile(loose->child(QLatin1String(keys::palette)), AmplitudePaletteKind));
    const QStringList logged = takeLoggedErrors();
    ASSERT_EQ(logged.size(), 1) << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logged[0].contains(QStringLiteral("looseOptions")));
}

TEST_F(PaletteSyncPrompterTest, aViewsNewPaletteAsksToApplyItToTheOtherViewsOfItsFile)
{
    const QString p = QStringLiteral("weld");
    const struct
    {
        const char *name;
        QMessageBox::ButtonRole answer;
        // View 0 holds the new palette after every answer, because the user's own edit stays.
        // Accepting also reaches view 4 in file 1, not only view 2 in the same file.
        std::vector<QString> expected;
    } cases[] = {
        {"apply to all", QMessageBox::AcceptRole, {p, kStart, p, kStart, p, kStart}},
        {"only this view", QMessageBox::YesRole, {p, kStart, kStart, kStart, kStart, kStart}},
        {"closed", QMessageBox::InvalidRole, {p, kStart, kStart, kStart, kStart, kStart}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        BoxDriver driver;
        // InvalidRole stands for no button at all: the box is ended with -1 instead of a click,
        // and the outcome must equal that of "only this view".
        if (c.answer == QMessageBox::InvalidRole)
            driver.setHandler([](QMessageBox *box) { box->done(-1); });
        else
            driver.setHandler(BoxDriver::clickingRole(c.answer));
        commitText(palette(views[0]), p);

        prompter.onViewPaletteChanged(palette(views[0]), AmplitudePaletteKind);

        ASSERT_EQ(driver.seen().size(), 1);
        EXPECT_TRUE(driver.seen()[0].text.contains(p));
        EXPECT_EQ(driver.seen()[0].icon, int(QMessageBox::Question));
        EXPECT_EQ(names(), c.expected);
        // Puts views 0, 2 and 4 back to "start"; they are the only ones a case can have changed,
        // so the next one begins from the same state.
        prompter.applyPaletteToAllViews(kStart, AmplitudePaletteKind);
    }
}

TEST_F(PaletteSyncPrompterTest, makingAPaletteTheDefaultStoresThePreferenceOfItsKindWithoutAskingAgain)
{
    const QString p = QStringLiteral("weld");
    // Views 4 and 5 are each the only one of their kind in file 1, so with their own kind there is
    // no other view to offer the palette to and the question is about the default.
    const struct
    {
        const char *name;
        int view;
        int kind;
        bool depthPreference;
    } cases[] = {
        {"ordinary", 4, AmplitudePaletteKind, false},
        {"depth", 5, DepthPaletteKind, true},
        {"a kind past the depth palette", 5, 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            BoxDriver driver;
            driver.setHandler(BoxDriver::clickingRole(QMessageBox::ApplyRole));
            commitText(palette(views[c.view]), p);
            prompter.onViewPaletteChanged(palette(views[c.view]), c.kind);
            // The prompter has just changed a preference that it may now watch. Handling events
            // for a while gives a second question the chance to appear, and the count must stay at
            // 1.
            processEventsFor(50);
            ASSERT_EQ(driver.seen().size(), 1) << "the default's own question is not asked";
            EXPECT_TRUE(driver.seen()[0].text.contains(p));
        }
        // Has to come before the preferences are put back, or the reset would itself count as a
        // new default and could raise a question.
        prompter.unwatchPreferences();
        ParamLocker locker;
        EXPECT_EQ(prefs()->defaultDepthPalette()->valueText(), c.depthPreference ? p : kDepthDefault);
        EXPECT_EQ(prefs()->defaultPalette()->valueText(), c.depthPreference ? kDefault : p);
        // The third case relies on this reset: view 5 still shows "weld" from the second one, and
        // a palette equal to the default would ask nothing.
        prefs()->defaultPalette()->setVariant(kDefault);
        prefs()->defaultDepthPalette()->setVariant(kDepthDefault);
        hmi::param::ParamSys::commitOrRejectPending();
    }
    // Answered No, nothing changes; a palette that is the default asks nothing.
    BoxDriver driver;
    driver.setHandler(BoxDriver::clicking(QMessageBox::No));
    commitText(palette(views[4]), p);
    prompter.onViewPaletteChanged(palette(views[4]), AmplitudePaletteKind);
    ASSERT_EQ(driver.seen().size(), 1);
    EXPECT_EQ(driver.seen()[0].defaultButton, int(QMessageBox::No));
    // The view now shows "Rainbow", which is the default, so the call below must leave the count
    // at the one box already seen.
    commitText(palette(views[4]), kDefault);
    prompter.onViewPaletteChanged(palette(views[4]), AmplitudePaletteKind);
    EXPECT_EQ(driver.seen().size(), 1);
    ParamLocker locker;
    EXPECT_EQ(prefs()->defaultPalette()->valueText(), kDefault);
}

TEST_F(PaletteSyncPrompterTest, aNewDefaultIsOfferedToTheViewsOnlyWhenOneShowsAPaletteOfItsKind)
{
    // Once a palette was made the default, the preferences are watched.
    {
        BoxDriver driver;
        driver.setHandler(BoxDriver::clickingRole(QMessageBox::ApplyRole));
        commitText(palette(views[5]), QStringLiteral("weld"));
        prompter.onViewPaletteChanged(palette(views[5]), DepthPaletteKind);
        ASSERT_EQ(driver.seen().size(), 1);
    }
    const QString p = QStringLiteral("copper");
    BoxDriver driver;
    driver.setHandler(BoxDriver::clicking(QMessageBox::Yes));
    // This time the preference is edited directly and the prompter is not called. The question
    // comes from its watch once events are handled, hence the wait.
    commitText(prefs()->defaultDepthPalette(), p);
    ASSERT_TRUE(processEventsUntil([&driver] { return driver.seen().size() == 1; }));
    EXPECT_EQ(driver.seen()[0].defaultButton, int(QMessageBox::Yes));
    // The answer reaches the depth palettes of both files: view 1 goes from "start" to "copper"
    // and view 5 from "weld" to "copper".
    EXPECT_EQ(names(), std::vector<QString>({kStart, p, kStart, kStart, kStart, p}));

    // No view shows a depth palette any more: no box, and the answer No.
    {
        ParamLocker locker;
        // Views 1 and 5 are the only depth rows of kViews, so hiding them leaves no view of that
        // kind.
        for (int index : {1, 5})
            dynamic_cast<hmi::param::ShownOption &>(*palette(views[index])).setShown(false);
        hmi::param::ParamSys::commitOrRejectPending();
    }
    EXPECT_EQ(prompter.askApplyNewDefault(DepthPaletteKind), QMessageBox::NoRole);
    EXPECT_FALSE(prompter.hasPaletteViewOfKind(DepthPaletteKind));
    EXPECT_EQ(driver.seen().size(), 1);
}

TEST_F(PaletteSyncPrompterTest, withoutOpenFilesNoViewShowsAPaletteAndNothingIsWritten)
{
    {
        ParamLocker locker;
        for (FileNode *file : files)
            delete file;
        // The views went with their files, so the pointers are dropped at once.
        views.clear();
    }
    EXPECT_FALSE(prompter.hasPaletteViewOfKind(AmplitudePaletteKind));
    EXPECT_FALSE(prompter.hasPaletteViewOfKind(DepthPaletteKind));
    prompter.applyPaletteToAllViews(QStringLiteral("weld"), AmplitudePaletteKind);
    prompter.refreshAllPalettes();
    BoxDriver driver;
    // Takes a name and a kind instead of a leaf, so it works with no view at all. The driver has
    // no handler set, and the default must be unchanged after the box.
    prompter.onPaletteChosen(QStringLiteral("weld"), AmplitudePaletteKind);
    ASSERT_EQ(driver.seen().size(), 1) << "the make-default question";
    ParamLocker locker;
    EXPECT_EQ(prefs()->defaultPalette()->valueText(), kDefault);
}

TEST_F(PaletteSyncPrompterTest, theKindsAreNamedByTheirLabelsAndAnUnknownKindByItsNumber)
{
    EXPECT_FALSE(PaletteSyncPrompter::kindLabel(AmplitudePaletteKind).isEmpty());
    EXPECT_NE(PaletteSyncPrompter::kindLabel(AmplitudePaletteKind), PaletteSyncPrompter::kindLabel(DepthPaletteKind));
    // An unknown kind must still give a readable text instead of an empty one; the number in
    // brackets is the value passed in.
    EXPECT_EQ(PaletteSyncPrompter::kindLabel(7), QStringLiteral("TwoWayChoiceF(7)"));
}

} // namespace
