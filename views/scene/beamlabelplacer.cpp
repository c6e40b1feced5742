/*
 * Computes the texts and scene positions of the ruler's labels from plain values, without touching
 * the parameter tree. The caller fills the public fields and then calls places, which turns the
 * radius into a share t of the first beam's length and chooses by scan kind between numbering
 * beams and stepping through angles. Both ways end in placeOn, which applies the same t to the
 * beam in question.
 */
#include "views/scene/beamlabelplacer.h"

#include "param/enums/scankind.h"
#include "support/logging.h"

#include <cmath>

namespace beamlabelplacerdetail {

// Values tried at most along a beam scan's range.
constexpr int kMaxSteps = 100000;

} // namespace beamlabelplacerdetail

const QString &BeamLabelPlacer::valueSuffix()
{
    static const QString suffix = QStringLiteral("\u00B0");
    return suffix;
}

QVector<BeamLabelPlace> BeamLabelPlacer::places() const
{
    using namespace beamlabelplacerdetail;
    // Exactly 0 switches the labels off.
    if (rulerRadius == 0.0 || profile.isEmpty())
        return {};
    const ProfileSegment &first = profile.first();
    const double length = (first.farPoint - first.nearPoint).norm();
    if (!std::isfinite(rulerRadius) || !std::isfinite(length) || length == 0.0) {
        logWarning(QStringLiteral("Circular ruler: the first beam has no length or the ruler radius %1 is not a "
                                  "number, no beam labels are written")
                       .arg(rulerRadius));
        return {};
    }
    // With a first beam of length 50 and a radius of 60, t is 60 / 50 = 1.2: the label lies a
    // fifth of the beam's length beyond the far point. The zero length that would spoil the
    // division has been turned away above.
    const double t = radiusFactor * rulerRadius / length + offset;
    switch (scanKind) {
    // Numbered beams, counted by the profile for a TFM scan.
    case SecondaryTfmScanKind:
    case TfmScanKind:
    case ScanTypeOmegaKind:
        return numberedPlaces(t);
    // Angles.
    case BeamScanKind:
        return valuePlaces(t);
    default:
        return {};
    }
}

// A t above 1 extends the beam's line past its far point. The beam must be a valid index of the
// profile, which the callers check.
QPointF BeamLabelPlacer::placeOn(int beam, double t) const
{
    const ProfileSegment &segment = profile.at(beam);
    const Point3D at = segment.nearPoint + (segment.farPoint - segment.nearPoint) * t;
    // The scene's y is the depth.
    return QPointF(at.x(), at.z());
}

QVector<BeamLabelPlace> BeamLabelPlacer::numberedPlaces(double t) const
{
    const int beams = scanKind == TfmScanKind ? profile.size() : groupCount;
    QVector<BeamLabelPlace> places;
    // Too few beams to reach the first multiple of the pitch: the last one gets a place with an
    // empty text instead.
    if (beams <= fewBeams) {
        if (beams >= 1 && beams <= profile.size())
            places.append({QString(), placeOn(beams - 1, t)});
        return places;
    }
    // Starts at index 4, which is beam number 5; 12 beams get the labels 5 and 10. The second
    // limit matters when groupCount is larger than the profile.
    for (int beam = labelPitch - 1; beam < beams && beam < profile.size(); beam += labelPitch)
        places.append({QString::number(beam + 1), placeOn(beam, t)});
    return places;
}

QVector<BeamLabelPlace> BeamLabelPlacer::valuePlaces(double t) const
{
    using beamlabelplacerdetail::kMaxSteps;
    if (!beamOfValue)
        return {};
    if (!std::isfinite(firstValue) || !std::isfinite(lastValue)) {
        logWarning(QStringLiteral("Circular ruler: the scan's beam values %1 to %2 are not numbers, no beam labels "
                                  "are written")
                       .arg(firstValue)
                       .arg(lastValue));
        return {};
    }
    // trunc rounds towards zero, so a positive start can land below the range: 42 gives 40 and is
    // raised to 45. From -42 it gives -40, which is already inside.
    double value = std::trunc(firstValue / labelPitch) * labelPitch;
    if (firstValue > value)
        value += labelPitch;
    QVector<BeamLabelPlace> places;
    // The labels end at the last beam, and there are never more of them
    // than beams, however wide the range of values.
    const int lastBeam = profile.size() - 1;
    for (int step = 0; value <= lastValue && places.size() <= lastBeam && step < kMaxSteps;
         ++step, value += labelPitch) {
        const int beam = beamOfValue(value);
        if (beam > lastBeam)
            break;
        // A value without a beam is passed over but still counts as a step, so kMaxSteps ends the
        // loop even if no label is ever made.
        if (beam < 0)
            continue;
        places.append({QString::number(value) + valueSuffix(), placeOn(beam, t)});
        if (beam == lastBeam)
            break;
    }
    return places;
}
