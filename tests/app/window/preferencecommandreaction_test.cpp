// The window's preference and help commands: the two toggles, the
// preferences dialog's rows, a missing user guide, and the states of their
// actions.
#include "windowfixture.h"

#include "app/window/preferencecommandreaction.h"

#include "gui/dialogs/preferencesdialog.h"
#include "gui/editors/parampathselection.h"
#include "gui/editors/paramtreeview.h"

#include "config/preferencesbase.h"
#include "param/core/standardnames.h"
#include "param/enums/interfacepalette.h"
#include "param/units/unitsystemleaf.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

class PreferenceCommandReactionTest : public FileWindowFixture
{
protected:
    // Looks the node up by its standard name on each call. The callers take a ParamLocker first
    // and hold it while they read or write the leaves.
    PreferencesBase *prefs() const
    {
        return qobject_cast<PreferencesBase *>(root()->child(hmi::param::StandardNames::prefs()));
    }
};

TEST_F(PreferenceCommandReactionTest, theTogglesSwitchBetweenTwoValuesFromAnyValue)
{
    // The tree refuses values beyond the two of each leaf.
    const struct
    {
        // Picks the leaf and the toggle that a row exercises: true for the unit system, false for
        // the interface palette.
        bool units;
        int before;
        int after;
    } cases[] = {{true, 0, 1}, {true, 1, 0}, {false, 0, 1}, {false, 1, 0}};
    // Each row sets its own start value, so no row depends on what the one before left behind. The
    // row {true, 1, 0} writes 1 to the unit system, toggles it and expects 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.units ? "units " : "background ") + std::to_string(c.before));
        // The lock ends when the value is returned, so the test holds none while a toggle runs.
        const auto value = [&] {
            hmi::param::ParamLocker locker;
            return c.units ? int(prefs()->unitSystem()->value()) : int(prefs()->uiPalette()->value());
        };
        {
            hmi::param::ParamLocker locker;
            if (c.units)
                prefs()->unitSystem()->setValue(TwoWayChoiceY(c.before));
            else
                prefs()->uiPalette()->setValue(TwoWayChoiceQ(c.before));
        }
        // Stops the test if the leaf did not take the start value, since the result of the toggle
        // would then say nothing.
        ASSERT_EQ(value(), c.before);
        if (c.units)
            PreferenceCommandReaction::slotToggleUnits();
        else
            PreferenceCommandReaction::slotToggleBackground();
        EXPECT_EQ(value(), c.after);
    }
}

TEST_F(PreferenceCommandReactionTest, theTogglesNeedAFileAndTheDialogsAndGuideDoNot)
{
    // The window has no file yet, so these three commands must be enabled without one and the two
    // toggles below must not.
    for (const char *name : {"edit_preference", "help_about", "help_userManual"})
        EXPECT_TRUE(window->actions().action(QLatin1String(name))->isEnabled()) << name;
    for (const char *name : {"pref_units", "pref_background"})
        EXPECT_FALSE(window->actions().action(QLatin1String(name))->isEnabled()) << name;
    {
        hmi::param::ParamLocker locker;
        window->showFile(fileList()->append(FileNode::typeName())->objectName());
    }
    for (const char *name : {"pref_units", "pref_background"})
        EXPECT_TRUE(window->actions().action(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(PreferenceCommandReactionTest, thePreferencesDialogShowsItsSevenRowsInOrder)
{
    // Filled by the timer's lambda and read after the dialog has gone, so both live outside it.
    QStringList labels;
    QString objectName;
    // Queued before the dialog opens, because the slot called below blocks in the dialog's modal
    // event loop. The zero timer fires inside that loop, where the dialog is the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<PreferencesDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        objectName = dialog->objectName();
        const hmi::gui::ParamPathSelection *rows = dialog->view()->pathModel();
        for (int row = 0; row < rows->rowCount(); ++row)
            labels << rows->index(row, 0).data().toString();
        // Ends the modal loop, which lets the blocked slot return and the checks below run.
        dialog->close();
    });
    // The reaction is a child object of its action. Calling its slot directly, not through the
    // action, means that the labels are complete when the call returns.
    window->actions()
        .action(QStringLiteral("edit_preference"))
        ->findChild<PreferenceCommandReaction *>()
        ->slotShowPreferenceDialog();
    EXPECT_EQ(objectName, QStringLiteral("preferenceDialog"));
    QStringList expected;
    {
        hmi::param::ParamLocker locker;
        PreferencesBase *p = prefs();
        // The expected texts come from the leaves' own display names, so the test fixes which rows
        // there are and their order, not their wording.
        for (const hmi::param::Param *node : std::initializer_list<const hmi::param::Param *>{
                 p->language(), p->unitSystem(), p->defaultPalette(), p->defaultDepthPalette(),
                 p->analysisReplayFrameRate(), p->dateFormat(), p->uiPalette()})
            expected << node->displayName();
    }
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(window->findChildren<PreferencesDialog *>().size(), 0) << "destroyed when it returns";
}

TEST_F(PreferenceCommandReactionTest, aMissingUserGuidePostsItsWarning)
{
    PreferenceCommandReaction::openUserManual();
    const QList<UserMessage> posted = takePendingUserMessages();
    // Guards the calls of first() below, which need a list that is not empty.
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().icon, int(UserMessage::Warning));
    EXPECT_EQ(posted.first().text, QStringLiteral("Could not find user guide in application directory."));
    EXPECT_EQ(posted.first().title, QStringLiteral("Error opening file"));
    finishUserMessage(userMessageDigest(posted.first()));
}

} // namespace
