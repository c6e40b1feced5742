/*
 * Hands a file's whole contents to a node as one byte-array variant, holding the parameter lock
 * from opening to storing; an empty file still reaches the setter.
 */
#include "config/scan/readnodefromfile.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <QFile>
#include <QVariant>

bool readNodeFromFile(hmi::param::Param *node, const QString &path)
{
    hmi::param::ParamLocker locker;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logWarning(QStringLiteral("%1 cannot be read into %2: %3").arg(path, node->path(), file.errorString()));
        return false;
    }
    return node->setValueFromVariant(QVariant(file.readAll()));
}
