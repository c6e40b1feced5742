#pragma once

#include "gui/actions/reaction.h" // base class

class WindowContext;

// "layout_renameFile" and "layout_deleteFile": enabled while the window's
// views tree has one of the user's layout files as its current entry; a
// trigger renames or deletes that file through the tree.
class UserLayoutReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    enum class Command {
        Rename,
        Delete
    };

    UserLayoutReaction(QAction *action, WindowContext &context, Command command);
    ~UserLayoutReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    WindowContext &m_context;
    Command m_command;
};
