#pragma once

#include <QFrame> // base class
#include <QString>

class QFocusEvent;
class QPixmap;
struct LayoutDocItem;
struct StLayoutContext;

// The base of everything that fills a pane of a sheet: it carries the
// identity that a layout stores for the pane (item type, container type,
// file, view, subtype code), announces itself when it or one of its inner
// widgets gets the focus, shows the focused or unfocused palette of the
// current colour theme (the "uiPalette" preference, followed from the event
// loop), tells the title of its pane and renders itself into a picture.
// Items are made by type name (LayoutItemFactory) and, unless they are
// containers themselves, hosted by the container that their container type
// names. Without preferences (a tree that has none) an item stays on the
// light theme.
class LayoutItem : public QFrame
{
    Q_OBJECT

public:
    explicit LayoutItem(QWidget *parent = nullptr);
    ~LayoutItem() override;

    // The key of the view or object the item shows within its file, the file
    // id of that open file, and the key of the focused cursor of its view
    // (empty when none).
    virtual QString id() const;
    virtual QString fileId() const;
    virtual QString cursorId() const;
    // The widget with its background and children, at its size; a null
    // picture for a widget of no size.
    virtual QPixmap renderToPixmap();
    // Takes over the pane's record when a layout is loaded: the base clears
    // the cursor id and takes the record's subtype code. The request and the
    // flag are the caller's, handed on unchanged.
    virtual void applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag);
    // Writes the pane's record when a layout is saved: the base writes its
    // item type and subtype code, no scan, no source and no content.
    virtual void fillLayoutElement(LayoutDocItem &element);
    virtual bool isContainer() const;
    virtual void setActive(bool active);
    // Whether a layout dropped onto the pane may replace the item: the base
    // answers yes, an item with content of its own to keep answers no.
    virtual bool acceptsLayoutDrop() const;
    // Announce the item (signalGotFocus, signalCursorGotFocus) and show the
    // focused palette; announce the loss (signalFocusOut) and show the
    // unfocused one.
    virtual void notifyFocusIn();
    virtual void notifyFocusOut();

    QString itemType() const { return m_itemType; }
    QString containerType() const { return m_containerType; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    int subtype() const { return m_subtype; }
    void setSubtype(int subtype) { m_subtype = subtype; }
    bool isActive() const { return m_active; }
    void setFileId(const QString &fileId) { m_fileId = fileId; }
    void setId(const QString &id) { m_id = id; }

    // The explicit title, else the name of the view that the file id and
    // the id name in the list of open files (read under the parameter lock),
    // else placeholderTitle().
    QString displayTitle() const;
    static QString placeholderTitle();

    // Installed on the item's inner widgets: a press or double click on one
    // gives the item the focus, its focus-out takes it away; the event goes
    // on to the inner widget.
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void setCursorId(const QString &cursorId);
    void slotUiPaletteChanged();

signals:
    void signalGotFocus(LayoutItem *item);
    void signalFocusOut(LayoutItem *item);
    // The item got the focus, or its focused cursor changed (empty: none).
    void signalCursorGotFocus(const QString &cursorId);
    void signalCursorListChanged();
    // The item asks its pane to be maximised or restored, to leave the
    // maximised state, to be closed.
    void signalMinMaxEvent();
    void signalUnmaximize();
    void signalCloseEvent(bool force);

protected:
    // Each item class names itself and the container that hosts it.
    void setItemType(const QString &itemType) { m_itemType = itemType; }
    void setContainerType(const QString &containerType) { m_containerType = containerType; }
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The focused or unfocused palette of the theme the preference names.
    void showThemePalette(bool focused);

    QString m_itemType;
    QString m_containerType;
    QString m_fileId;
    QString m_id;
    QString m_cursorId;
    QString m_title;
    int m_subtype = -1;
    bool m_active = false;
};
