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

#include <QCoreApplication>
#include <QtMath>

#include <cmath>

PlainScanConfig::PlainScanConfig(KindTaggedNode *element)
    : ScanConfig(element)
{
}

bool PlainScanConfig::fillScanRecord(ScanRecord &record)
{
    return fillProbeGeometry(record);
}

Point3D PlainScanConfig::wedgeReferencePoint(ProbeConfig *probe)
{
    if (!probe->hasWedge())
        return hmi::param::CoordinateFrame::mapPoint(probe->wedgePosition()->frameChain(), zeroPoint3D);
    WedgeParams *wedge = probe->wedge();
    const Point3D inWedge = hmi::param::CoordinateFrame::mapPoint(wedge->frameChain(), wedge->exitPoint()->point());
    return hmi::param::CoordinateFrame::mapPoint(probe->wedgePosition()->frameChain(), inWedge);
}

bool PlainScanConfig::fillProbeGeometry(ScanRecord &record)
{
    hmi::param::ParamLocker locker;
    m_fillFailure.clear();
    if (!ScanConfig::fillScanRecord(record))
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
        if (!receiver->hasWedge()) {
            // No wedge to refract from: a contact probe's beam enters along
            // the normal of its face.
            record.refractionAngleTx = 0.0;
            record.refractionAngleRx = 0.0;
            return true;
        }
        WedgeParams *wedge = receiver->wedge();
        auto *velocity = static_cast<hmi::param::Leaf *>(element()->child(QStringLiteral("soundVelocity")));
        if (!wedge->cutAngle()->isValid() || !velocity->isValid() || !wedge->lwVelocity()->isValid())
            return false;
        const double incidence = qDegreesToRadians(wedge->cutAngle()->value());
        // Snell's law from the wedge into the part.
        const double sine = velocity->variantValue().toDouble() * std::sin(incidence) / wedge->lwVelocity()->value();
        if (!(std::abs(sine) <= 1.0)) {
            m_fillFailure = QCoreApplication::translate("PlainScanConfig",
                                                        "The wedge %1 of the probe %2 is cut at %3 degrees, beyond "
                                                        "the critical angle: its sound does not enter the part.")
                                .arg(wedge->path(), receiver->objectName())
                                .arg(wedge->cutAngle()->value());
            return false;
        }
        record.refractionAngleTx = std::asin(sine);
        record.refractionAngleRx = record.refractionAngleTx;
        return true;
    } catch (const HException &) {
        return false;
    }
}
