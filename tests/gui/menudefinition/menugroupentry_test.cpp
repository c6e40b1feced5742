// The group entries of the editors' header rows: made once per group name and
// open file, starting from the state the settings store keeps for the name,
// which every change of an entry writes back.
#include "gui/menudefinition/ensureparamlistentry.h"
#include "gui/menudefinition/menugroupentry.h"
#include "gui/menudefinition/menurowflags.h"
#include "gui/settings/appsettings.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "common/loggederrors.h"
#include "document/openfilesfixture.h"

using hmi::gui::ensureParamListEntry;
using hmi::gui::MenuGroupEntry;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// The default name for the helpers below. It is both the last step of the entry's path and the
// name its state is stored under.
const QString kGroup = QStringLiteral("scan_gain");

// Helpers that find an entry through its file and its stored state through the settings, so the
// tests can compare the two independently.
class MenuGroupEntryTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        AppSettings::instance().remove(MenuGroupEntry::settingsKey(QString()));
    }

    void TearDown() override
    {
        // Runs before the base class takes down its part, the reverse of the order in SetUp.
        AppSettings::instance().remove(MenuGroupEntry::settingsKey(QString()));
        OpenFilesTest::TearDown();
    }

    static QString openFile()
    {
        // The lock ends with this function. The id is returned instead of the node, and the other
        // helpers look the node up again under their own lock.
        ParamLocker locker;
        return fileList()->append(FileNode::typeName())->objectName();
    }

    static MenuGroupEntry *entry(const QString &fileId, const QString &name = kGroup)
    {
        ParamLocker locker;
        // There is no check for null here, so the id must be that of an open file.
        auto *file = static_cast<FileNode *>(fileList()->findChild(fileId));
        // Gives null when there is no such child and also when the child is of another type, so
        // the tests assert on the result before using it.
        return dynamic_cast<MenuGroupEntry *>(file->misc()->findChild(name));
    }

    static QVariant stored(const QString &name = kGroup)
    {
        // An invalid QVariant means that nothing is stored, which the tests tell apart from a
        // stored false.
        return AppSettings::instance().value(MenuGroupEntry::settingsKey(name));
    }
};

TEST_F(MenuGroupEntryTest, anEntryStartsFromTheStoredStateElseFromItsDefaultAndKeepsItsFirstCaption)
{
    // Only the first case writes. An entry that starts collapsed by default leaves the store
    // without a value, so a different default can still take effect for files opened later.
    const struct
    {
        const char *what;
        QVariant storedBefore;
        bool expandedByDefault;
        bool expanded;
        QVariant storedAfter;
    } cases[] = {
        {"nothing stored, expanded by default: true is written", QVariant(), true, true, QVariant(true)},
        {"nothing stored, collapsed by default: nothing is written", QVariant(), false, false, QVariant()},
        {"a stored false wins over the default", QVariant(false), true, false, QVariant(false)},
        {"a stored true wins over the default", QVariant(true), false, true, QVariant(true)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The first case stores true, which would win over the default in the second.
        AppSettings::instance().remove(MenuGroupEntry::settingsKey(kGroup));
        if (c.storedBefore.isValid())
            AppSettings::instance().setValue(MenuGroupEntry::settingsKey(kGroup), c.storedBefore);
        // An entry is made only once per file and name, so each case needs a file that has none
        // yet.
        const QString file = openFile();
        EXPECT_EQ(ensureParamListEntry(file, kGroup, QStringLiteral("Gain"), c.expandedByDefault), kGroup);
        MenuGroupEntry *made = entry(file);
        ASSERT_NE(made, nullptr);
        // Held to the end of the case, while the calls below take the lock again through entry().
        // This relies on one thread being able to nest lockers.
        ParamLocker locker;
        EXPECT_EQ(made->value(), c.expanded);
        EXPECT_EQ(made->caption(), QStringLiteral("Gain"));
        EXPECT_EQ(made->tag(), quint32(Param::MenuGroupEntryTag));
        EXPECT_EQ(stored(), c.storedAfter);
        EXPECT_EQ(made->path(), QStringLiteral("/files/") + file + QStringLiteral("/misc/") + kGroup);

        // A second call changes nothing.
        const int entries = made->parentParam()->childCount();
        // The other caption and the opposite default would show if the entry were made again or
        // updated.
        EXPECT_EQ(ensureParamListEntry(file, kGroup, QStringLiteral("Other"), !c.expandedByDefault), kGroup);
        EXPECT_EQ(entry(file), made);
        EXPECT_EQ(made->parentParam()->childCount(), entries);
        EXPECT_EQ(made->caption(), QStringLiteral("Gain"));
        EXPECT_EQ(made->value(), c.expanded);
    }
}

TEST_F(MenuGroupEntryTest, filesShareTheStoredStateButAChangeLeavesTheOtherFilesEntriesAsTheyAre)
{
    const QString first = openFile();
    const QString second = openFile();
    ensureParamListEntry(first, kGroup, QStringLiteral("Gain"), true);
    ensureParamListEntry(second, kGroup, QStringLiteral("Gain"), true);
    MenuGroupEntry *firstEntry = entry(first);
    MenuGroupEntry *secondEntry = entry(second);
    ASSERT_NE(firstEntry, nullptr);
    ASSERT_NE(secondEntry, nullptr);
    EXPECT_TRUE(firstEntry->setValue(false));
    // The return value tells whether the value changed, not whether the call was acceptable.
    EXPECT_FALSE(firstEntry->setValue(false)) << "an unchanged value is no change";
    EXPECT_EQ(stored(), QVariant(false));
    // The store is read only when an entry is made. The second file's entry therefore stays
    // expanded although the stored state is now collapsed.
    EXPECT_TRUE(secondEntry->value());

    const QString third = openFile();
    ensureParamListEntry(third, kGroup, QStringLiteral("Gain"), true);
    ASSERT_NE(entry(third), nullptr);
    // The default passed was true, so false can only come from the store.
    EXPECT_FALSE(entry(third)->value()) << "a file opened later starts collapsed";
    // An editor's write of the value is a change like any other.
    EXPECT_TRUE(entry(third)->setValueFromVariant(true));
    EXPECT_EQ(stored(), QVariant(true));

    // The flags of the group's header row leave the entry a group entry.
    hmi::gui::applyMenuRowFlags(
        {{QStringLiteral("files/") + third + QStringLiteral("/misc/") + kGroup + QStringLiteral("/@"), true, true}});
    ParamLocker locker;
    // The two flags are added to the tag's bits. Replacing the tag would lose the bit that marks a
    // group entry.
    EXPECT_EQ(entry(third)->tag(), quint32(Param::MenuGroupEntryTag | Param::LockableTag | Param::HideableTag));
}

TEST_F(MenuGroupEntryTest, aChangeRefusedBecauseAnotherTransactionHoldsTheEntryWritesNothing)
{
    const QString file = openFile();
    ensureParamListEntry(file, kGroup, QStringLiteral("Gain"), true);
    MenuGroupEntry *made = entry(file);
    ASSERT_NE(made, nullptr);
    {
        ParamLocker locker;
        // The claim is made in a block of its own, so the setValue() below runs after that lock
        // has ended and counts as another transaction.
        made->setEditState(Param::LockedEdit);
        made->claimForCurrentTransaction();
    }
    EXPECT_FALSE(made->setValue(false));
    EXPECT_TRUE(made->value());
    // The true was stored when the entry was made. It shows that the refused change did not reach
    // the store, which would otherwise disagree with the entry.
    EXPECT_EQ(stored(), QVariant(true));
}

TEST_F(MenuGroupEntryTest, anIdOfNoOpenFileOrANameNoNodeCanHaveMakesNoEntryAndStillGivesTheName)
{
    const QString file = openFile();
    int entries = 0;
    {
        ParamLocker locker;
        // Counted before the calls, as a new file's node may already have children of its own.
        entries = static_cast<FileNode *>(fileList()->findChild(file))->misc()->childCount();
    }
    EXPECT_EQ(ensureParamListEntry(QStringLiteral("noSuchFile"), kGroup, QStringLiteral("Gain"), true), kGroup);
    // The default is expanded, which is stored when an entry is made, so an empty store shows that
    // the call stopped before that.
    EXPECT_FALSE(stored().isValid());
    // The slash separates the steps of a path, so a name that holds one could not be found again
    // by its path.
    for (const QString &name : {QStringLiteral("scan/gain"), QString(), QStringLiteral("#0")}) {
        EXPECT_EQ(ensureParamListEntry(file, name, QStringLiteral("Gain"), true), name);
        EXPECT_FALSE(stored(name).isValid());
    }
    ParamLocker locker;
    EXPECT_EQ(static_cast<FileNode *>(fileList()->findChild(file))->misc()->childCount(), entries);
}

} // namespace
