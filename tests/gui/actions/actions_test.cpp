// The registry of named actions: one action per name, status tips from the
// text, groups of actions enabled by their flag bits, and the registry's
// ownership of every registered action, and an action held disabled
// whatever enables it.
#include "gui/actions/actions.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include <QToolBar>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using hmi::gui::Actions;

namespace {

// The icon comes from the resources built into Qt Widgets, so the icon checks need no image file
// of their own.
const QString kApplyIcon = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-apply-16.png");

TEST(ActionsTest, aNameIsTakenOnceAndAnEmptyStatusTipIsTheTextWithoutMnemonics)
{
    Actions actions;
    // The last three arguments are enabled, checked and checkable, in that order. This action
    // starts disabled but checked, which shows that the flags are not mixed up.
    ASSERT_TRUE(actions.createAction(QStringLiteral("exit"), kApplyIcon, QStringLiteral("E&xit"),
                                     QKeySequence(QStringLiteral("Ctrl+Q")), QString(), 1, false, true, true));
    // The refused call differs from the first in every argument but the name. The checks below
    // therefore also show that it changed nothing in the action already there.
    EXPECT_FALSE(actions.createAction(QStringLiteral("exit"), QString(), QStringLiteral("Other"), QKeySequence(),
                                      QStringLiteral("other tip"), 2, true, false, false));
    QAction *exit = actions.action(QStringLiteral("exit"));
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text(), QStringLiteral("E&xit")) << "the mnemonic stays in the text";
    EXPECT_EQ(exit->statusTip(), QStringLiteral("Exit"));
    EXPECT_FALSE(exit->icon().isNull());
    EXPECT_EQ(exit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_FALSE(exit->isEnabled());
    EXPECT_TRUE(exit->isCheckable());
    EXPECT_TRUE(exit->isChecked());
    EXPECT_EQ(Actions::flagsOf(exit), 1u);
    EXPECT_EQ(exit->parent(), &actions);

    struct Row
    {
        const char *text;
        const char *tip;
        bool checkable;
        const char *expectedTip;
    };
    // An empty tip is made from the text by dropping every ampersand, doubled ones too: "&&Save &&
    // &close" loses all five and keeps the two spaces that stood around the middle pair. A given
    // tip is used as it is.
    const Row rows[] = {
        {"Clear &history", "", false, "Clear history"},
        {"&&Save && &close", "", true, "Save  close"},
        {"&Open", "Open a file", false, "Open a file"},
    };
    for (const Row &row : rows) {
        const QString name = QString::fromLatin1(row.text);
        // The text doubles as the name, so each row needs a text of its own. Checked is passed as
        // true for all rows, and only the checkable one may end up checked.
        ASSERT_TRUE(actions.createAction(name, QString(), name, QKeySequence(), QString::fromLatin1(row.tip), 0, true,
                                         true, row.checkable));
        QAction *made = actions.action(name);
        EXPECT_EQ(made->statusTip(), QString::fromLatin1(row.expectedTip)) << row.text;
        EXPECT_TRUE(made->icon().isNull()) << row.text;
        EXPECT_TRUE(made->shortcut().isEmpty()) << row.text;
        EXPECT_EQ(made->isChecked(), row.checkable) << row.text << ": checked only when checkable";
    }
    EXPECT_EQ(actions.action(QStringLiteral("Exit")), nullptr) << "names compare exactly";
}

// An action is reached when its flags contain the whole mask, not just one bit of it. Mask 9 (8 +
// 1) reaches flags 9 but neither 1 nor 8, while mask 8 reaches 8, 9, 10 and 12. By that rule alone
// mask 0 would reach everything, so it is a case of its own and reaches only flags 0.
TEST(ActionsTest, aMaskReachesTheActionsThatHoldAllItsBitsAndMaskZeroOnlyThoseWithoutFlags)
{
    const std::vector<unsigned> flagsOfActions = {0, 1, 2, 8, 9, 10, 12};
    struct Row
    {
        unsigned mask;
        std::vector<unsigned> reached;
    };
    const Row rows[] = {
        {1, {1, 9}}, {8, {8, 9, 10, 12}}, {9, {9}}, {2, {2, 10}}, {4, {12}}, {0, {0}},
    };
    for (const Row &row : rows) {
        // Each row gets a new registry, so every action starts enabled and a disabled one can only
        // be the work of this row's mask.
        Actions actions;
        for (unsigned flags : flagsOfActions) {
            actions.createAction(QString::number(flags), QString(), QStringLiteral("action"), QKeySequence(), QString(),
                                 flags, true, false, false);
        }
        // A registered action without the flag property counts as flags 0.
        auto *bare = new QAction(QStringLiteral("bare"), nullptr);
        actions.registerAction(QStringLiteral("bare"), bare, 0);
        // Setting an invalid QVariant removes a dynamic property, so the action is left without
        // the one that registering gave it.
        bare->setProperty("actionFlags", QVariant());

        actions.setEnabledByFlags(row.mask, false);
        for (unsigned flags : flagsOfActions) {
            const bool reached = std::find(row.reached.begin(), row.reached.end(), flags) != row.reached.end();
            EXPECT_EQ(actions.action(QString::number(flags))->isEnabled(), !reached)
                << "mask " << row.mask << ", flags " << flags;
        }
        EXPECT_EQ(bare->isEnabled(), row.mask != 0) << "mask " << row.mask;

        // The same mask must bring back exactly what it switched off. The other actions were never
        // disabled, so all of them are enabled again.
        actions.setEnabledByFlags(row.mask, true);
        for (unsigned flags : flagsOfActions)
            EXPECT_TRUE(actions.action(QString::number(flags))->isEnabled()) << "mask " << row.mask;
    }
}

TEST(ActionsTest, enablingByNameReachesOnlyThatName)
{
    Actions actions;
    EXPECT_EQ(actions.action(QStringLiteral("open")), nullptr) << "empty table";
    actions.createAction(QStringLiteral("open"), QString(), QStringLiteral("Open"), QKeySequence(), QString(), 1, true,
                         false, false);
    // Both actions carry flags 1, so only the name can tell them apart in the calls below.
    actions.createAction(QStringLiteral("close"), QString(), QStringLiteral("Close"), QKeySequence(), QString(), 1,
                         true, false, false);
    actions.setActionEnabled(QStringLiteral("open"), false);
    // An unknown name is passed over and must not create an entry, which the last check confirms.
    actions.setActionEnabled(QStringLiteral("missing"), false);
    EXPECT_FALSE(actions.action(QStringLiteral("open"))->isEnabled());
    EXPECT_TRUE(actions.action(QStringLiteral("close"))->isEnabled());
    EXPECT_EQ(actions.action(QStringLiteral("missing")), nullptr);
}

TEST(ActionsTest, anActionIsNamedByTheNameItIsRegisteredUnderAndNoneOnceAnotherTakesIt)
{
    Actions actions;
    actions.createAction(QStringLiteral("view_zoomin"), QString(), QStringLiteral("Zoom &In"), QKeySequence(),
                         QString(), 0, true, false, false);
    QAction *zoom = actions.action(QStringLiteral("view_zoomin"));
    EXPECT_EQ(actions.nameOf(zoom), QStringLiteral("view_zoomin"));
    // This action is never registered. It gets an empty name, as a null pointer does.
    QAction stranger(QStringLiteral("stranger"), nullptr);
    EXPECT_EQ(actions.nameOf(&stranger), QString());
    EXPECT_EQ(actions.nameOf(nullptr), QString());
    // The displaced action is still a child of the registry and stays alive, so asking for its
    // name below uses a valid pointer.
    auto *later = new QAction(QStringLiteral("later"), &actions);
    actions.registerAction(QStringLiteral("view_zoomin"), later, 0);
    EXPECT_EQ(actions.nameOf(later), QStringLiteral("view_zoomin"));
    EXPECT_EQ(actions.nameOf(zoom), QString()) << "the earlier action left the table";
}

// The hold must win over each of the ways to enable an action, including those that bypass the
// registry and call QAction or its group directly. The tool button is checked as well, because it
// follows the state of its action and is what the user would click.
TEST(ActionsTest, anActionHeldDisabledStaysDisabledWhateverEnablesItAndItsToolButtonWithIt)
{
    Actions actions;
    for (const char *name : {"held", "free"}) {
        actions.createAction(QLatin1String(name), QString(), QLatin1String(name), QKeySequence(), QString(), 1, true,
                             false, false);
    }
    QAction *held = actions.action(QStringLiteral("held"));
    QAction *free = actions.action(QStringLiteral("free"));
    // The group and the tool bar are declared after the registry and so are destroyed before it,
    // while the actions they refer to still exist.
    QActionGroup group(nullptr);
    group.addAction(held);
    QToolBar bar;
    bar.addAction(held);
    bar.addAction(free);
    actions.holdDisabled(QStringLiteral("held"));
    // Holding a name that is not registered has no effect; the check at the end shows that it adds
    // no entry.
    actions.holdDisabled(QStringLiteral("missing"));

    const struct
    {
        const char *how;
        std::function<void()> enable;
    } ways[] = {
        {"by its name", [&] { actions.setActionEnabled(QStringLiteral("held"), true); }},
        {"by its flags", [&] { actions.setEnabledByFlags(1, true); }},
        {"through its group",
         [&] {
             // A group hands its enabled state on to its members, so switching it off and on again
             // tries to enable the held action without the registry taking part.
             group.setEnabled(false);
             group.setEnabled(true);
         }},
        {"directly", [&] { held->setEnabled(true); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        // The free action starts each round disabled, so its button has to change state when the
        // action is enabled below.
        free->setEnabled(false);
        way.enable();
        EXPECT_FALSE(held->isEnabled());
        EXPECT_FALSE(bar.widgetForAction(held)->isEnabled());
        // A widget also counts as disabled when its parent is. The enabled button of the free
        // action shows that the bar itself is enabled, so the held button is disabled through its
        // own action.
        free->setEnabled(true);
        EXPECT_TRUE(bar.widgetForAction(free)->isEnabled());
    }
    EXPECT_EQ(actions.action(QStringLiteral("missing")), nullptr);
}

// The guarded pointers turn null when their action is deleted, which makes ownership visible after
// the registry is gone. The creator is declared outside the inner block and outlives the registry,
// so an action of the creator that is null at the end was deleted by someone else.
TEST(ActionsTest, reRegisteringANameKeepsTheEarlierActionAliveAndTheRegistryDeletesWhatItHolds)
{
    QObject creator;
    QPointer<QAction> created;
    QPointer<QAction> parentless = new QAction(QStringLiteral("parentless"), nullptr);
    QPointer<QAction> earlier = new QAction(QStringLiteral("earlier"), &creator);
    QPointer<QAction> later = new QAction(QStringLiteral("later"), &creator);
    QPointer<QAction> deletedElsewhere = new QAction(QStringLiteral("gone"), &creator);
    {
        Actions actions;
        actions.createAction(QStringLiteral("created"), QString(), QStringLiteral("Created"), QKeySequence(), QString(),
                             0, true, false, false);
        created = actions.action(QStringLiteral("created"));
        actions.registerAction(QStringLiteral("parentless"), parentless, 2);
        EXPECT_EQ(Actions::flagsOf(parentless), 2u);
        EXPECT_EQ(parentless->parent(), nullptr) << "a registered action keeps its parent";

        actions.registerAction(QStringLiteral("view"), earlier, 1);
        actions.registerAction(QStringLiteral("view"), later, 4);
        EXPECT_EQ(actions.action(QStringLiteral("view")), later);
        EXPECT_FALSE(earlier.isNull());
        EXPECT_TRUE(earlier->isEnabled());
        // Mask 1 would reach the earlier action by its flags if it were still registered. The
        // later one has flags 4 and is not reached.
        actions.setEnabledByFlags(1, false);
        EXPECT_TRUE(earlier->isEnabled()) << "no longer in the table";

        // Registering a null action leaves the name without an entry to find.
        actions.registerAction(QStringLiteral("null"), nullptr, 1);
        EXPECT_EQ(actions.action(QStringLiteral("null")), nullptr);
        actions.registerAction(QStringLiteral("gone"), deletedElsewhere, 1);
        // The action is deleted while its name is still registered. From then on the lookup must
        // give null and not a dangling pointer.
        delete deletedElsewhere;
        EXPECT_EQ(actions.action(QStringLiteral("gone")), nullptr);
        // No living action has flag 1 here, as the remaining flags are 0, 2 and 4. The call shows
        // that going through the table copes with the deleted action.
        actions.setEnabledByFlags(1, true);
    }
    EXPECT_TRUE(created.isNull());
    EXPECT_TRUE(parentless.isNull());
    // Being registered outweighs the parent: this action is deleted with the registry although its
    // creator still lives. Qt takes a deleted child off its parent's list, so the creator does not
    // delete it again.
    EXPECT_TRUE(later.isNull());
    EXPECT_FALSE(earlier.isNull()) << "left the table, so not the registry's";
}

} // namespace
