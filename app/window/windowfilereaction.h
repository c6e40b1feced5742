#pragma once

#include "gui/actions/reaction.h" // base class

class QuillonMainWindow;

// The file commands of one window: "file_openFile" asks for a file to open,
// "file_closeFile" closes the window's file, "file_closeApp" quits the
// application, "file_saveFile" and "file_saveAsFile" save the window's file,
// "file_clearfilehistory" empties the recent files, and
// "file_openRecentFile" opens their menu. Closing and saving are enabled
// while the window shows a file, the recent files while their menu shows an
// entry; the others always are.
class WindowFileReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    enum class Command {
        Open,
        Close,
        Quit,
        Save,
        SaveAs,
        RecentFiles,
        ClearRecentFiles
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
