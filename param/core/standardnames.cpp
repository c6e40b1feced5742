#include "param/core/standardnames.h"

#include <QStringList>

namespace hmi {
namespace param {

QList<QStringList> splitPathList(const QStringList &paths)
{
    QList<QStringList> result;
    result.reserve(paths.size());
    for (const QString &path : paths)
        result << path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return result;
}

} // namespace param
} // namespace hmi
