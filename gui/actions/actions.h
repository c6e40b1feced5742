#pragma once

#include <QHash>
#include <QObject> // base class
#include <QPointer>
#include <QStringList>

class QAction;
class QKeySequence;

namespace hmi {
namespace gui {

// A registry of named actions. Menus, tool bars and the widgets of a window
// reach an action only by its name here; each action carries a mask of
// flag bits by which whole groups are enabled or disabled at once. The
// registry owns every registered action and deletes them with itself.
class Actions : public QObject
{
    Q_OBJECT

public:
    // The conditions under which an action may be enabled, as bits of its
    // flags; an action without any is always enabled. The reaction of an
    // action holds it disabled while a condition of its flags is not met.
    enum Flag : unsigned {
        NoFlags = 0,
        NeedsFile = 1,
        NeedsView = 2,
        NeedsCursor = 4
    };

    explicit Actions(QObject *parent = nullptr);
    ~Actions() override;

    // Makes, sets up and registers an action. False, and nothing made, when
    // the name is taken. An empty tip becomes the text without its '&'.
    bool createAction(const QString &name, const QString &iconPath, const QString &text, const QKeySequence &shortcut,
                      const QString &statusTip, unsigned flags, bool enabled, bool checked, bool checkable);
    // Takes over an action made elsewhere; a name already registered then
    // names the new action and the earlier one leaves the table alive.
    void registerAction(const QString &name, QAction *action, unsigned flags);

    // Null for a name that is not registered.
    QAction *action(const QString &name) const;
    // Every registered name, sorted.
    QStringList names() const;
    // The name the action is registered under; empty for one that is not.
    QString nameOf(const QAction *action) const;
    void setActionEnabled(const QString &name, bool enabled);
    // Disables the action for good: whoever enables it later, through the
    // registry, its action group or the action itself, it turns disabled
    // again. For a command whose receiver is not built, which would do
    // nothing when triggered.
    void holdDisabled(const QString &name);
    // Every action whose flags hold all bits of the mask; mask 0 reaches
    // exactly the actions without flags.
    void setEnabledByFlags(unsigned mask, bool enabled);

    // The flag mask an action carries (0 without one).
    static unsigned flagsOf(const QAction *action);

private:
    // Guarded: an action deleted elsewhere leaves a null entry, never a
    // dangling one that the destructor would delete again.
    QHash<QString, QPointer<QAction>> m_actions;
};

} // namespace gui
} // namespace hmi
