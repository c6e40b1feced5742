/*
 * Parses bytes into a snapshot and restores it into a node as one locked transaction. Parsing
 * comes first and takes no lock here, so a parse failure returns before the node is touched.
 */
#include "readdocument.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include <exception>

using namespace hmi::param;

void readDocumentInto(const QByteArray &bytes, Param *node, bool reject)
{
    XmlSnapshot document;
    if (parseDocument(bytes, document))
        restoreDocumentInto(document, node, reject);
}

bool parseDocument(const QByteArray &bytes, XmlSnapshot &document)
{
    try {
        document.setContent(bytes);
    } catch (const HException &) {
        return false;
    }
    return true;
}

void restoreDocumentInto(const XmlSnapshot &document, Param *node, bool reject)
{
    ParamLocker locker;
    try {
        document.restoreInto(node);
    } catch (const std::exception &) {
        // Drops what the reader had changed before it threw, so nothing stays pending for the next
        // transaction.
        ParamSys::rejectPendingChanges();
        return;
    }
    if (reject)
        ParamSys::rejectPendingChanges();
    else
        ParamSys::commitOrRejectPending();
}
