#pragma once

#include "support/profilesegment.h" // the profile is returned by value

#include <QVector>

#include <optional>

class KindTaggedNode;
class ScanConfig;

namespace hmi {
namespace param {
class BoolValueLeaf;
class Leaf;
class Param;
} // namespace param
} // namespace hmi

// What the view model reads of the scan that a layer shows: its structure,
// its sample count and beam count, its ultrasound axis, the settings the
// layer members follow and the geometry of its beams. Computed members are
// brought up to date before they are read; the caller holds the lock.
class SourceScan
{
public:
    // One beam: where it enters and where it ends (x and z in part
    // coordinates) and its angle in radians.
    struct Beam
    {
        double startX;
        double startZ;
        double endX;
        double endZ;
        double angle;
    };

    explicit SourceScan(KindTaggedNode &element);

    KindTaggedNode &element() const { return m_element; }
    ScanConfig &config() const;

    int scanKind() const;
    int beamCount() const;
    // Samples per beam.
    int sampleCount() const;
    hmi::param::Leaf *sampleCountLeaf() const;
    // The ultrasound axis: its value at sample 0 and its range over the
    // samples.
    double startValue() const;
    double rangeValue() const;
    hmi::param::Param *rangeLeaf() const;
    // The path limit of gates.
    double stopPath() const;
    hmi::param::Leaf *stopPathLeaf() const;

    // The switch that puts the readings of a point in the beam-path mode.
    hmi::param::BoolValueLeaf *flagMember() const;
    // 0 for an unrectified signal with signed samples; non-zero, only
    // non-negative amplitudes.
    hmi::param::Leaf *rectificationSetting() const;
    int rectification() const;
    // The lazily computed double that the layers mirror.
    hmi::param::Leaf *mirroredValue() const;
    // The four-valued setting that the layers show as their scan mode.
    hmi::param::Leaf *modeSetting() const;

    // The beams as the scan's beam records give them, the receiving side.
    QVector<Beam> beams() const;
    // The box over the ends of the first and the last beam in part
    // coordinates, as the beam records give them: what a box fitted to the
    // beams spans. Empty without beams.
    struct BeamBox
    {
        double lowX;
        double highX;
        double lowZ;
        double highZ;
    };
    std::optional<BeamBox> beamBox() const;
    // The angle that beams() gives the beam of the index, without making the
    // others: empty for an index outside them. hasBeams tells whether there
    // are any.
    std::optional<double> beamAngle(int index, bool *hasBeams) const;
    // The beam profile of the records: each beam's axis from where it
    // enters the part over the length of the first beam, which the samples
    // span; a single beam is singleBeamHalfWidth wide on either side. Empty
    // without beams.
    BeamProfile profile() const;
    static constexpr double singleBeamHalfWidth = 0.5;
    // The version of the beam records, brought up to date: it changes
    // whenever the records may have, and no other scan's records share it
    // (what beams() and profile() give follows from it); 0 for a scan
    // without a table of beam records.
    quint64 recordsVersion() const;
    // The profile of the scan's beam geometry table, brought up to date;
    // throws HException when the scan has no such table.
    BeamProfile geometryTableProfile() const;
    // The box over the near and far points of the first and the last
    // segment of that profile: every sample that the views lay out by it
    // lies inside. Empty for an empty profile; throws as the profile does.
    std::optional<BeamBox> geometryTableBox() const;

private:
    hmi::param::Leaf *member(const QString &key) const;

    KindTaggedNode &m_element;
    // Found by its name on the first ask: a placement asks more than once.
    mutable hmi::param::Leaf *m_sampleCountLeaf = nullptr;
};
