#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;

// One list of recent paths in the settings store, shown by a fixed set of
// menu actions: most recent first, no duplicates, at most as many entries as
// actions. The actions show the entries whose files exist, numbered in the
// order shown; entries that are not shown stay stored. With drive roots, an
// entry that lies on no drive present is hidden without being looked at.
class RecentFileList
{
public:
    using DriveRoots = std::function<QStringList()>;

    // Without drive roots, only the files' existence decides.
    RecentFileList(const QString &key, const QList<QAction *> &actions, DriveRoots driveRoots = DriveRoots());

    // Puts the path at the head of the stored list, then shows the list.
    void add(const QString &path);
    // Shows the stored list on the actions; the count shown.
    int update();
    // Empties the stored list and hides every action.
    void clear();
    QStringList stored() const;
    int shownCount() const { return m_shown; }

private:
    bool isShown(const QString &path, const QStringList &roots) const;

    QString m_key;
    QList<QAction *> m_actions;
    DriveRoots m_driveRoots;
    int m_shown = 0;
};
