#pragma once

#include "layout/items/layoutitemcontainer.h" // base class

#include <QList>
#include <QPointer>

class AnalysisBar;
class LayoutFrameMenuBar;
class QAction;
class WindowContext;
struct CursorBarSpec;

namespace hmi {
namespace gui {
class CursorPropertyActionBinder;
} // namespace gui
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The holder of an item in a pane of a sheet: a title bar with the item's
// title, maximise and close buttons above the item, replay bars below it,
// and, while the frame is the active one, the window's actions bound to the
// item's parameters. The title bar's maximise request becomes the frame's
// own; its close request becomes the item's close request, which the pane
// carries out. Items name "LayoutFrame" as their container type. A frame
// reaches its window's actions and file only through the window context it
// was handed: made by the container factory, it is handed the context by
// the pane that takes it; without one it finds no action.
class LayoutFrame : public LayoutItemContainer
{
    Q_OBJECT

public:
    // The name under which the container factory makes frames.
    static QString typeName();
    static void registerContainerType();

    explicit LayoutFrame(QWidget *parent = nullptr, WindowContext *context = nullptr);
    ~LayoutFrame() override;

    LayoutFrameMenuBar *menuBar() const { return m_ptrMenuBar; }
    // Null until the frame is handed a context.
    WindowContext *windowContext() const;
    void setWindowContext(WindowContext *context);
    const QList<AnalysisBar *> &replayBars() const { return m_replayBars; }
    int actionBindingCount() const { return m_actionBindings.size(); }

    // The title bar's text; the item's own explicit title is left alone.
    void setTitle(const QString &title);
    virtual void setMaximized(bool maximized);
    void enableCloseButton();
    // Passes the state to the item, the title bar and the replay bars, then
    // enables or disables the frame's actions.
    void setActive(bool active) override;
    // After the item took the record: the item's title, and the file's
    // name, or "New File" for one never saved, as the title bar's tool tip.
    void applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag) override;

    // A binding of the node and the action, kept until the frame is
    // deactivated or destroyed.
    void bindActionToOption(hmi::param::Param *node, QAction *action);
    void deleteActionBindings();
    // The new bar comes directly under the item, above the bars before it.
    AnalysisBar *addCursorReplayBar(const CursorBarSpec &description, bool showPlay);
    AnalysisBar *addParamReplayBar(const QString &path, bool showPlay);

public slots:
    void slotCloseEvent(bool force = false) override;

protected:
    // Called when the frame stops being active: its option bindings go.
    virtual void disableAction();

private:
    void addReplayBar(AnalysisBar *bar);

    QPointer<WindowContext> m_ptrContext;
    LayoutFrameMenuBar *m_ptrMenuBar;
    QList<hmi::gui::CursorPropertyActionBinder *> m_actionBindings;
    QList<AnalysisBar *> m_replayBars;
};
