#include "gui/menudefinition/menurowflags.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QRegularExpression>
#include <QStringList>

namespace hmi {
namespace gui {

namespace {

using hmi::param::Param;

// The parts of the row's path; empty when it cannot name a node: no part,
// or a pattern part that is no valid expression (the path search would
// complain of it on every use).
QStringList pathParts(const MenuRow &row)
{
    QString text = row.text;
    if (text.startsWith(QLatin1Char('>')))
        text.remove(0, 1);
    const QStringList parts = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part.startsWith(QLatin1Char('~')) && !QRegularExpression(part.mid(1)).isValid())
            return {};
    }
    return parts;
}

} // namespace

void applyMenuRowFlags(const QVector<MenuRow> &rows)
{
    hmi::param::ParamLocker locker;
    Param *root = hmi::param::ParamSys::rootNode();
    if (!root)
        return;
    for (const MenuRow &row : rows) {
        QStringList parts = pathParts(row);
        if (parts.isEmpty())
            continue;
        Param *node = root->findByParts(parts);
        if (!node)
            continue;
        quint32 tag = node->tag() & ~quint32(Param::LockableTag | Param::HideableTag);
        if (row.lockable)
            tag |= Param::LockableTag;
        if (row.hideable)
            tag |= Param::HideableTag;
        node->setTag(tag);
    }
}

QStringList menuRowPaths(const QVector<MenuRow> &rows)
{
    QStringList paths;
    paths.reserve(rows.size());
    for (const MenuRow &row : rows)
        paths << row.text;
    return paths;
}

} // namespace gui
} // namespace hmi
