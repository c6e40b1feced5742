#pragma once

#include <QMetaObject>
#include <QObject> // base class
#include <QString>

class LayoutItem;
class QWidget;

namespace hmi {
namespace gui {

// What a window's commands act on: its file, its current sheet, the item of
// that sheet's active pane (the active view) and the cursor with the focus.
// Each setter stores only a change and then announces it; a sheet or view
// that is destroyed while active becomes none, announced the same way.
class ActiveObjects : public QObject
{
    Q_OBJECT

public:
    explicit ActiveObjects(QObject *parent = nullptr);
    ~ActiveObjects() override;

    // The id of the file (its node's name under "files"); empty for none.
    QString activeFileId() const { return m_fileId; }
    QWidget *activeSheet() const { return m_sheet; }
    LayoutItem *activeView() const { return m_view; }
    // The id of the cursor or annotation with the focus; empty for none.
    QString activeCursorId() const { return m_cursorId; }

    void setActiveFileId(const QString &fileId);
    void setActiveSheet(QWidget *sheet);
    void setActiveView(LayoutItem *view);
    void setActiveCursorId(const QString &cursorId);

signals:
    void fileChanged(const QString &fileId);
    void sheetChanged(QWidget *sheet);
    void viewChanged(LayoutItem *view);
    void cursorChanged(const QString &cursorId);

private:
    // Follows the object's destruction, in place of the one followed so far.
    void follow(QObject *object, QMetaObject::Connection &followed);

    QString m_fileId;
    QWidget *m_sheet = nullptr;
    LayoutItem *m_view = nullptr;
    QString m_cursorId;
    QMetaObject::Connection m_sheetGone;
    QMetaObject::Connection m_viewGone;
};

} // namespace gui
} // namespace hmi
