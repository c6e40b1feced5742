/*
 * Turns the laws of an ESBT set into focal laws on a placed probe pair, and those into beam
 * records. For each law the element lists are built first, since the reference points are averaged
 * from their active elements; the entry point and the refracted angle follow. Failures of
 * placement or of a law's elements are rethrown as HException with translated text.
 */
#include "compute/laws/esbtfocallaws.h"

#include "compute/laws/focallawrecords.h"
#include "compute/laws/focallawstatus.h"
#include "compute/laws/placedprobepair.h"
#include "compute/laws/probedescription.h"

#include "config/scan/esbtlawset.h"
#include "config/scan/sequencelaw.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QtMath>

namespace {

QString esbtLawsText(const char *text)
{
    return QCoreApplication::translate("EsbtFocalLaws", text);
}

// One side's element list: an inactive element per element of the probe,
// the law's used ones at their element's position.
QVector<LawElement> esbtLawElements(const EsbtLaw &law, int lawNumber, bool transmit, const ProbePlacement &placement)
{
    // The list is as long as the probe, so an element's index in it is also its index in the
    // placement.
    const int count = placement.elements().size();
    QVector<LawElement> elements(count);
    for (const EsbtElement &element : law.elements) {
        // One entry of the law can serve both sides, each with its own flag and index, so the same
        // list is walked once per side.
        if (!(transmit ? element.transmitUsed : element.receiveUsed))
            continue;
        const int index = transmit ? element.transmitIndex : element.receiveIndex;
        // Both the list and the placement are indexed below, so the bounds are checked first.
        // Indices count from 0 while the message counts from 1: index 64 on a probe of 64 is
        // reported as element 65.
        if (index < 0 || index >= count)
            throw HException((transmit ? esbtLawsText("Law %1 fires element %2, beyond the %3 elements of its probe.")
                                       : esbtLawsText("Law %1 receives on element %2, beyond the %3 elements of "
                                                      "its probe."))
                                 .arg(lawNumber)
                                 .arg(index + 1)
                                 .arg(count),
                             HException::MissingObject);
        // An element named twice in a law is simply written again with the same values.
        LawElement &used = elements[index];
        used.position = placement.element(index).centre;
        used.active = 1;
    }
    return elements;
}

} // namespace

FocalLaws esbtFocalLaws(const EsbtLawSet &laws, const PlacedProbePair &pair)
{
    const ProbePlacement &transmitPlacement = pair.transmit.placement;
    const ProbePlacement &receivePlacement = pair.receive.placement;
    // The entry offsets count from the far end of the receiving probe's
    // contact, at the height of its elements' middle.
    const auto &wedge = receivePlacement.workspace.wedgePoints;
    // Measured along x between the first two wedge points. With wedge points at -50 and 0 the
    // length is 50, and a law offset of -30 enters at x = 20.
    const double contactLength = wedge[1].x() - wedge[0].x();
    const double entryY = receivePlacement.workspace.centroid.y();
    FocalLaws focalLaws;
    focalLaws.reserve(laws.lawCount());
    for (int i = 0; i < laws.lawCount(); ++i) {
        const EsbtLaw &law = laws.law(i);
        FocalLaw focal;
        focal.transmit.elements = esbtLawElements(law, i + 1, true, transmitPlacement);
        focal.receive.elements = esbtLawElements(law, i + 1, false, receivePlacement);
        const Point3D entry(laws.lawOffset(i) + contactLength, entryY, 0.0);
        // activeElementsCentre() reports a side without active elements by throwing a qint32,
        // which carries no law number; it is caught inside the loop, where the number is known.
        try {
            focal.transmit.referencePoint = activeElementsCentre(transmitPlacement, focal.transmit.elements);
            focal.receive.referencePoint = activeElementsCentre(receivePlacement, focal.receive.elements);
        } catch (qint32) {
            throw HException(esbtLawsText("Law %1 uses no element on one of its sides.").arg(i + 1),
                             HException::MissingObject);
        }
        focal.transmit.entryPoint = entry;
        focal.receive.entryPoint = entry;
        // The angle is kept in degrees and in radians, and both must agree. Only the receiving
        // side gets it.
        focal.receive.refractedAngleDeg = law.angleDeg;
        focal.receive.refractedAngle = qDegreesToRadians(law.angleDeg);
        focalLaws.append(focal);
    }
    return focalLaws;
}

BeamRecords makeEsbtBeamRecords(const EsbtLawSet &laws, const LawComputationContext &context)
{
    PlacedProbePair pair;
    try {
        // Placing the probes is the only step inside this try: a FocalLawStatus becomes one
        // message about the probes.
        pair = makePlacedProbePair(probeDescriptionOf(context.transmitter()), probeDescriptionOf(context.receiver()),
                                   context.velocity(), context.probesDiffer());
    } catch (const FocalLawStatus &) {
        throw HException(esbtLawsText("The probes of the scan cannot take the laws of its ESBT file: a probe's "
                                      "element count is 0 or not that of its grid, or its wedge is flat with "
                                      "unequal heights."),
                         HException::MissingElement);
    }
    // Outside the try, so the exceptions that name a law reach the caller unchanged.
    return beamRecordsOf(esbtFocalLaws(laws, pair));
}
