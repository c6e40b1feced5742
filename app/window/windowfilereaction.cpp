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
    updateEnableState();
}

WindowFileReaction::~WindowFileReaction() = default;

bool WindowFileReaction::allowsCommand() const
{
    return m_command != Command::Close || !activeObjects().activeFileId().isEmpty();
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
    }
}
