/*
 * Stands in for an icon and passes drawing and measuring on to a QIcon made from the path at the
 * first such call. Requests go through loadedIcon, the one place that reads the file. Asking
 * whether the icon is null reads it too, since virtual_hook answers from the loaded icon.
 */
#include "gui/actions/drawniconengine.h"

#include <QPainter>
#include <QPixmap>

namespace hmi {
namespace gui {

DrawnIconEngine::DrawnIconEngine(const QString &path)
    : m_path(path)
{
}

QIcon DrawnIconEngine::icon(const QString &path)
{
    return QIcon(new DrawnIconEngine(path));
}

const QIcon &DrawnIconEngine::loadedIcon() const
{
    // A null m_icon cannot serve as the test: a file without a picture leaves it null and would be
    // tried again at each draw.
    if (!m_read) {
        m_icon = QIcon(m_path);
        m_read = true;
    }
    return m_icon;
}

void DrawnIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    loadedIcon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DrawnIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return loadedIcon().pixmap(size, mode, state);
}

QSize DrawnIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return loadedIcon().actualSize(size, mode, state);
}

QList<QSize> DrawnIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return loadedIcon().availableSizes(mode, state);
}

QIconEngine *DrawnIconEngine::clone() const
{
    auto *copy = new DrawnIconEngine(m_path);
    // A copy made after the read takes over the picture and does not read the file again; one made
    // before reads it for itself.
    copy->m_icon = m_icon;
    copy->m_read = m_read;
    return copy;
}

void DrawnIconEngine::virtual_hook(int id, void *data)
{
    // A file that holds no picture makes a null icon, as QIcon(path) does.
    if (id == IsNullHook) {
        *static_cast<bool *>(data) = loadedIcon().isNull();
        return;
    }
    QIconEngine::virtual_hook(id, data);
}

} // namespace gui
} // namespace hmi
