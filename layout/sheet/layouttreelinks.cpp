/*
 * Applies the cursor links of a layout context to the cursors of an open file. For each link,
 * linkLayoutCursors settles which file is meant, and makeLink looks up the two cursor points there
 * and lets Axis copy the value from one to the other. The helpers report a file, cursor or point
 * that is not there by throwing, and the loop turns that into a log line. The whole run happens
 * under one parameter lock, so the points that cursorPoint returns by reference are used while it
 * is held.
 */
#include "layout/sheet/layouttreelinks.h"

#include "layout/records/hlayoutdoc.h"
#include "layout/records/layoutcontext.h"
#include "layout/records/stlayoutcontext.h"

#include "views/framework/axis.h"

#include "config/layers/layerproperties.h"
#include "document/filelist.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <exception>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LayoutTree", text);
}

// The file of the items that hold the link's two cursors: empty, and the
// link skipped, when either is missing or the two differ.
QString linkFileKey(const LayoutCursorLink &link, const HLayoutDoc &document)
{
    QString first;
    QString second;
    bool foundFirst = false;
    bool foundSecond = false;
    // The scan never stops early, so if several items hold a cursor of the same id, the last one
    // decides the file.
    for (const LayoutDocItem &item : document.items) {
        for (const LayoutDocLayer &cursor : item.cursors) {
            if (cursor.id == link.ownerLayerId) {
                first = item.fileKey;
                foundFirst = true;
            }
            // Tested separately from the owner, not as an else: a link between two points of one
            // cursor has the same id on both sides and must set both flags.
            if (cursor.id == link.referencedLayerId) {
                second = item.fileKey;
                foundSecond = true;
            }
        }
    }
    // The flags keep a cursor that was not found from being taken for a mismatch: that case is
    // skipped silently, while cursors found in files "a" and "b" are logged below.
    if (!foundFirst || !foundSecond)
        return QString();
    if (first != second) {
        logError(tr("configs are not the same when trying to link cursors?"));
        return QString();
    }
    return first;
}

// Gives a reference and throws instead of returning null, so makeLink can use both results
// unchecked.
CursorMeasurements &cursorPoint(hmi::param::Param *cursors, int cursorId, int index, const QString &fileKey)
{
    LayerProperties *cursor = LayerProperties::childById(cursors, cursorId);
    if (!cursor) {
        throw HException(tr("The file %1 has no cursor %2.").arg(fileKey).arg(cursorId), HException::MissingObject);
    }
    CursorMeasurements *point = cursor->point(index);
    if (!point) {
        throw HException(tr("The cursor %1 of the file %2 has no point %3.").arg(cursorId).arg(fileKey).arg(index),
                         HException::MissingObject);
    }
    return *point;
}

void makeLink(const LayoutCursorLink &link, const QString &fileKey)
{
    FileList *files = fileList();
    FileNode *file = files ? files->typedChild(fileKey) : nullptr;
    // A key without a node and a node without a live data source are treated alike: both count as
    // not open.
    if (!file || !file->liveDataSource())
        throw HException(tr("The file %1 is not open.").arg(fileKey), HException::MissingObject);
    hmi::param::Param *cursors = file->liveDataSource()->cursors();
    // The first cursor's point is the one that refers to the other: it
    // follows.
    CursorMeasurements &follower = cursorPoint(cursors, link.ownerLayerId, link.ownerIndex, fileKey);
    // Both points are looked up before anything is copied, so a link with one bad end changes
    // nothing.
    CursorMeasurements &leader = cursorPoint(cursors, link.referencedLayerId, link.referencedIndex, fileKey);
    Axis(TenWayChoice(link.code)).copyValue(leader, follower);
}

} // namespace

void logLoadMismatch()
{
    logError(tr("Major problem loading the HLayoutDoc to the LayoutTree, UUIDs don't match!"));
}

void linkLayoutCursors(const LayoutContext &context, const HLayoutDoc &document, const StLayoutContext &request)
{
    if (context.cursorLinks.isEmpty())
        return;
    hmi::param::ParamLocker locker;
    for (const LayoutCursorLink &link : context.cursorLinks) {
        // A file named by the request wins without a look at the document's items; whether it has
        // the cursors shows only in cursorPoint.
        const QString fileKey = request.fileId.isEmpty() ? linkFileKey(link, document) : request.fileId;
        if (fileKey.isEmpty())
            continue;
        // The axis kind and the point indexes come from the file: whatever
        // a link throws, the next one is made.
        try {
            makeLink(link, fileKey);
        } catch (const HException &error) {
            logError(tr("Error creating links between cursors: ") + error.message());
        } catch (const std::exception &error) {
            logError(tr("Error creating links between cursors: ") + QString::fromLocal8Bit(error.what()));
        }
    }
}
