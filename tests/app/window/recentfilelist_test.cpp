// The recent lists: stored most recent first without duplicates and at most
// ten long, shown on the menu actions as far as their files exist on drives
// that are present, numbered in the order shown.
#include "app/window/recentfilelist.h"

#include "gui/settings/appsettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Both lists of the two-window test use this one key, so what they share goes through the
// settings. SetUp and TearDown remove it, and no entry passes from one test to the next.
const QString kKey = QStringLiteral("recentTestList");

class RecentFileListTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        AppSettings::instance().remove(kKey);
        // Ten actions, as many as the list may hold, so a full list can be shown whole.
        for (int i = 0; i < 10; ++i)
            m_actions << new QAction(&m_owner);
    }
    void TearDown() override { AppSettings::instance().remove(kKey); }

    // A file that exists in the test's folder.
    QString existing(const QString &name) const
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }

    // The root "/" starts every absolute path here, so by default the existence of a file alone
    // decides whether it is shown. A test passes other roots to hide files that do exist.
    std::unique_ptr<RecentFileList> list(RecentFileList::DriveRoots roots = [] { return QStringList{"/"}; })
    {
        return std::unique_ptr<RecentFileList>(new RecentFileList(kKey, m_actions, roots));
    }

    // Collected in menu order without the hidden actions, so one comparison checks the number, the
    // order and the digits of the entries.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const QAction *action : m_actions) {
            if (action->isVisible())
                texts << action->text();
        }
        return texts;
    }

    QTemporaryDir m_folder;
    // Owns the actions; m_actions holds bare pointers to them.
    QObject m_owner;
    QList<QAction *> m_actions;
};

TEST_F(RecentFileListTest, aPathAddedAgainMovesToTheFrontAndAnEleventhDropsTheOldest)
{
    const auto recent = list();
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths << existing(QStringLiteral("f%1.utcfg").arg(i));
    // f0 goes in first and f9 last, so the stored list reads f9, f8, f7 down to f0.
    for (const QString &path : paths)
        recent->add(path);
    ASSERT_EQ(recent->stored().size(), 10);
    EXPECT_EQ(recent->stored().first(), paths.last());

    // Index 2 is f7. Added again it leaves its old place, and the list becomes f7, f9, f8, f6 and
    // so on, still ten long.
    const QString third = recent->stored().at(2);
    recent->add(third);
    EXPECT_EQ(recent->stored().first(), third);
    EXPECT_EQ(recent->stored().size(), 10);
    EXPECT_EQ(recent->stored().count(third), 1);

    // This is f0, the first one added, which the eleventh path pushes off the end.
    const QString oldest = recent->stored().last();
    const QString eleventh = existing(QStringLiteral("eleventh.utdata"));
    recent->add(eleventh);
    EXPECT_EQ(recent->stored().size(), 10);
    EXPECT_EQ(recent->stored().first(), eleventh);
    EXPECT_FALSE(recent->stored().contains(oldest));
    // No update() was called here: add() itself brings the actions up to date.
    EXPECT_EQ(recent->shownCount(), 10);
    // The action's data carries the full path, while its text shows the file name alone.
    EXPECT_EQ(m_actions.first()->data().toString(), eleventh);
}

TEST_F(RecentFileListTest, hiddenEntriesStayStoredAndTheDigitsFollowTheShownPositions)
{
    struct Case
    {
        const char *what;
        QStringList roots;
        // The stored entries, most recent first: the file's name, or a path
        // outside the folder when it starts with "/".
        QStringList entries;
        QStringList shown;
    };
    // With a, missing and c stored, c stands third but is shown as "&2", since digits count shown
    // entries. An ampersand in a name is doubled because a menu takes a single one as the mark of
    // a shortcut key.
    const Case cases[] = {
        {"all there", {"/"}, {"a.utcfg", "b.utcfg"}, {"&1 a.utcfg", "&2 b.utcfg"}},
        {"the second missing", {"/"}, {"a.utcfg", "missing.utcfg", "c.utcfg"}, {"&1 a.utcfg", "&2 c.utcfg"}},
        // A file that exists, but on no drive listed: never looked at.
        {"on no drive present", {"Z:/"}, {"a.utcfg", "b.utcfg"}, {}},
        {"a network path", {"/tmp/not/a/root/"}, {"//server/share/x.utcfg"}, {}},
        {"a name with an ampersand", {"/"}, {"R&D.utcfg"}, {"&1 R&&D.utcfg"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList stored;
        for (const QString &entry : c.entries) {
            if (entry.startsWith(QLatin1Char('/')))
                stored << entry;
            else
                stored << (entry.startsWith(QLatin1String("missing")) ? m_folder.filePath(entry) : existing(entry));
        }
        // Written past add(), so the entries stand exactly as the case gives them.
        AppSettings::instance().setValue(kKey, stored);
        const QStringList roots = c.roots;
        const auto recent = list([roots] { return roots; });
        EXPECT_EQ(recent->update(), c.shown.size());
        EXPECT_EQ(shownTexts(), c.shown);
        EXPECT_EQ(recent->stored(), stored) << "the stored list is not changed";
    }
}

TEST_F(RecentFileListTest, clearingHidesEveryEntryAndASecondWindowSeesAChangeAtItsNextRebuild)
{
    const auto first = list();
    first->add(existing(QStringLiteral("a.utcfg")));

    QObject otherOwner;
    QList<QAction *> otherActions;
    for (int i = 0; i < 10; ++i)
        otherActions << new QAction(&otherOwner);
    RecentFileList second(kKey, otherActions, [] { return QStringList{"/"}; });
    second.update();
    EXPECT_EQ(second.shownCount(), 1);

    first->add(existing(QStringLiteral("b.utcfg")));
    EXPECT_EQ(second.shownCount(), 1) << "until its own rebuild";
    second.update();
    EXPECT_EQ(second.shownCount(), 2);
    EXPECT_EQ(otherActions.first()->text(), QStringLiteral("&1 b.utcfg"));

    first->clear();
    EXPECT_EQ(first->stored(), QStringList());
    EXPECT_EQ(first->shownCount(), 0);
    EXPECT_EQ(shownTexts(), QStringList());
}

TEST_F(RecentFileListTest, aStoredValueThatIsNoListCountsAsEmpty)
{
    // A map does not convert to a string list, so reading it as one gives an empty list.
    AppSettings::instance().setValue(kKey, QVariantMap{{QStringLiteral("x"), 1}});
    const auto recent = list();
    EXPECT_EQ(recent->stored(), QStringList());
    EXPECT_EQ(recent->update(), 0);
}

} // namespace
