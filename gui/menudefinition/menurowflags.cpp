#include "gui/menudefinition/menurowflags.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace hmi {
namespace gui {

namespace {

using hmi::param::Param;

// Whether the path can name a node below the root: it has a part, and each
// pattern part is a valid expression (the path search would complain of a
// bad one on every use).
bool isSearchable(QStringView path)
{
    if (std::all_of(path.begin(), path.end(), [](QChar c) { return c == QLatin1Char('/'); }))
        return false;
    if (!path.contains(QLatin1Char('~')))
        return true;
    for (const QStringView &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part.startsWith(QLatin1Char('~')) && !QRegularExpression(part.mid(1).toString()).isValid())
            return false;
    }
    return true;
}

} // namespace

void applyMenuRowFlags(const QVector<MenuRow> &rows)
{
    hmi::param::ParamLocker locker;
    Param *root = hmi::param::ParamSys::rootNode();
    if (!root)
        return;
    for (const MenuRow &row : rows) {
        QStringView path(row.text);
        if (path.startsWith(QLatin1Char('>')))
            path = path.mid(1);
        if (!isSearchable(path))
            continue;
        Param *node = root->findByPath(path);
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
