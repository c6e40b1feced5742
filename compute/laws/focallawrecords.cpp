/*
 * Copies focal laws into the records a scan keeps and back again, field by field, with nothing
 * computed on the way. The table functions loop over the single-law ones, which pass the transmit
 * and the receive side to one fill helper per direction. The two fill helpers mirror each other: a
 * field added to one must be added to the other, or a law that goes out and comes back loses it.
 * No state is kept between calls.
 */
#include "compute/laws/focallawrecords.h"

#include <algorithm>
#include <cstring>

namespace {

// The destination must have room for three doubles.
void lawRecordsCopyPoint(const Point3D &point, double *words)
{
    std::copy(point.data(), point.data() + 3, words);
}

BeamElementEntry lawRecordsEntryOf(const LawElement &element)
{
    BeamElementEntry entry;
    // The entry's nine doubles are the position at 0 to 2, the entry point at 3 to 5 and the exit
    // point at 6 to 8; lawRecordsElementOf reads the same offsets.
    lawRecordsCopyPoint(element.position, entry.v);
    lawRecordsCopyPoint(element.entryPoint, entry.v + 3);
    lawRecordsCopyPoint(element.exitPoint, entry.v + 6);
    // The entry keeps the path length's word as it stands.
    static_assert(sizeof(entry.value) == sizeof(element.pathLength), "one word each");
    // Copying bytes instead of assigning rules out a numeric conversion, so the opposite copy in
    // lawRecordsElementOf restores the exact bits.
    std::memcpy(&entry.value, &element.pathLength, sizeof(entry.value));
    entry.used = element.active;
    return entry;
}

void lawRecordsFillHalf(const LawSide &side, BeamRecordHalf &half)
{
    half.pathKind = side.candidateKind;
    lawRecordsCopyPoint(side.focalPoint, half.endPoint);
    lawRecordsCopyPoint(side.thirdPoint, half.pointQ);
    lawRecordsCopyPoint(side.pipePoint, half.pointR);
    lawRecordsCopyPoint(side.entryPoint, half.startPoint);
    lawRecordsCopyPoint(side.pipeExitPoint, half.pointFive);
    // A value's place in this list is its index in further: incidenceAngleDeg is 0, pathLength is
    // 5. lawRecordsFillSide lists the same six in the same order, so a change here must be made
    // there too.
    const double angles[] = {side.incidenceAngleDeg, side.incidenceAngle, side.refractedAngleDeg,
                             side.refractedAngle,    side.beamAngle,      side.pathLength};
    std::copy(std::begin(angles), std::end(angles), half.further);
    half.pathValue = side.beamValue;
    lawRecordsCopyPoint(side.referencePoint, half.pointT);
    half.directionRays = side.unfocused;
    // Clearing first makes the fill replace what the half held, not add to it.
    half.elements.clear();
    half.elements.reserve(side.elements.size());
    for (const LawElement &element : side.elements)
        half.elements.append(lawRecordsEntryOf(element));
}

Point3D lawRecordsPointOf(const double *words)
{
    return Point3D(words[0], words[1], words[2]);
}

LawElement lawRecordsElementOf(const BeamElementEntry &entry)
{
    LawElement element;
    element.position = lawRecordsPointOf(entry.v);
    element.entryPoint = lawRecordsPointOf(entry.v + 3);
    element.exitPoint = lawRecordsPointOf(entry.v + 6);
    std::memcpy(&element.pathLength, &entry.value, sizeof(element.pathLength));
    element.active = entry.used;
    return element;
}

void lawRecordsFillSide(const BeamRecordHalf &half, LawSide &side)
{
    side.candidateKind = half.pathKind;
    side.focalPoint = lawRecordsPointOf(half.endPoint);
    side.thirdPoint = lawRecordsPointOf(half.pointQ);
    side.pipePoint = lawRecordsPointOf(half.pointR);
    side.entryPoint = lawRecordsPointOf(half.startPoint);
    side.pipeExitPoint = lawRecordsPointOf(half.pointFive);
    double *angles[] = {&side.incidenceAngleDeg, &side.incidenceAngle, &side.refractedAngleDeg,
                        &side.refractedAngle,    &side.beamAngle,      &side.pathLength};
    // The bound is the length of the list above and must grow with it, while lawRecordsFillHalf
    // takes its length from the list itself.
    for (int i = 0; i < 6; ++i)
        *angles[i] = half.further[i];
    side.beamValue = half.pathValue;
    side.referencePoint = lawRecordsPointOf(half.pointT);
    side.unfocused = half.directionRays;
    side.elements.clear();
    side.elements.reserve(half.elements.size());
    for (const BeamElementEntry &entry : half.elements)
        side.elements.append(lawRecordsElementOf(entry));
}

} // namespace

FocalLaw focalLawOf(const BeamRecord &record)
{
    FocalLaw law;
    lawRecordsFillSide(record.transmit, law.transmit);
    lawRecordsFillSide(record.receive, law.receive);
    return law;
}

// Order is kept, so record i becomes law i, and an empty table gives an empty one.
FocalLaws focalLawsOf(const BeamRecords &records)
{
    FocalLaws laws;
    laws.reserve(records.size());
    for (const BeamRecord &record : records)
        laws.append(focalLawOf(record));
    return laws;
}

BeamRecord beamRecordOf(const FocalLaw &law)
{
    BeamRecord record;
    lawRecordsFillHalf(law.transmit, record.transmit);
    lawRecordsFillHalf(law.receive, record.receive);
    return record;
}

BeamRecords beamRecordsOf(const FocalLaws &laws)
{
    BeamRecords records;
    records.reserve(laws.size());
    for (const FocalLaw &law : laws)
        records.append(beamRecordOf(law));
    return records;
}
