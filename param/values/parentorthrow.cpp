#include "param/values/parentorthrow.h"

#include "param/core/param.h"

#include "support/demangledtypename.h"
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

namespace parentorthrow {

void throwWrongClass(const hmi::param::Param *node, const hmi::param::Param *parent, const std::type_info &expected)
{
    throw HException(
        node->path()
            + QCoreApplication::translate("parentOrThrow", ": the member %1 needs a parent of the class %2, not %3.")
                  .arg(node->objectName(), demangledTypeName(expected.name()),
                       demangledTypeName(typeid(*parent).name())),
        HException::MissingElement);
}

} // namespace parentorthrow
