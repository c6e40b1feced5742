#pragma once

#include "gui/actions/reaction.h" // base class

class QuillonMainWindow;

// "file_newFile" makes a new configuration for a target product, asked for
// unless only one is offered, in the window, or in a new window when this
// one shows a file already; always enabled. "file_selectProduct" changes
// the target product of the window's configuration, or tells the product of
// a data file, which cannot change; enabled while the window shows a file.
class TargetProductReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    enum class Command {
        NewFile,
        SelectProduct
    };

    TargetProductReaction(QAction *action, hmi::gui::ActiveObjects &active, QuillonMainWindow &window, Command command);
    ~TargetProductReaction() override;

    void slotNewFile();
    void slotSelectTargetProduct();
    // Under the lock: a new file without path for the product becomes the
    // window's file; the list of open files announces it once.
    static void createNewFile(QuillonMainWindow &window, const QString &productId);

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    QuillonMainWindow &m_window;
    Command m_command;
};
