/*
 * Binds a menu command to whatever layout entry is current in the window's tree: each announced
 * selection re-evaluates the enabled state, and a trigger is handed to the tree, which does the
 * file work.
 */
#include "app/panels/userlayoutreaction.h"

#include "app/frames/windowcontext.h"
#include "app/panels/viewsandextractionstreeview.h"

UserLayoutReaction::UserLayoutReaction(QAction *action, WindowContext &context, Command command)
    : Reaction(action, context.activeObjects())
    , m_context(context)
    , m_command(command)
{
    connect(&context, &WindowContext::layoutSelectionChanged, this, &UserLayoutReaction::updateEnableState);
    updateEnableState();
}

UserLayoutReaction::~UserLayoutReaction() = default;

bool UserLayoutReaction::allowsCommand() const
{
    // Looked up on each call, because the tree registers and unregisters itself; without one the
    // command is disabled.
    const ViewsAndExtractionsTreeView *tree = m_context.layoutTree();
    return tree && tree->hasCurrentUserLayout();
}

void UserLayoutReaction::onTriggered()
{
    ViewsAndExtractionsTreeView *tree = m_context.layoutTree();
    if (!tree)
        return;
    if (m_command == Command::Rename)
        tree->renameCurrentUserLayout();
    else
        tree->deleteCurrentUserLayout();
}
