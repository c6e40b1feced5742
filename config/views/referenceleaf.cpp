#include "config/views/referenceleaf.h"

#include "param/core/paramlocker.h"
#include "param/core/paramref.h"

#include <QCoreApplication>

hmi::param::Param *resolveReferenceLeaf(hmi::param::ParamRef &reference)
{
    hmi::param::ParamLocker locker;
    return reference.target();
}

bool isReferenceLeafUnset(const hmi::param::ParamRef &reference)
{
    hmi::param::ParamLocker locker;
    return reference.value() == reference.defaultValue();
}

hmi::param::Param *referencedNodeOrNull(hmi::param::ParamRef &reference)
{
    hmi::param::ParamLocker locker;
    return isReferenceLeafUnset(reference) ? nullptr : resolveReferenceLeaf(reference);
}

bool namesForeignTarget(const hmi::param::ParamRef &reference, const QString &expected, QString *message)
{
    hmi::param::ParamLocker locker;
    const QString current = reference.value();
    hmi::param::Param *container = reference.container();
    hmi::param::Param *found = current.isEmpty() || !container ? nullptr : container->findChild(current);
    if (!found || reference.acceptsTarget(found))
        return false;
    if (message && !message->isNull()) {
        message->append(QCoreApplication::translate("ParamRef", "%1 cannot designate %2: it is no %3.")
                            .arg(reference.pathText(), found->pathText(), expected));
    }
    return true;
}
