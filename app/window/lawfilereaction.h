#pragma once

#include "gui/actions/reaction.h" // base class

#include <QPointer>

class QMainWindow;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// "file_loadLawFile": imports a custom focal-law file ("*.law") into the
// window's file, whose focal-law source must then be the custom laws. For a
// file without acquisition data the action follows that source, enabled
// exactly while it is the custom laws; a data file's action is enabled with
// the file, and its command answers why it cannot import when the source
// forbids. The folder of the last import is proposed again.
class LawFileReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    // The window parents the dialogs and shows the success in its status bar.
    LawFileReaction(QAction *action, hmi::gui::ActiveObjects &active, QMainWindow &window);
    ~LawFileReaction() override;

    void slotLoadLawFile();
    // Under the lock: for a file without acquisition data, the action follows
    // its focal-law source from now on; a data file's is not followed.
    void trackFocalLawSource();

public slots:
    // Under the lock: reads the followed source again.
    void slotActivateLawFile();

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    QMainWindow &m_window;
    // The source followed; none for a data file or without a file.
    QPointer<hmi::param::Param> m_ptrSource;
    bool m_sourceAllows = false;
};
