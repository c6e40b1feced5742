/*
 * Keeps recent paths in the settings store and mirrors them onto a fixed row of menu actions. The
 * store holds the only full copy: add and clear rewrite it and then call update, which reads it
 * back, filters it and fills the actions. Filtering happens only for display, so a hidden entry
 * returns at the first update after its file does.
 */
#include "app/window/recentfilelist.h"

#include "gui/settings/appsettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

RecentFileList::RecentFileList(const QString &key, const QList<QAction *> &actions, DriveRoots driveRoots)
    : m_key(key)
    , m_actions(actions)
    , m_driveRoots(std::move(driveRoots))
{
}

QStringList RecentFileList::stored() const
{
    // A value of another type reads as no list.
    const QVariant value = AppSettings::instance().value(m_key);
    return value.canConvert<QStringList>() ? value.toStringList() : QStringList();
}

void RecentFileList::add(const QString &path)
{
    QStringList paths = stored();
    // Moves a known path to the head instead of doubling it: A, B, C with C added becomes C, A, B.
    // Paths are compared as text.
    paths.removeAll(path);
    paths.prepend(path);
    // The limit counts stored entries, including those whose files are hidden at the moment.
    while (paths.size() > m_actions.size())
        paths.removeLast();
    AppSettings::instance().setValue(m_key, paths);
    update();
}

bool RecentFileList::isShown(const QString &path, const QStringList &roots) const
{
    if (m_driveRoots) {
        // On Windows "C:\data\a.x" becomes "C:/data/a.x", which then starts with a root written
        // "C:/".
        const QString written = QDir::fromNativeSeparators(path);
        const bool onDrive = std::any_of(roots.begin(), roots.end(),
                                         [&written](const QString &root) { return written.startsWith(root); });
        // A drive that is not there is never touched.
        if (!onDrive)
            return false;
    }
    return QFileInfo::exists(path);
}

int RecentFileList::update()
{
    const QStringList roots = m_driveRoots ? m_driveRoots() : QStringList();
    QStringList shown;
    for (const QString &path : stored()) {
        if (isShown(path, roots))
            shown << path;
    }
    m_shown = std::min(int(shown.size()), int(m_actions.size()));
    for (int i = 0; i < m_actions.size(); ++i) {
        QAction *entry = m_actions.at(i);
        if (i < m_shown) {
            // A "&" of the name would vanish and make an accelerator.
            QString name = QFileInfo(shown.at(i)).fileName();
            name.replace(QLatin1Char('&'), QLatin1String("&&"));
            // Both places are filled in one pass, so a "%1" inside a file name stays as it is. The
            // number becomes the accelerator, as in "&1 name".
            entry->setText(QStringLiteral("&%1 %2").arg(QString::number(i + 1), name));
            // The text shows only the file name, so the full path travels as the action's data.
            entry->setData(shown.at(i));
        }
        entry->setVisible(i < m_shown);
    }
    return m_shown;
}

void RecentFileList::clear()
{
    AppSettings::instance().setValue(m_key, QStringList());
    update();
}
