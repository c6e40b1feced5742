#include "app/window/mainwindowlookup.h"

#include "app/window/actionsqln.h"
#include "app/window/quillonmainwindow.h"

#include <QAction>

QuillonMainWindow *findParentMainWindow(const QWidget *widget)
{
    for (QWidget *ancestor = widget ? widget->parentWidget() : nullptr; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *window = qobject_cast<QuillonMainWindow *>(ancestor))
            return window;
    }
    return nullptr;
}

QString currentFileIdOfWidget(const QWidget *widget)
{
    const QuillonMainWindow *window = findParentMainWindow(widget);
    return window ? window->currentFileId() : QString();
}

hmi::gui::ActionsQLN *actionsOfWidget(const QWidget *widget)
{
    QuillonMainWindow *window = findParentMainWindow(widget);
    return window ? &window->actions() : nullptr;
}

QAction *findActionOfWidget(const QString &name, const QWidget *widget)
{
    hmi::gui::ActionsQLN *actions = actionsOfWidget(widget);
    return actions ? actions->action(name) : nullptr;
}

void setActionEnabledOfWidget(const QString &name, const QWidget *widget, bool enabled)
{
    if (QAction *action = findActionOfWidget(name, widget))
        action->setEnabled(enabled);
}
