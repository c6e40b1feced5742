#pragma once

#include "config/scantypes/plainscanconfig.h" // base class
#include "config/scantypes/tofdmembers.h"     // the member classes

#include <memory>

class GeometryTransformRecord;

// The parameter structure of the time-of-flight diffraction scans, with a
// transmitting and a receiving probe: the plain scan structure with the
// times of the scan's range, the probes' centre spacing and the arrival
// times of the lateral wave and the back-wall echo, the lateral wave's
// position and tolerance for the straightening of the data on it, and the
// removal of the lateral wave from recorded data, with the depth at which
// the two beams meet and the point midway between the probes. Times are in microseconds
// of the round trip in the part.
class TofdScanConfig : public PlainScanConfig
{
public:
    // The position of the lateral wave keeps this margin to the scan's
    // start and twice it to the scan's stop.
    static constexpr double lateralWaveMargin = 0.1;
    static constexpr double initialTolerance = 0.5;
    static constexpr double initialRemovalThreshold = 20.0;
    static constexpr double percent = 100.0;
    static constexpr double midpointShare = 0.5;
    // The wedges' refracted angles compared, in degrees.
    static constexpr double angleTolerance = 1e-6;

    using RemovalSwitch = TofdRemovalSetting<FlagLeaf>;
    using RemovalThreshold = TofdRemovalSetting<PercentLeaf>;

    explicit TofdScanConfig(KindTaggedNode *element);
    ~TofdScanConfig() override;

    // The transmitting probe must be of the first probe kind the plain scans
    // take and not of probe kind 4, and both wedges must refract alike; a
    // message that is not the null text is replaced by the reason. Probes
    // that cannot be found or have no wedge are left to the references.
    bool checkProbes(QString *message);

    // The plain probe geometry, then each probe's distance from the point
    // between the probes: the lateral offset of its wedge's exit point and
    // half the probes' centre spacing. False while the plain geometry fails,
    // the spacing is invalid or the receiving wedge's exit point is.
    bool fillProbeGeometry(ScanRecord &record) override;

    TofdValue *startTime() const { return m_startTime; }
    TofdValue *stopTime() const { return m_stopTime; }
    TofdValue *rangeTime() const { return m_rangeTime; }
    TofdBoundedRequest *lateralWavePosition() const { return m_lateralWavePosition; }
    TofdLengthValue *probeCenterSpacing() const { return m_probeCenterSpacing; }
    // The depth at which the two beams meet, and its share of the part's
    // thickness in percent.
    TofdLengthValue *beamIntersectionDepth() const { return m_meetingDepth; }
    TofdValue *beamIntersectionDepthPct() const { return m_depthShare; }
    TofdMidpoint *probesMidpoint() const { return m_midpoint; }
    TofdValue *lateralWaveTime() const { return m_lateralWaveTime; }
    TofdValue *backwallTime() const { return m_backwallTime; }
    FlagLeaf *activateStraightening() const { return m_straightening; }
    TofdBoundedRequest *lateralWaveTolerance() const { return m_tolerance; }
    TofdPeakPolarity *peakPolarity() const { return m_polarity; }
    TofdGatedFlag *straighteningIndicators() const { return m_straighteningIndicators; }
    RemovalSwitch *removalActive() const { return m_removal; }
    TofdRemovalIndicators *removalIndicators() const { return m_removalIndicators; }
    RemovalThreshold *removalThreshold() const { return m_threshold; }
    TofdRemovalZone *removalZoneStart() const { return m_zoneStart; }
    TofdRemovalZone *removalZoneRange() const { return m_zoneRange; }

    // The map between a depth below the point midway between the probes and
    // the place of its diffraction echo along the samples, as a share of the
    // range time: 0 at the first sample, 1 at the end of the samples. Depth 0
    // shows at the lateral wave's position; a deeper echo arrives later by
    // the time its two legs, each sqrt(depth^2 + (spacing / 2)^2) long, take
    // beyond the lateral wave's path; on a curved part depths count from the
    // sagitta of the chord the probes span. Depths in millimetres, or with
    // convertLength in the unit system's length. Throws HException while the
    // range time or the sound velocity is not a positive number: no depth
    // has a place then.
    std::unique_ptr<GeometryTransformRecord> depthMapping(int convertLength = 0) const;
    // The members the depth mapping reads; they change when it does.
    QList<hmi::param::Param *> depthMappingInputs() const;

    // The probe paths the centre spacing watches through both references:
    // the wedge list, the wedge's shape and the wedge's position.
    static const QList<QStringList> &spacingPaths();

private:
    // Twice the distance over the scan's sound velocity; false while the
    // velocity is not a positive number.
    bool roundTripTime(const char *distanceKey, double *time) const;
    bool oneWayTime(double distance, double *time) const;
    bool computeSpacing(double *spacing) const;
    bool computeBackwallTime(double *time) const;
    bool computeMeetingDepth(double *depth) const;
    bool computeDepthShare(double *share) const;
    bool computeMidpoint(Point3D *point) const;
    bool boundPosition(long long request, long long *value) const;
    bool boundTolerance(long long request, long long *value) const;

    TofdValue *m_startTime;
    TofdValue *m_stopTime;
    TofdValue *m_rangeTime;
    TofdBoundedRequest *m_lateralWavePosition;
    TofdLengthValue *m_probeCenterSpacing;
    TofdLengthValue *m_meetingDepth;
    TofdValue *m_depthShare;
    TofdMidpoint *m_midpoint;
    TofdValue *m_lateralWaveTime;
    TofdValue *m_backwallTime;
    FlagLeaf *m_straightening;
    TofdBoundedRequest *m_tolerance;
    TofdPeakPolarity *m_polarity;
    TofdGatedFlag *m_straighteningIndicators;
    RemovalSwitch *m_removal;
    TofdRemovalIndicators *m_removalIndicators;
    RemovalThreshold *m_threshold;
    TofdRemovalZone *m_zoneStart;
    TofdRemovalZone *m_zoneRange;
};
