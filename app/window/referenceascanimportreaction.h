#pragma once

#include "gui/actions/reaction.h" // base class

class QMainWindow;
class QString;

// "file_openReferenceAScan": while the window shows a file, asks for a
// reference A-scan CSV file, in the folder of the last one, and appends the
// A-scan it holds to the file's reference A-scans under the file's base
// name. The file is read without the parameter lock, so that the rest of
// the program goes on while its progress dialog runs; a full list, checked
// before the dialog and again before the append, is refused with the limit.
class ReferenceAScanImportReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    ReferenceAScanImportReaction(QAction *action, hmi::gui::ActiveObjects &active, QMainWindow &window);
    ~ReferenceAScanImportReaction() override;

    // Reads the file and appends its A-scan to the reference A-scans of the
    // open file of the id. False, after the message that tells why, when the
    // file cannot be read as a reference A-scan or the list is full; false
    // without a message when the file is no longer open.
    static bool importFile(QWidget *parent, const QString &fileId, const QString &path);

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    QMainWindow &m_window;
};
