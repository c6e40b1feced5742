#include "param/values/parentorthrow.h"

#include "param/core/param.h"

#include "support/hexception.h"

#include <QCoreApplication>

hmi::param::Param *parentOrThrow(const hmi::param::Param *node)
{
    hmi::param::Param *parent = node->parentParam();
    if (!parent) {
        throw HException(node->path()
                             + QCoreApplication::translate("parentOrThrow", ": the member %1 has no parent node.")
                                   .arg(node->objectName()),
                         HException::MissingElement);
    }
    return parent;
}
