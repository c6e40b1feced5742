/*
 * Keeps the active file, sheet, view and cursor, and announces a change of each by its signal.
 * Setters store first and emit last, so a slot that reads the object back finds the new value.
 * Setting the value already held ends at once, without a signal.
 */
#include "gui/actions/activeobjects.h"

#include "layout/items/layoutitem.h"

#include <QWidget>

namespace hmi {
namespace gui {

ActiveObjects::ActiveObjects(QObject *parent)
    : QObject(parent)
{
    // The view travels in queued announcements and spies too.
    qRegisterMetaType<LayoutItem *>();
}

ActiveObjects::~ActiveObjects() = default;

void ActiveObjects::follow(QObject *object, QMetaObject::Connection &followed)
{
    // Dropping the earlier watch keeps one connection per member, even when the same object
    // becomes active again and again.
    disconnect(followed);
    followed = QMetaObject::Connection();
    if (!object)
        return;
    followed = connect(object, &QObject::destroyed, this, [this](QObject *gone) {
        // The widget part is gone already: only the address is compared.
        if (static_cast<QObject *>(m_view) == gone)
            setActiveView(nullptr);
        if (static_cast<QObject *>(m_sheet) == gone)
            setActiveSheet(nullptr);
    });
}

void ActiveObjects::setActiveFileId(const QString &fileId)
{
    if (m_fileId == fileId)
        return;
    m_fileId = fileId;
    emit fileChanged(fileId);
}

void ActiveObjects::setActiveSheet(QWidget *sheet)
{
    if (m_sheet == sheet)
        return;
    m_sheet = sheet;
    // The watch is in place before the signal, so a sheet deleted by one of the slots is still
    // noticed.
    follow(sheet, m_sheetGone);
    emit sheetChanged(sheet);
}

void ActiveObjects::setActiveView(LayoutItem *view)
{
    if (m_view == view)
        return;
    m_view = view;
    follow(view, m_viewGone);
    emit viewChanged(view);
}

void ActiveObjects::setActiveCursorId(const QString &cursorId)
{
    if (m_cursorId == cursorId)
        return;
    m_cursorId = cursorId;
    emit cursorChanged(cursorId);
}

} // namespace gui
} // namespace hmi
