#pragma once

#include "gui/actions/activeobjects.h" // embedded member

#include <QObject> // base class
#include <QStringList>

class QAction;
class QImage;
class QMimeData;
class ViewsAndExtractionsTreeView;

namespace hmi {
namespace gui {
class Actions;
} // namespace gui
} // namespace hmi

// What a window hands to each sheet, pane and container it holds, in place
// of their searching for it: the file it shows, the announcement that a
// file is about to close, its registry of named actions, its active
// objects, and the drag images made for it. Outside any window (a test's
// own sheet) it is one of its own over a registry of its own.
class WindowContext : public QObject
{
    Q_OBJECT

public:
    explicit WindowContext(hmi::gui::Actions &actions, QObject *parent = nullptr);
    // Removes the image files made for drags.
    ~WindowContext() override;

    // The id of the file shown (its node's name under "files"); empty for
    // none. The active file of the active objects.
    QString currentFileId() const { return m_active.activeFileId(); }
    hmi::gui::Actions &actions() const { return m_actions; }
    hmi::gui::ActiveObjects &activeObjects() { return m_active; }
    const hmi::gui::ActiveObjects &activeObjects() const { return m_active; }

    // Null for a name that is not registered.
    QAction *findAction(const QString &name) const;
    // Nothing happens for a name that is not registered.
    void setActionEnabled(const QString &name, bool enabled) const;

    // New drag data for an image of a sheet or pane: a PNG file that stays
    // until the context is destroyed, its URL, an HTML fragment showing it
    // and the current file id as the pane-content payload. Without the file
    // (logged) the data stay empty. The caller owns the data.
    QMimeData *createDraggableImage(const QImage &image);

    // Tells every holder of the context that the file is about to close.
    void announceFileClosing(const QString &fileId);

    // The views tree of the window's file, on whose current user layout the
    // rename and delete commands act; null while there is none.
    ViewsAndExtractionsTreeView *layoutTree() const { return m_ptrLayoutTree; }
    void setLayoutTree(ViewsAndExtractionsTreeView *tree);
    // The tree's current entry changed.
    void announceLayoutSelection();

signals:
    void fileAboutToBeClosed(const QString &fileId);
    void layoutSelectionChanged();

private:
    hmi::gui::Actions &m_actions;
    hmi::gui::ActiveObjects m_active;
    QStringList m_tempImageFiles;
    ViewsAndExtractionsTreeView *m_ptrLayoutTree = nullptr;
};
