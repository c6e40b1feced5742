// A reaction's action is enabled only while the conditions of its registry
// flags hold (an open file, an active view, an active view or cursor) and
// the reaction allows the command, and it follows the active file, view and
// cursor without being told.
#include "gui/actions/reaction.h"

#include "gui/actions/actions.h"
#include "gui/actions/activeobjects.h"

#include "layout/items/layoutitem.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

using hmi::gui::Actions;
using hmi::gui::ActiveObjects;

namespace {

// Allows the command as the test says.
class AllowingReaction : public hmi::gui::Reaction
{
public:
    // The state is computed here, not left to the base constructor: while that runs, a virtual
    // call does not reach this class's allowsCommand(), and m_allows has no value yet.
    AllowingReaction(QAction *action, ActiveObjects &active, bool allows)
        : Reaction(action, active)
        , m_allows(allows)
    {
        updateEnableState();
    }

protected:
    bool allowsCommand() const override { return m_allows; }
    void onTriggered() override {}

private:
    bool m_allows;
};

TEST(ReactionTest, theActionIsEnabledWhileItsFlagsConditionsHoldAndTheReactionAllowsIt)
{
    // Each condition is tried both met and unmet. A row such as NeedsFile with a view and a cursor
    // but no file shows that the other objects do not stand in for the missing one, while
    // NeedsCursor is satisfied by a view alone or a cursor alone. Rows that meet their flags but
    // do not allow the command stay disabled.
    const struct
    {
        unsigned flags;
        bool file;
        bool view;
        bool cursor;
        bool allows;
        bool enabled;
    } cases[] = {
        {Actions::NoFlags, false, false, false, true, true},
        {Actions::NoFlags, false, false, false, false, false},
        {Actions::NeedsFile, false, true, true, true, false},
        {Actions::NeedsFile, true, false, false, true, true},
        {Actions::NeedsFile, true, false, false, false, false},
        {Actions::NeedsView, true, false, true, true, false},
        {Actions::NeedsView, false, true, false, true, true},
        {Actions::NeedsCursor, true, false, false, true, false},
        {Actions::NeedsCursor, false, true, false, true, true},
        {Actions::NeedsCursor, false, false, true, true, true},
        {Actions::NeedsCursor, false, false, true, false, false},
        {Actions::NeedsFile | Actions::NeedsView, true, false, true, true, false},
        {Actions::NeedsFile | Actions::NeedsView, false, true, false, true, false},
        {Actions::NeedsFile | Actions::NeedsView, true, true, false, true, true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << row.flags << " file " << row.file << " view " << row.view
                                        << " cursor " << row.cursor << " allows " << row.allows);
        // Registry, active objects and view are made anew for each row, so nothing active carries
        // over from the row before.
        Actions registry;
        ASSERT_TRUE(registry.createAction(QStringLiteral("command"), QString(), QStringLiteral("Command"),
                                          QKeySequence(), QString(), row.flags, true, false, false));
        QAction *action = registry.action(QStringLiteral("command"));
        ActiveObjects active;
        LayoutItem view;
        if (row.file)
            active.setActiveFileId(QStringLiteral("file_1"));
        if (row.view)
            active.setActiveView(&view);
        if (row.cursor)
            active.setActiveCursorId(QStringLiteral("cursor_1"));
        // The reaction is made after the active objects are set, so this checks the state found at
        // construction; the next test covers later changes.
        new AllowingReaction(action, active, row.allows);
        EXPECT_EQ(action->isEnabled(), row.enabled);
    }
}

TEST(ReactionTest, theActionFollowsTheActiveFileViewAndCursorAsTheyComeAndGo)
{
    Actions registry;
    // Both flags must hold: the file is one condition, and a view or a cursor satisfies the other.
    ASSERT_TRUE(registry.createAction(QStringLiteral("command"), QString(), QStringLiteral("Command"), QKeySequence(),
                                      QString(), Actions::NeedsFile | Actions::NeedsCursor, true, false, false));
    QAction *action = registry.action(QStringLiteral("command"));
    ActiveObjects active;
    new AllowingReaction(action, active, true);
    EXPECT_FALSE(action->isEnabled()) << "starts disabled without a file";

    auto view = std::make_unique<LayoutItem>();
    active.setActiveFileId(QStringLiteral("file_1"));
    EXPECT_FALSE(action->isEnabled()) << "no view yet";
    active.setActiveView(view.get());
    EXPECT_TRUE(action->isEnabled());
    // The active objects are not told of this: destroying the item is enough to switch the action
    // off, without a round of the event loop.
    view.reset();
    EXPECT_FALSE(action->isEnabled()) << "the view was destroyed";
    active.setActiveCursorId(QStringLiteral("cursor_1"));
    EXPECT_TRUE(action->isEnabled()) << "a cursor took the focus";
    // An empty id means no cursor, and as the view is gone too, nothing meets the second
    // condition.
    active.setActiveCursorId(QString());
    EXPECT_FALSE(action->isEnabled());
    LayoutItem other;
    active.setActiveView(&other);
    EXPECT_TRUE(action->isEnabled());
    // The other view is still active here, so the missing file alone disables the action.
    active.setActiveFileId(QString());
    EXPECT_FALSE(action->isEnabled()) << "the file closed";
}

} // namespace
