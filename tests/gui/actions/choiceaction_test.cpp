// The choice action: a submenu of labelled values with the current one
// marked; choosing an entry stores its value and triggers the action.
#include "gui/actions/choiceaction.h"

#include "common/offscreenwarnings.h"

#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using hmi::gui::ChoiceAction;

namespace {

// The two lists pair up by index: the label Blue at index 2 belongs to the value 30, which the
// click test below relies on.
const QStringList kLabels = {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
const QList<QVariant> kValues = {QVariant(10), QVariant(20), QVariant(30)};

QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *entry : menu->actions())
        texts << entry->text();
    return texts;
}

// The entries that carry the marker icon.
QList<int> markedEntries(const QMenu *menu)
{
    QList<int> marked;
    for (int i = 0; i < menu->actions().size(); ++i) {
        if (!menu->actions().at(i)->icon().isNull())
            marked << i;
    }
    return marked;
}

// deleteLater() only posts an event, and processEvents() outside a running event loop may leave
// that event waiting. Sending the DeferredDelete events by type, with a null receiver for every
// object, carries out the deletions at this point.
void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(ChoiceActionTest, theSubmenuListsTheLabelsWithTheirValuesAndMarksOnlyAValidCurrentIndex)
{
    struct Row
    {
        int currentIndex;
        QList<int> marked;
    };
    // Indexes 0 and 2 are the first and last entries and mark themselves; -1 and 3 lie just
    // outside the three labels and must mark nothing.
    const Row rows[] = {{0, {0}}, {2, {2}}, {-1, {}}, {3, {}}};
    ChoiceAction action(QStringLiteral("Colour"), nullptr);
    EXPECT_EQ(action.statusTip(), QStringLiteral("Colour"));
    EXPECT_EQ(action.menu(), nullptr);
    EXPECT_FALSE(action.value().isValid());
    for (const Row &row : rows) {
        action.setChoices(row.currentIndex, kLabels, kValues);
        QMenu *menu = action.menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->parent(), nullptr);
        EXPECT_EQ(entryTexts(menu), kLabels);
        for (int i = 0; i < kValues.size(); ++i)
            EXPECT_EQ(menu->actions().at(i)->data(), kValues.at(i));
        EXPECT_EQ(markedEntries(menu), row.marked) << "current index " << row.currentIndex;
    }

    // Fewer values than labels leave the last entries without value.
    action.setChoices(0, kLabels, kValues.mid(0, 1));
    // mid(0, 1) keeps only the value 10, so the entries 1 and 2 still appear, but with an invalid
    // QVariant as data.
    ASSERT_EQ(action.menu()->actions().size(), 3);
    EXPECT_FALSE(action.menu()->actions().at(2)->data().isValid());
}

TEST(ChoiceActionTest, clickingAnEntryStoresItsValueAndTriggersTheAction)
{
    ChoiceAction action(QIcon(), QStringLiteral("Colour"), nullptr);
    EXPECT_EQ(action.statusTip(), QStringLiteral("Colour"));
    QSignalSpy triggered(&action, &QAction::triggered);
    action.setChoices(0, kLabels, kValues);
    QMenu *menu = action.menu();
    // popup() returns at once, where exec() would block until the menu closes. The wait for
    // exposure comes before the click because the entry's geometry is needed to aim at it.
    menu->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction *blue = menu->actions().at(2);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(blue).center());
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(action.value(), QVariant(30));
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

TEST(ChoiceActionTest, clearingTheChoicesDeletesTheSubmenuLaterAndForgetsTheValue)
{
    ChoiceAction action(QStringLiteral("Colour"), nullptr);
    action.setChoices(1, kLabels, kValues);
    action.menu()->actions().at(1)->trigger();
    ASSERT_EQ(action.value(), QVariant(20));

    // A QPointer turns null when its menu is destroyed, so the test can see the deletion without
    // touching a dead object.
    QPointer<QMenu> first = action.menu();
    action.setChoices(2, kLabels, kValues);
    EXPECT_NE(action.menu(), first.data());
    EXPECT_FALSE(action.value().isValid()) << "new choices start without a chosen value";
    processDeferredDeletes();
    EXPECT_TRUE(first.isNull());

    QPointer<QMenu> second = action.menu();
    action.clearChoices();
    EXPECT_EQ(action.menu(), nullptr);
    EXPECT_FALSE(second.isNull()) << "deleted later, not at once";
    processDeferredDeletes();
    EXPECT_TRUE(second.isNull());
    // Clearing again when there is no submenu left must simply pass.
    action.clearChoices();

    QPointer<QMenu> owned;
    {
        // No deferred deletes are processed after this scope, so the menu has to be gone by the
        // time the action's destructor has finished.
        ChoiceAction shortLived(QStringLiteral("Trigger"), nullptr);
        shortLived.setChoices(0, kLabels, kValues);
        owned = shortLived.menu();
    }
    EXPECT_TRUE(owned.isNull()) << "the action deletes its submenu";
}

} // namespace
