#include "config/scantypes/plainscanconfig.h"

#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanrecord.h"
#include "config/wedge/wedgeparams.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/coordinateframe.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

#include <QtMath>

#include <cmath>

PlainScanConfig::PlainScanConfig(KindTaggedNode *element)
    : ScanConfig(element)
{
}

Point3D PlainScanConfig::wedgeReferencePoint(ProbeConfig *probe)
{
    WedgeParams *wedge = probe->wedge();
    const Point3D inWedge = hmi::param::CoordinateFrame::mapPoint(wedge->frameChain(), wedge->exitPoint()->point());
    return hmi::param::CoordinateFrame::mapPoint(probe->wedgePosition()->frameChain(), inWedge);
}

bool PlainScanConfig::fillProbeGeometry(ScanRecord &record)
{
    hmi::param::ParamLocker locker;
    if (!fillScanRecord(record))
        return false;
    try {
        ProbeConfig *transmitter = probeNameTx()->target();
        ProbeConfig *receiver = probeNameRx()->target();
        if (!transmitter || !receiver)
            return false;
        double distance = unpairedProbeDistance;
        if (separateRxProbe()->value())
            distance = separationShare * (wedgeReferencePoint(receiver) - wedgeReferencePoint(transmitter)).norm();
        record.probeDistanceTx = distance;
        record.probeDistanceRx = distance;
        WedgeParams *wedge = receiver->wedge();
        auto *velocity = static_cast<hmi::param::Leaf *>(element()->child(QStringLiteral("soundVelocity")));
        if (!wedge->cutAngle()->isValid() || !velocity->isValid() || !wedge->lwVelocity()->isValid())
            return false;
        // Snell's law from the wedge into the part.
        const double sine = velocity->variantValue().toDouble()
            * std::sin(qDegreesToRadians(wedge->cutAngle()->value())) / wedge->lwVelocity()->value();
        if (!(std::abs(sine) <= 1.0))
            return false;
        record.refractionAngleTx = std::asin(sine);
        record.refractionAngleRx = record.refractionAngleTx;
        return true;
    } catch (const HException &) {
        return false;
    }
}
