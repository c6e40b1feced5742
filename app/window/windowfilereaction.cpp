/*
 * Ties one file command to its window: the command given at construction decides both when the
 * action is allowed and which call a trigger makes. The window does the work itself, except for
 * quitting, which goes to the container of the main windows.
 */
#include "app/window/windowfilereaction.h"

#include "app/window/quillonmainwindow.h"
#include "app/window/quillonmainwindowcontainer.h"

#include "gui/actions/activeobjects.h"

#include <QAction>

WindowFileReaction::WindowFileReaction(QAction *action, hmi::gui::ActiveObjects &active, QuillonMainWindow &window,
                                       Command command)
    : Reaction(action, active)
    , m_window(window)
    , m_command(command)
{
    // Other commands do not depend on the recent files and need no connection. With this as
    // context object, the connection ends with the reaction.
    if (m_command == Command::RecentFiles)
        connect(&window, &QuillonMainWindow::signalRecentFilesChanged, this, [this] { updateEnableState(); });
    // Not possible in the base constructor: a virtual call there would not reach this class's
    // allowsCommand(), and m_command would not be set yet.
    updateEnableState();
}

WindowFileReaction::~WindowFileReaction() = default;

bool WindowFileReaction::allowsCommand() const
{
    switch (m_command) {
    case Command::Close:
    case Command::Save:
    case Command::SaveAs:
        return !activeObjects().activeFileId().isEmpty();
    case Command::RecentFiles:
        return m_window.recentFileCount() > 0;
    case Command::Open:
    case Command::Quit:
    case Command::ClearRecentFiles:
        break;
    }
    return true;
}

void WindowFileReaction::onTriggered()
{
    switch (m_command) {
    case Command::Open:
        m_window.slotOpenFile();
        break;
    case Command::Close:
        m_window.slotCloseCurrentFile();
        break;
    case Command::Quit:
        mainWindowContainer().quit();
        break;
    case Command::Save:
        m_window.slotSaveCurrentFile();
        break;
    case Command::SaveAs:
        m_window.slotSaveAsCurrentFile();
        break;
    case Command::ClearRecentFiles:
        m_window.slotClearHistoryRecentFile();
        break;
    case Command::RecentFiles:
        // The holder's work is its menu, which Qt opens.
        break;
    }
}
