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

// What one walk over a row's path tells the lookup.
struct PathShape
{
    // Some character is not "/": the path has a part.
    bool hasPart = false;
    // A part starts with "~".
    bool hasPattern = false;
    // A part is "." (the path search stops there).
    bool hasStopPart = false;
    // The "/" before the last two parts; -1 when there is none.
    qsizetype split = -1;
};

// The row's text from the offset on is the path. QString's searches for one
// character are the vectorised ones.
PathShape shapeOf(const QString &text, int offset)
{
    PathShape shape;
    const int size = text.size();
    const QChar *chars = text.constData();
    int first = offset;
    while (first < size && chars[first] == QLatin1Char('/'))
        ++first;
    shape.hasPart = first < size;
    if (!shape.hasPart)
        return shape;
    shape.hasPattern = text.indexOf(QLatin1Char('~'), first) >= 0;
    for (int at = text.indexOf(QLatin1Char('.'), first); at >= 0 && !shape.hasStopPart;
         at = text.indexOf(QLatin1Char('.'), at + 1)) {
        const bool startsPart = at == offset || chars[at - 1] == QLatin1Char('/');
        shape.hasStopPart = startsPart && (at + 1 == size || chars[at + 1] == QLatin1Char('/'));
    }
    const int last = text.lastIndexOf(QLatin1Char('/'));
    const int split = last > first ? text.lastIndexOf(QLatin1Char('/'), last - 1) : -1;
    shape.split = split > first ? split - offset : -1;
    return shape;
}

// Whether each pattern part is a valid expression (the path search would
// complain of a bad one on every use).
bool hasValidPatterns(QStringView path)
{
    for (const QStringView &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part.startsWith(QLatin1Char('~')) && !QRegularExpression(part.mid(1).toString()).isValid())
            return false;
    }
    return true;
}

// Finds the nodes of the rows: the rows of a group name siblings, so the
// node before a path's last two parts is looked up once for a run of rows
// that share it. The path search takes one part after the other, which makes
// the two steps find what the whole path finds, but past a stop part.
class RowNodeFinder
{
public:
    explicit RowNodeFinder(Param *root)
        : m_root(root)
    {
    }

    Param *find(QStringView path, const PathShape &shape)
    {
        if (shape.split <= 0 || shape.hasStopPart)
            return m_root->findByPath(path);
        const QStringView head = path.left(shape.split);
        if (!m_hasHead || head != m_head) {
            m_head = head;
            m_headNode = m_root->findByPath(head);
            m_hasHead = true;
        }
        return m_headNode ? m_headNode->findByPath(path.mid(shape.split)) : nullptr;
    }

private:
    Param *m_root;
    QStringView m_head;
    Param *m_headNode = nullptr;
    bool m_hasHead = false;
};

} // namespace

void applyMenuRowFlags(const QVector<MenuRow> &rows)
{
    hmi::param::ParamLocker locker;
    Param *root = hmi::param::ParamSys::rootNode();
    if (!root)
        return;
    RowNodeFinder finder(root);
    for (const MenuRow &row : rows) {
        QStringView path(row.text);
        if (path.startsWith(QLatin1Char('>')))
            path = path.mid(1);
        const PathShape shape = shapeOf(row.text, int(row.text.size() - path.size()));
        if (!shape.hasPart || (shape.hasPattern && !hasValidPatterns(path)))
            continue;
        Param *node = finder.find(path, shape);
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
