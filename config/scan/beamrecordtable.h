#pragma once

#include "config/scan/beamrecord.h"    // the records are held by value
#include "config/scan/recordholders.h" // base class
#include "param/core/typepath.h"

#include <QStringList>

#include <utility>

class ScanConfig;

// The beam records of a scan, one per beam with its transmit-side and
// receive-side ray paths, computed lazily by the installed ray-path solver
// from the scan's record. The status tells how the last computation ended;
// readers bring the table up to date, then read the records and the status.
// A refused transaction leaves it dirty, as it does every group node.
class BeamRecordTable : public GroupNodeBeamRecords
{
    HMI_PARAM_TYPE(BeamRecordTable, GroupNodeBeamRecords)

public:
    // The status of a scan that cannot give a valid scan record.
    static constexpr int kScanRecordUnavailable = 26;
    static constexpr int kReservedRecords = 1024;
    // The probe members whose change moves the beams of every scan.
    static const QList<QStringList> &probePaths();

    BeamRecordTable(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~BeamRecordTable() override;

    QString elementTypeName() const override { return typeName(); }

    // The records and the status of the last computation; the caller
    // brings the table up to date first.
    const BeamRecords &records() const { return m_value; }
    // A number that changes whenever the records may have, and that no
    // other table ever had: what is derived from the records can be kept
    // under the table and this number.
    quint64 recordsVersion() const { return m_recordsVersion; }
    int statusCode() const { return m_statusCode; }
    // The records a part profile is drawn from, brought up to date: the
    // table's own, shared; for a scan of kind 4 that holds a record for
    // every pair of its usable transmitting elements (computedFlagB false),
    // the pairs of each element with itself, as far as the table holds them.
    BeamRecords profileRecords();
    int statusDetail() const { return m_statusDetail; }
    int statusExtra() const { return m_statusExtra; }

    // Re-evaluates the inputs that depend on the scan, then makes the
    // table dirty.
    void watchedParamChanged(hmi::param::Param *source) override;

    // Valid when both probe references are, the table can be brought up to
    // date and its status is 0; otherwise a message that is not the null
    // text is given the reason, as the other nodes' checks do.
    bool checkValid(QString *message);

    // The share of the distance between the probes that the crossing
    // triangle's half chord takes.
    static constexpr double kTandemChordShare = 0.5;
    // Ends both paths of a tandem pair's beam where they meet: the triangle
    // over the base b between the probes' reference points, whose angle to
    // the surface at each probe is the chord angle on a face of radius L
    // less that probe's refracted angle (degrees). False, leaving the beam
    // as it is, where no such triangle exists.
    static bool crossTandem(BeamRecord &beam, double b, double radius, double receiverAngle, double transmitterAngle);

protected:
    bool compute() override;
    // For a table whose records another computation gives.
    void setRecords(BeamRecords records)
    {
        m_value = std::move(records);
        m_recordsVersion = nextRecordsVersion();
    }

private:
    void applyConditionalInputs();
    // The tandem crossing of the first beam; throws HException when a probe
    // has no wedge.
    void crossFirstBeam();

    static quint64 nextRecordsVersion();

    quint64 m_recordsVersion = nextRecordsVersion();
    ScanConfig *m_scan;
    int m_statusCode = 0;
    int m_statusDetail = 0;
    int m_statusExtra = 0;
    bool m_extraPathsRegistered = false;
    bool m_receiverPathsRegistered = false;
};
