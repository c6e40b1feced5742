#include "readdocument.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include <exception>

using namespace hmi::param;

void readDocumentInto(const QByteArray &bytes, Param *node, bool reject)
{
    XmlSnapshot snapshot;
    try {
        snapshot.setContent(bytes);
    } catch (const HException &) {
        return;
    }
    ParamLocker locker;
    try {
        snapshot.restoreInto(node);
    } catch (const std::exception &) {
        ParamSys::rejectPendingChanges();
        return;
    }
    if (reject)
        ParamSys::rejectPendingChanges();
    else
        ParamSys::commitOrRejectPending();
}
