// The spin-box action: every spin box made for a menu or tool bar shows the
// action's range and value; a user's change triggers the action, the
// action's own updates do not.
#include "gui/actions/spinboxaction.h"

#include "common/offscreenwarnings.h"

#include <QMainWindow>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using hmi::gui::SpinBoxAction;

namespace {

// Puts one spin-box action into two tool bars and follows its range, value and enabled state into
// the spin box of each. This helper fetches the box that a tool bar made for the action, or null
// if there is none. One box is made before the action is configured and one after, so both
// updating and initial filling are checked, and a spy on the action's trigger tells user changes
// from the action's own writes.
QSpinBox *spinBoxIn(QToolBar *bar, SpinBoxAction *action)
{
    return qobject_cast<QSpinBox *>(bar->widgetForAction(action));
}

TEST(SpinBoxActionTest, spinBoxesInTwoToolBarsShareRangeAndValueAndOnlyUserChangesTrigger)
{
    QMainWindow window;
    SpinBoxAction action(QIcon(), QStringLiteral("Skips"), &window);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_EQ(action.text(), QStringLiteral("Skips"));
    EXPECT_EQ(action.value(), 0);
    EXPECT_EQ(action.minimum(), 0);
    EXPECT_EQ(action.maximum(), 1);
    // Set up before the first write, so that the later count of 0 covers the range, the value and
    // the making of both boxes.
    QSignalSpy triggered(&action, &QAction::triggered);

    QToolBar *first = window.addToolBar(QStringLiteral("first"));
    first->addAction(&action);
    QSpinBox *early = spinBoxIn(first, &action);
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->isEnabled());
    EXPECT_EQ(early->maximum(), 1);

    action.setEnabled(true);
    action.setToolTip(QStringLiteral("Number of skips"));
    action.setRange(0, 10);
    action.setValue(3);
    EXPECT_EQ(early->minimum(), 0);
    EXPECT_EQ(early->maximum(), 10);
    EXPECT_EQ(early->value(), 3);
    EXPECT_TRUE(early->isEnabled());

    QToolBar *second = window.addToolBar(QStringLiteral("second"));
    second->addAction(&action);
    QSpinBox *late = spinBoxIn(second, &action);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->minimum(), 0);
    EXPECT_EQ(late->maximum(), 10);
    EXPECT_EQ(late->value(), 3);
    EXPECT_EQ(late->toolTip(), QStringLiteral("Number of skips"));
    EXPECT_EQ(triggered.count(), 0) << "the action's own writes trigger nothing";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    late->setFocus();
    // One step up takes the box from 3 to 4, as a user would, and must trigger exactly once.
    QTest::keyClick(late, Qt::Key_Up);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(action.value(), 4);
    EXPECT_EQ(early->value(), 3) << "the action writes its spin boxes only when told";

    // The action already holds 4 from the key press, yet this call must still write the boxes:
    // skipping an unchanged value would leave the first box at 3.
    action.setValue(4);
    EXPECT_EQ(early->value(), 4);
    // The value 4 lies above the new maximum, so the boxes drop to 3, and this change of value
    // must not trigger the action either.
    action.setRange(2, 3);
    EXPECT_EQ(early->value(), 3) << "clamped into the new range";
    EXPECT_EQ(late->maximum(), 3);
    EXPECT_EQ(triggered.count(), 1);

    // A spin box that a tool bar deletes is forgotten.
    second->removeAction(&action);
    // The value differs from the 3 shown so far, so the check proves that the write still reaches
    // the remaining box.
    action.setValue(2);
    EXPECT_EQ(early->value(), 2);
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

} // namespace
