/*
 * Maps a ray-path status to a translated sentence in up to three steps. The outer code is looked
 * up first; a computation that threw is passed on to a second switch on the extra value, and from
 * there a thrown code goes to a third. What detail and extra mean depends on the step and the
 * code: detail may be a side, a law index, a thrown code or an amount of work. A new code
 * therefore needs its case in the right switch, or it ends in that switch's numeric fallback.
 */
#include "config/scan/raypathstatustext.h"

#include "config/scan/raypathsolver.h"
#include "config/scan/scanrecord.h"

#include <QCoreApplication>

namespace {

QString statusText(const char *text)
{
    // The source text is also the lookup key, so rewording a literal loses its translation until
    // the catalogue follows. Numbers are filled in after this call, which keeps the key constant
    // and lets a translation move the placeholders.
    return QCoreApplication::translate("RayPathStatusText", text);
}

// The sides are numbered as the computation numbers them.
QString statusSide(int side)
{
    // Any value other than 0 reads as the receiving side.
    return side == 0 ? statusText("transmitting") : statusText("receiving");
}

int statusRangeSize(int first, int last)
{
    // Both ends count: elements 0 to 15 make 16. A last element one below the first gives 0.
    return last - first + 1;
}

QString statusThrownText(int thrown)
{
    // These are the same codes as in the outer switch, but raised during the computation, and some
    // are worded differently here: SweepBeyondConcaveLimit names a sweep limit out there and a
    // badly seated probe here. No side is known at this point, so the sentences name none.
    switch (thrown) {
    case RayPathStatus::NoEntryPoint:
        return statusText("the beam of a law finds no way into the part (code %1)").arg(thrown);
    case RayPathStatus::SweepBeyondConcaveLimit:
        return statusText("the probe does not sit on the pipe (code %1)").arg(thrown);
    case RayPathStatus::FocalPointAboveEntry:
        return statusText("the focal offset puts a focal point above the point where the beam enters the part "
                          "(code %1)")
            .arg(thrown);
    case RayPathStatus::FocusingNotForScanType:
        return statusText("the scan's focusing is not one its kind of scan takes (code %1)").arg(thrown);
    case RayPathStatus::WedgeRequired:
        return statusText("this kind of scan needs a probe on a wedge (code %1)").arg(thrown);
    case RayPathStatus::ScanTypeNotSupported:
        return statusText("this kind of scan cannot be computed for a pair of probes (code %1)").arg(thrown);
    case RayPathStatus::BeyondCriticalAngle:
        return statusText("the wedge's angle lies beyond the critical angle: no beam refracts into the part "
                          "(code %1)")
            .arg(thrown);
    case RayPathStatus::PipeBeyondCriticalAngle:
        return statusText("a ray meets the pipe beyond the critical angle and is reflected (code %1)").arg(thrown);
    // Success was thrown without a telling code, so no number is shown.
    case RayPathStatus::Success:
        return statusText("the computation failed");
    default:
        return statusText("the computation stopped on code %1").arg(thrown);
    }
}

QString statusThrewText(const RayPathStatus &status)
{
    // The detail counts laws from 0 and the user from 1: detail 4 is shown as law 5. The cases in
    // which detail is not a law index leave this value unused.
    const int law = status.detail + 1;
    // The extra value says why the computation threw, and by that also how detail is to be read.
    switch (status.extra) {
    case RayPathStatus::Thrown:
        return statusThrownText(status.detail);
    case RayPathStatus::NonFiniteGeometry:
        return statusText("law %1 has a point, angle or path that is not a number").arg(law);
    case RayPathStatus::DelayOutOfRange:
        return statusText("the delays of law %1 are beyond the range of the instrument").arg(law);
    case RayPathStatus::StoredLawsMismatch:
        return statusText("the imported laws do not cover law %1 of the scan and its elements").arg(law);
    case RayPathStatus::LawCountRefused:
        return statusText("the sweep or the sampling asks for no law, or for more laws than a scan holds");
    case RayPathStatus::LawTableTooLarge:
        return statusText("the scan's laws need more memory than the system has available");
    // Here detail is the number of element paths, so it is shown as it is, without the step of one
    // that law numbers get.
    case RayPathStatus::LawWorkTooLarge:
        return statusText("the scan's laws take too long to compute (%1 element paths to find); fewer laws, or "
                          "fewer elements a law, take less")
            .arg(status.detail);
    default:
        return statusText("the computation stopped (%1, %2)").arg(status.detail).arg(status.extra);
    }
}

} // namespace

QString rayPathStatusText(const RayPathStatus &status, const ScanRecord &record)
{
    // Worked out for every status, although detail is a side only for some codes; the cases where
    // it means something else do not use this text.
    const QString side = statusSide(status.detail);
    const int transmitRange = statusRangeSize(record.firstElementTx, record.lastElementTx);
    const int receiveRange = statusRangeSize(record.firstElementRx, record.lastElementRx);
    switch (status.code) {
    case RayPathStatus::Unavailable:
        return statusText("no ray-path computation is installed");
    case RayPathStatus::Success:
        // An empty text stands for success, so a caller can tell it from every failure, all of
        // which give a sentence.
        return QString();
    case RayPathStatus::NoEntryPoint:
        return statusText("no ray of the %1 side finds its way into the part").arg(side);
    case RayPathStatus::WedgeLongerThanCylinderAlongY:
        return statusText("half the length of the %1 wedge is more than the radius of the part").arg(side);
    case RayPathStatus::WedgeWiderThanCylinderAlongX:
        return statusText("half the width of the %1 wedge is more than the radius of the part").arg(side);
    case RayPathStatus::WedgesDoNotFitCurvedSurface:
        return statusText("the two wedges do not fit side by side on the curved part");
    case RayPathStatus::ContactSurfacesDiffer:
        return statusText("the two wedges do not sit on the same contact surface or radius");
    case RayPathStatus::LinearArrayWithRows:
        return statusText("the %1 probe is a linear array with more than one row").arg(side);
    case RayPathStatus::ProjectionSweepCrossesZero:
        return statusText("a sweep focused on a vertical line may not cross or touch 0°");
    case RayPathStatus::TooManyElementsInRange:
        // Extra carries the limit, and the size shown belongs to the side at fault: with detail 0
        // and transmitting elements 0 to 127, the text reports 128 elements.
        return statusText("the %1 element range (%2 elements) holds more elements than a law can fire (at most %3)")
            .arg(side)
            .arg(status.detail == 0 ? transmitRange : receiveRange)
            .arg(status.extra);
    case RayPathStatus::ElementOutsideWedge:
        return statusText("an element of the %1 probe lies outside its wedge").arg(side);
    case RayPathStatus::ProbeKindNotAllowed:
        return statusText("the %1 probe is of a kind this linear scan does not take").arg(side);
    case RayPathStatus::SweepBeyondConcaveLimit:
        return statusText("the sweep reaches beyond the steepest angle (%1) the concave part lets the %2 probe reach")
            .arg(status.extra)
            .arg(side);
    // Detail and extra are not used: both sizes come from the record, which must be the one the
    // status was computed from.
    case RayPathStatus::RangeSizesDiffer:
        return statusText("the transmitting element range (%1 elements) and the receiving one (%2) differ in size")
            .arg(transmitRange)
            .arg(receiveRange);
    // The aperture is compared in the text with the transmitting range only.
    case RayPathStatus::ApertureLargerThanRange:
        return statusText("the aperture (%1 elements) is larger than the element range (%2)")
            .arg(record.secondaryElementCount)
            .arg(transmitRange);
    case RayPathStatus::EmptyElementRange:
        // One code covers two faults. A positive extra is the probe's element count, which the
        // range exceeds; otherwise the range itself holds no element.
        if (status.extra > 0)
            return statusText("the %1 element range reaches past the probe's %2 elements").arg(side).arg(status.extra);
        return statusText("the %1 element range is empty").arg(side);
    case RayPathStatus::WedgeHeightsInconsistent:
        return statusText("the heights of the %1 wedge do not agree with its angle").arg(side);
    case RayPathStatus::SweepSignAgainstOrientation:
        return statusText("the sweep's sign does not suit the way the probe faces");
    // The whole status goes along, since detail and extra change their meaning for this code.
    case RayPathStatus::ComputationThrew:
        return statusThrewText(status);
    case RayPathStatus::ProbeCannotBePlaced:
        return statusText("the scan's settings or its probes cannot be laid out");
    case RayPathStatus::CylindricalPartWithoutWedge:
        return statusText("a scan on a pipe needs its probe on a wedge");
    // A code without a case still shows its three raw numbers, so it can be traced.
    default:
        return statusText("the computation ended on code %1 (%2, %3)")
            .arg(status.code)
            .arg(status.detail)
            .arg(status.extra);
    }
}
