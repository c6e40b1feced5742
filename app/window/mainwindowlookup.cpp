#include "app/window/mainwindowlookup.h"

#include "app/window/actionsqln.h"
#include "app/window/quillonmainwindow.h"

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
    QuillonMainWindow *window = findParentMainWindow(widget);
    return window ? window->context().currentFileId() : QString();
}

hmi::gui::ActionsQLN *actionsOfWidget(const QWidget *widget)
{
    QuillonMainWindow *window = findParentMainWindow(widget);
    return window ? &window->actions() : nullptr;
}

QAction *findActionOfWidget(const QString &name, const QWidget *widget)
{
    QuillonMainWindow *window = findParentMainWindow(widget);
    return window ? window->context().findAction(name) : nullptr;
}

void setActionEnabledOfWidget(const QString &name, const QWidget *widget, bool enabled)
{
    if (QuillonMainWindow *window = findParentMainWindow(widget))
        window->context().setActionEnabled(name, enabled);
}
