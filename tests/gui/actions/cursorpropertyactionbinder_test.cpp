// The binder of a parameter node and an action, on leaves of the tree: the
// action shows the node at once, a user's change writes the node, the queued
// notification after the commit refreshes every view of the action, and the
// binder's end leaves the action disabled and neutral.
#include "gui/actions/choiceaction.h"
#include "gui/actions/cursorpropertyactionbinder.h"
#include "gui/actions/spinboxaction.h"

#include "param/catalogue/dataviewoptionentries.h"
#include "param/enums/enumleaf.h"
#include "param/enums/enumleafinstances.h"
#include "param/enums/enumtyperegistry.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/valueleaf.h"

#include "common/offscreenwarnings.h"
#include "common/paramtreefixture.h"

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

using hmi::gui::ChoiceAction;
using hmi::gui::CursorPropertyActionBinder;
using hmi::gui::SpinBoxAction;
using hmi::param::BoolValueLeaf;
using hmi::param::EnumLeaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

using ThreeChoices = EnumLeaf<ThreeWayChoiceN>;

// A count that editors offer from 0 to 10, narrowed as catalogue classes do.
class BoundedCount : public hmi::param::ValueLeaf<hmi::param::IntKindA>
{
public:
    using ValueLeaf::ValueLeaf;
    int minimum() const override { return 0; }
    int maximum() const override { return 10; }
};

// A group whose members are enabled only while it is switched on.
class SwitchedGroup : public Param
{
public:
    using Param::Param;
    // The group's own switch comes first, then the usual rule of Param. One flag thus disables all
    // leaves below the group without touching the leaves themselves.
    bool isEnabled(const Param *askingChild) const override { return on && Param::isEnabled(askingChild); }
    bool on = true;
};

QStringList choiceEntryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *entry : menu->actions())
        texts << entry->text();
    return texts;
}

// Returns the index of the entry with an icon, or -1 when none has one. A second marked entry
// fails the running test, and the later index is then returned.
int markedEntry(const QMenu *menu)
{
    int marked = -1;
    for (int i = 0; i < menu->actions().size(); ++i) {
        if (!menu->actions().at(i)->icon().isNull()) {
            EXPECT_EQ(marked, -1) << "one marked entry";
            marked = i;
        }
    }
    return marked;
}

// The order matters: processEvents() first delivers the queued notifications, whose refresh may
// replace a submenu and schedule the old one for deletion. Only then can the second call delete
// it, so a QPointer to the old submenu reads null afterwards.
void deliverQueuedSignals()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives each test a fresh group below the root of the tree, under which it creates its own leaves
// while holding a ParamLocker.
class CursorPropertyActionBinderTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new SwitchedGroup(root(), QStringLiteral("cursor"));
    }

    // Takes the lock for the read alone and goes through the leaf's QVariant, so one helper reads
    // leaves of different classes: an enum leaf as its enum, and both kinds of count as int.
    template <typename T>
    static T valueOf(const hmi::param::Leaf *leaf)
    {
        ParamLocker locker;
        return leaf->variantValue().value<T>();
    }

    SwitchedGroup *group = nullptr;
};

TEST_F(CursorPropertyActionBinderTest, aCheckableActionFollowsABooleanLeafBothWays)
{
    BoolValueLeaf *locked = nullptr;
    {
        ParamLocker locker;
        locked = new BoolValueLeaf(group, QStringLiteral("locked"), true);
    }
    QMainWindow window;
    QAction action(QStringLiteral("Lock"), nullptr);
    action.setCheckable(true);
    // Disabled beforehand, so that the enabled state checked below can only come from the binder.
    action.setEnabled(false);
    QToolBar *bar = window.addToolBar(QStringLiteral("bar"));
    bar->addAction(&action);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto binder = std::make_unique<CursorPropertyActionBinder>(locked, &action);
    EXPECT_TRUE(action.isChecked()) << "shown at once";
    EXPECT_TRUE(action.isEnabled());

    // Clicking the tool button takes the same path as a user. The action toggles from checked to
    // unchecked, and the leaf holds false straight away, before any queued signal is delivered.
    QTest::mouseClick(bar->widgetForAction(&action), Qt::LeftButton);
    EXPECT_FALSE(action.isChecked());
    EXPECT_FALSE(locked->value());
    {
        ParamLocker locker;
        EXPECT_FALSE(locked->savedValue()) << "committed when the binder released the lock";
    }
    deliverQueuedSignals();
    EXPECT_FALSE(action.isChecked());

    // A change made elsewhere reaches the action after its transaction.
    locked->setValue(true);
    // The notification of the change is still queued here, so the action shows the old state until
    // the events are processed.
    EXPECT_FALSE(action.isChecked());
    deliverQueuedSignals();
    EXPECT_TRUE(action.isChecked());

    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
    // The leaf holds true at this point. If the binder's reset to unchecked were taken for a
    // user's change, it would write false to the leaf, which the last check would catch.
    binder.reset();
    EXPECT_FALSE(action.isChecked());
    EXPECT_FALSE(action.isEnabled());
    EXPECT_TRUE(locked->value()) << "the reset leaves the node alone";
}

TEST_F(CursorPropertyActionBinderTest, aChoiceActionShowsTheNamedValuesAndMovesTheMarkAfterTheRefresh)
{
    ThreeChoices *colour = nullptr;
    {
        ParamLocker locker;
        colour = new ThreeChoices(group, QStringLiteral("colour"), static_cast<ThreeWayChoiceN>(1));
    }
    // The registry holds the untranslated labels of the enum type. The menu is expected to show
    // them translated in the context EnumValue, so the expected texts are built the same way.
    const QStringList *labels = hmi::param::EnumTypeRegistry::labels(qMetaTypeId<ThreeWayChoiceN>());
    ASSERT_NE(labels, nullptr);
    ASSERT_EQ(labels->size(), 3);
    QStringList translated;
    for (const QString &label : *labels)
        translated << QCoreApplication::translate("EnumValue", label.toUtf8().constData());

    ChoiceAction action(QStringLiteral("Colour"), nullptr);
    auto binder = std::make_unique<CursorPropertyActionBinder>(colour, &action);
    // Kept as a QPointer because a refresh replaces the submenu: this one is expected to be
    // destroyed further down, and action.menu() must be asked again after that.
    QPointer<QMenu> menu = action.menu();
    ASSERT_FALSE(menu.isNull());
    EXPECT_EQ(choiceEntryTexts(menu), translated);
    EXPECT_EQ(markedEntry(menu), 1);
    EXPECT_TRUE(action.isEnabled());

    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(menu->actions().at(2)).center());
    // The click on entry 2 writes and commits the value at once, while the menu still marks entry
    // 1. The mark moves when the queued notification makes the binder refresh the action.
    EXPECT_EQ(valueOf<ThreeWayChoiceN>(colour), static_cast<ThreeWayChoiceN>(2));
    EXPECT_EQ(colour->committedValue(), static_cast<ThreeWayChoiceN>(2));
    EXPECT_EQ(markedEntry(menu), 1) << "the mark moves with the refresh, not before";
    deliverQueuedSignals();
    EXPECT_TRUE(menu.isNull()) << "the refresh built a new submenu";
    ASSERT_NE(action.menu(), nullptr);
    EXPECT_EQ(choiceEntryTexts(action.menu()), translated);
    EXPECT_EQ(markedEntry(action.menu()), 2);

    // A value outside the choices, as a writer may store it until the
    // transaction's validation refuses it, marks no entry.
    {
        // The lock is held over the write, the refresh and the rejection. The value 5 has no entry
        // among the three choices, so the mark is -1, and it is dropped before the lock is
        // released and the transaction ends.
        ParamLocker locker;
        colour->setValue(static_cast<ThreeWayChoiceN>(5));
        binder->refreshAction();
        EXPECT_EQ(choiceEntryTexts(action.menu()), translated);
        EXPECT_EQ(markedEntry(action.menu()), -1);
        hmi::param::ParamSys::rejectPendingChanges();
    }
    // With the 5 rejected, the leaf is back at its committed value 2, and the refresh marks that
    // entry again.
    binder->refreshAction();
    EXPECT_EQ(markedEntry(action.menu()), 2);

    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
    binder.reset();
    EXPECT_EQ(action.menu(), nullptr);
    EXPECT_FALSE(action.value().isValid());
    EXPECT_FALSE(action.isEnabled());
}

TEST_F(CursorPropertyActionBinderTest, spinBoxesShowTheRangeAndValueOfIntegerLeavesAndWriteThemOnce)
{
    struct Row
    {
        const char *what;
        // A factory instead of a finished leaf, so that the loop can create each leaf under its
        // own lock and below the fixture's group.
        std::function<hmi::param::Leaf *(Param *)> make;
        int minimum;
        int maximum;
        int value;
    };
    const Row rows[] = {
        {"int leaf", [](Param *parent) { return new BoundedCount(parent, QStringLiteral("count"), 3); }, 0, 10, 3},
        {"unsigned catalogue option",
         [](Param *parent) {
             // Setting 3 gives this leaf the same start value as the other row. Its range of 1 to
             // 50 comes from the option's own class.
             auto *skips = new Parameter::NbSkips(parent, QStringLiteral("nbSkips"));
             skips->setValue(3);
             return skips;
         },
         1, 50, 3},
    };
    for (const Row &row : rows) {
        hmi::param::Leaf *leaf = nullptr;
        {
            ParamLocker locker;
            leaf = row.make(group);
        }
        QMainWindow window;
        SpinBoxAction action(QIcon(), QStringLiteral("Skips"), nullptr);
        QSignalSpy triggered(&action, &QAction::triggered);
        QToolBar *first = window.addToolBar(QStringLiteral("first"));
        first->addAction(&action);
        // The binder is made between the two toolbars on purpose. The first spin box exists
        // already and must be updated by the binding; the second is created later and must pick up
        // the range, value and enabled state from the action.
        auto binder = std::make_unique<CursorPropertyActionBinder>(leaf, &action);
        QToolBar *second = window.addToolBar(QStringLiteral("second"));
        second->addAction(&action);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        auto *early = qobject_cast<QSpinBox *>(first->widgetForAction(&action));
        auto *late = qobject_cast<QSpinBox *>(second->widgetForAction(&action));
        ASSERT_TRUE(early && late) << row.what;
        for (QSpinBox *box : {early, late}) {
            EXPECT_EQ(box->minimum(), row.minimum) << row.what;
            EXPECT_EQ(box->maximum(), row.maximum) << row.what;
            EXPECT_EQ(box->value(), row.value) << row.what;
            EXPECT_TRUE(box->isEnabled()) << row.what;
        }

        late->setFocus();
        // One step up takes the value from 3 to 4. The leaf has it at once, whereas the other spin
        // box stays at 3 until the refresh.
        QTest::keyClick(late, Qt::Key_Up);
        EXPECT_EQ(valueOf<int>(leaf), row.value + 1) << row.what;
        EXPECT_EQ(early->value(), row.value) << row.what << ": before the refresh";
        deliverQueuedSignals();
        EXPECT_EQ(early->value(), row.value + 1) << row.what;
        EXPECT_EQ(late->value(), row.value + 1) << row.what;
        // The one trigger is the key press. The refresh sets the value in the action and in both
        // boxes, and if that triggered the action too, each refresh would count as another user's
        // change.
        EXPECT_EQ(triggered.count(), 1) << row.what << ": the refresh triggers nothing";

        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList()) << row.what;
        binder.reset();
        // The neutral state of a spin box action is the range 0 to 1 with the value 0. It reaches
        // the existing boxes as well, and the leaf keeps its 4.
        EXPECT_EQ(action.minimum(), 0) << row.what;
        EXPECT_EQ(action.maximum(), 1) << row.what;
        EXPECT_EQ(action.value(), 0) << row.what;
        EXPECT_EQ(early->maximum(), 1) << row.what;
        EXPECT_EQ(early->value(), 0) << row.what;
        EXPECT_FALSE(action.isEnabled()) << row.what;
        EXPECT_FALSE(early->isEnabled()) << row.what;
        EXPECT_EQ(valueOf<int>(leaf), row.value + 1) << row.what;
    }
}

TEST_F(CursorPropertyActionBinderTest, aDisabledNodeDisablesTheActionWhateverItsKindOrClass)
{
    ParamLocker locker;
    auto *locked = new BoolValueLeaf(group, QStringLiteral("locked"), true);
    auto *colour = new ThreeChoices(group, QStringLiteral("colour"));
    auto *count = new BoundedCount(group, QStringLiteral("count"), 3);
    auto *plainParent = new Param(group, QStringLiteral("plain"));
    // This is a plain member that announces nothing when it changes, so it is switched before the
    // binders are made and each reads it when it first shows its node.
    group->on = false;

    QAction check(QStringLiteral("Lock"), nullptr);
    check.setCheckable(true);
    ChoiceAction choice(QStringLiteral("Colour"), nullptr);
    SpinBoxAction spin(QIcon(), QStringLiteral("Count"), nullptr);
    QAction plainForChoice(QStringLiteral("Plain"), nullptr);
    QAction plainForNode(QStringLiteral("Node"), nullptr);
    struct Row
    {
        Param *node;
        QAction *action;
    };
    // The first three rows pair a node with the action class made for it. The fourth binds a
    // choice leaf to a plain action, and the last binds a node that is no leaf; the enabled state
    // has to follow in these cases too.
    const Row rows[] = {
        {locked, &check}, {colour, &choice}, {count, &spin}, {colour, &plainForChoice}, {plainParent, &plainForNode}};
    for (const Row &row : rows) {
        // Enabled first, so that each row proves that its binder did the disabling, and not the
        // row before it.
        row.action->setEnabled(true);
        CursorPropertyActionBinder binder(row.node, row.action);
        EXPECT_FALSE(row.action->isEnabled()) << qPrintable(row.action->text());
    }

    group->on = true;
    {
        // The scope ends the binder while its action lives on, so the check after it sees the
        // disabling that the binder's end brings.
        CursorPropertyActionBinder binder(colour, &plainForChoice);
        EXPECT_TRUE(plainForChoice.isEnabled()) << "an action of another class follows only the enabled state";
        EXPECT_EQ(plainForChoice.menu(), nullptr);
    }
    EXPECT_FALSE(plainForChoice.isEnabled());
}

TEST_F(CursorPropertyActionBinderTest, aSideDestroyedFirstIsLeftAlone)
{
    BoundedCount *count = nullptr;
    {
        ParamLocker locker;
        count = new BoundedCount(group, QStringLiteral("count"), 3);
    }
    SpinBoxAction action(QIcon(), QStringLiteral("Count"), nullptr);
    {
        CursorPropertyActionBinder binder(count, &action);
        ASSERT_EQ(action.value(), 3);
        {
            ParamLocker locker;
            delete count;
        }
        // With the node gone, neither the trigger nor the refresh may reach for it. The action
        // keeps the 5 set here and the maximum of 10 that it took from the node while it was
        // bound.
        action.setValue(5);
        action.trigger();
        binder.refreshAction();
        EXPECT_EQ(action.value(), 5);
        EXPECT_EQ(action.maximum(), 10);
    }
    EXPECT_FALSE(action.isEnabled()) << "disabled, not reset, without its node";
    EXPECT_EQ(action.value(), 5);

    {
        ParamLocker locker;
        count = new BoundedCount(group, QStringLiteral("count"), 3);
    }
    auto *shortLived = new SpinBoxAction(QIcon(), QStringLiteral("Count"), nullptr);
    {
        CursorPropertyActionBinder binder(count, shortLived);
        // Now the action goes first. The node's change is still announced, and both that
        // notification and the binder's own end must cope with an action that no longer exists.
        delete shortLived;
        count->setValue(4);
        deliverQueuedSignals();
    }
    EXPECT_EQ(count->value(), 4);
}

} // namespace
