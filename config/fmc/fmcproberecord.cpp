/*
 * Collects a probe's wedge, array position, element faces and part profile into one record. The
 * wedge is read first, because its failure ends the fill and its radius also goes into the
 * profile.
 */
#include "config/fmc/fmcproberecord.h"

#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/probe/elementgeometrynode.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/tfm/roiboxnode.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"

#include <QMatrix4x4>
#include <QVector3D>

bool fillFmcProbeRecord(FmcProbeRecord &record, ProbeConfig *probe, const PartConfig *part)
{
    hmi::param::ParamLocker locker;
    // Starting from defaults keeps values of an earlier fill out; after a false return the record
    // is only partly filled.
    record = FmcProbeRecord();
    WedgeParams *wedge = probe->hasWedge() ? probe->wedge() : nullptr;
    if (wedge) {
        if (!wedge->fillGeometryRecord(record.wedge))
            return false;
        // The box is measured from the array's centre; the elements on the
        // wedge from the wedge's origin, where the centre lies at the
        // probe frame's origin.
        WedgeParams::ProbeFrame *frame = wedge->probeFrame();
        frame->updateIfNeeded();
        record.position.selector = 2.0 * RoiBoxNode::shiftThreshold;
        // Mapping the origin leaves just the frame's translation, of which the x part is kept.
        record.position.wedgeOffset = double(frame->matrix().map(QVector3D(0.0f, 0.0f, 0.0f)).x());
        record.elements = probe->elementGeometry()->wedgeElements();
    } else {
        record.elements = probe->elementGeometry()->probeElements();
    }
    record.elementCount = record.elements.elementCount();
    if (part) {
        record.profile.curved = isCurvedPartGeometry(*part->partGeometry());
        record.profile.p = part->radius()->value();
        record.profile.r = part->thickness()->value();
    }
    // Set even without a part; without a wedge it is the default radius of the wedge record.
    record.profile.q = record.wedge.radius;
    return true;
}
