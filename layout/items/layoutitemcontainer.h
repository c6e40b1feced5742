#pragma once

#include "layout/items/layoutitem.h" // base class

#include <QPointer>

class QVBoxLayout;

// A layout item that hosts one other item (or any widget) and answers for
// it: the id, file id and cursor id, the active flag, the drop answer and
// the load and save of the pane's record go to the hosted item; an empty
// container answers for itself. The hosted item's focus, cursor, maximise,
// unmaximise and close requests reach the container's own signals and
// slots. The container owns what it hosts: hosting another widget, or
// none, deletes the previous one.
class LayoutItemContainer : public LayoutItem
{
    Q_OBJECT

public:
    explicit LayoutItemContainer(QWidget *parent = nullptr);
    ~LayoutItemContainer() override;

    QWidget *hostedWidget() const { return m_ptrHostedWidget; }
    // Null is allowed and leaves the container empty.
    void setHostedWidget(QWidget *widget);
    // The hosted widget as an item; null when empty or hosting another widget.
    LayoutItem *hostedItem() const;

    QString id() const override;
    QString fileId() const override;
    QString cursorId() const override;
    // The container's own picture with the hosted item's own picture painted
    // where the hosted widget stands.
    QPixmap renderToPixmap() override;
    void applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag) override;
    void fillLayoutElement(LayoutDocItem &element) override;
    bool isContainer() const override;
    void setActive(bool active) override;
    // The hosted item's answer; yes when nothing is hosted.
    bool acceptsLayoutDrop() const override;

public slots:
    // The hosted item asks its pane to be closed: the container classes that
    // own a pane close it; the base container has none.
    virtual void slotCloseEvent(bool force = false);
    void slotGotFocus(LayoutItem *item);
    void slotFocusOut(LayoutItem *item);

private:
    QPointer<QWidget> m_ptrHostedWidget;
    QVBoxLayout *m_ptrLayout;
};
