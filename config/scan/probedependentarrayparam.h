#pragma once

#include "config/scan/scancomputednode.h" // base class

#include "support/profilesegment.h" // the profile is held by value

#include <QStringList>

class EncodersConfig;
class ScanConfig;
class TfmConfig;

// The per-beam geometry table of a scan: its beam profile, one segment per
// beam in beam order, each beam's axis from the start of the sound path to
// its stop. A full-matrix-capture scan's profile is instead one vertical
// column per grid column of its TFM region of interest. A scan without
// beams has an empty profile, which is up to date. A full-matrix-capture
// scan's table also depends on its region of interest, the FMC window
// members, and the element grid, wedge frame and wedge position of both
// probes, followed through the probe references: it takes them at its first
// invalidation under kind 5 and drops the probe paths again at the first
// one under another kind.
class ProbeDependentArrayParam : public ScanComputedNode
{
    HMI_PARAM_TYPE(ProbeDependentArrayParam, ScanComputedNode)

public:
    // A single beam is this wide on either side; in a two-axis set-up this
    // share of the index step, so that it covers its own step.
    static constexpr double singleBeamHalfWidth = 0.5;

    ProbeDependentArrayParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~ProbeDependentArrayParam() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;
    // Fails, with the reason in the error text, for a probe without a
    // wedge or a scan whose structure does not match its kind.
    bool compute() override;
    // Valid without being computed: a scan whose profile cannot be drawn
    // yet (a probe without a wedge) is still a valid scan; its readers
    // find the table dirty.
    bool isValid(QString *message = nullptr) override;

    // The profile of the last computation; the caller brings the table up
    // to date first.
    const BeamProfile &profile() const { return m_profile; }
    // The profile brought up to date; null while it cannot be computed, the
    // table's reason then in reason.
    const BeamProfile *upToDateProfile(QString &reason);
    // The regular profile of the region of interest of the TFM settings,
    // at the height of the receiving side of the first beam; empty without
    // beams. Throws HException when the receiving probe has no wedge.
    void computeTfmProfile(TfmConfig *tfm);

    // The probe paths the table watches under kind 5, relative to a probe.
    static const QList<QStringList> &probePaths();
    bool hasProbeWatches() const { return m_probeWatchesRegistered; }

private:
    void refreshKindDependentWatches();
    double halfWidth() const;

    ScanConfig *m_scan;
    EncodersConfig *m_encoders = nullptr;
    BeamProfile m_profile;
    bool m_probeWatchesRegistered = false;
};
