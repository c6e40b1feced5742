#pragma once

class QAction;
class QString;
class QWidget;
class QuillonMainWindow;

namespace hmi {
namespace gui {
class ActionsQLN;
} // namespace gui
} // namespace hmi

// How a widget inside a main window reaches its window, the window's file and
// the window's actions, through the context the window hands its widgets.
// The window is the nearest ancestor, from the widget's parent up, that is a
// main window. The window's own sheets and containers are handed the context
// and do not search.

// Null when the parent chain ends without a main window.
QuillonMainWindow *findParentMainWindow(const QWidget *widget);
// Empty when the widget has no main window.
QString currentFileIdOfWidget(const QWidget *widget);
// The registry of the widget's window; null for a widget outside any.
hmi::gui::ActionsQLN *actionsOfWidget(const QWidget *widget);
// Null without a main window or for a name that is not registered.
QAction *findActionOfWidget(const QString &name, const QWidget *widget);
// Nothing happens when findActionOfWidget finds no action.
void setActionEnabledOfWidget(const QString &name, const QWidget *widget, bool enabled);
