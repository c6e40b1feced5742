#pragma once

#include <QIcon>
#include <QIconEngine> // base class
#include <QString>

namespace hmi {
namespace gui {

// The engine of an icon whose image file is read when the icon is first drawn
// or measured, not when it is made: a window makes the icons of all its
// actions at once, and most of them stand in menus that are not open. Once
// read, it answers as QIcon(path) does.
class DrawnIconEngine : public QIconEngine
{
public:
    explicit DrawnIconEngine(const QString &path);

    // The icon of the file at path, read when it is first needed.
    static QIcon icon(const QString &path);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QIconEngine *clone() const override;
    void virtual_hook(int id, void *data) override;

private:
    const QIcon &loadedIcon() const;

    QString m_path;
    // Null until the file is first read.
    mutable QIcon m_icon;
    mutable bool m_read = false;
};

} // namespace gui
} // namespace hmi
