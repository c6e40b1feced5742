#pragma once

#include "gui/actions/reaction.h" // base class

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

namespace hmi {
namespace gui {

class ActiveViewOptions;

// An action that shows one option of the active 2D view: the rulers, the
// grids, the measure label, the depth/amplitude choice, the orientation,
// the part overlay, the aspect-ratio mode, the number of skips, the palette
// and its position. The action shows the option's value (a check mark, the
// choices with the current one marked, a spin box) and follows its changes;
// a trigger writes the action's state into the option. Enabled while the
// option is, and an option that the view's type offers ("view_overlay",
// "view_nbSkips") also while it is not. An option that stops being shown
// leaves its action unchecked, without choices or at 0.
class ViewOptionReaction : public Reaction
{
    Q_OBJECT

public:
    // An action of the family and the key of its option among the view's
    // options.
    struct Row
    {
        const char *action;
        const char *option;
    };
    // Every action of the family, one row each.
    static const QVector<Row> &rows();
    static QStringList actionNames();

    ViewOptionReaction(QAction *action, ActiveObjects &active, ActiveViewOptions &options, const Row &row);
    ~ViewOptionReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private slots:
    // Shows the option on the action; reached queued after every committed
    // change of the option.
    void refreshAction();

private:
    // The option of the active view's options, in place of the one before.
    void followOptions();

    ActiveViewOptions &m_options;
    QString m_name;
    QString m_key;
    QPointer<hmi::param::Param> m_ptrOption;
};

} // namespace gui
} // namespace hmi
