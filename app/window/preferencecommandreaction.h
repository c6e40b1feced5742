#pragma once

#include "gui/actions/reaction.h" // base class

class QWidget;

// The window's small preference and help commands: "pref_units" switches the
// display between metric and imperial units, "pref_background" the light
// and the dark interface, "edit_preference" opens the preferences dialog,
// "help_about" the About dialog and "help_userManual" the user guide beside
// the program. The two toggles are enabled while the window shows a file,
// the others always. The dialogs are modal over the window and go when they
// close.
class PreferenceCommandReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    enum class Command {
        ToggleUnits,
        ToggleBackground,
        Preferences,
        About,
        UserManual
    };

    PreferenceCommandReaction(QAction *action, hmi::gui::ActiveObjects &active, QWidget &window, Command command);
    ~PreferenceCommandReaction() override;

    // Under the lock: 1 becomes 0, any other value 1. Nothing in a tree
    // without preferences.
    static void slotToggleUnits();
    // Under the lock: 0 becomes 1, any other value 0, as far as the
    // preference may be edited.
    static void slotToggleBackground();
    void slotShowPreferenceDialog();
    void slotShowAboutDialog();
    // The guide, "Quillon+ User Guide.pdf" in the program's folder, opened by
    // the desktop; a warning when it is missing or does not open.
    static void openUserManual();

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    QWidget &m_window;
    Command m_command;
};
