#pragma once

#include "gui/actions/reaction.h" // base class

class QuillonMainWindow;

// "file_openFile", "file_closeFile" and "file_closeApp" of one window: a
// trigger asks the window for a file to open, closes its file, or quits the
// application. Closing is enabled while the window shows a file; the others
// always are.
class WindowFileReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    enum class Command {
        Open,
        Close,
        Quit
    };

    WindowFileReaction(QAction *action, hmi::gui::ActiveObjects &active, QuillonMainWindow &window, Command command);
    ~WindowFileReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    QuillonMainWindow &m_window;
    Command m_command;
};
