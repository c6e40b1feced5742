#pragma once

#include "compute/laws/beamsetparams.h" // held by value
#include "compute/laws/focallaw.h"      // FocalLaws
#include "compute/laws/focallawstatus.h"
#include "compute/laws/placedprobe.h" // the sides are held by value

#include <QVector>

#include <memory>

class LawGeneratorDriver;
class LawGeometry;

// One computation of a scan's law table from its beam-set parameters and
// its one or two placed probes. The constructor checks the set-up, refuses
// a law table that cannot be held or would take too long to compute, and
// sizes the table; it throws the FocalLawStatus of the first check that
// fails, before anything is resized.
// run() then marks the active elements of every law, places the sides'
// reference points, lets the law generator place every beam and completes
// the element paths through the wedge or from the elements themselves. The
// calculator borrows the law table and lives for one computation.
class FocalLawCalculator
{
public:
    // The most laws a scan holds: the beam limit of the full-matrix scans,
    // which is also that of a pair scan on two ranges of 128 elements.
    static constexpr qint64 kLawLimit = 16384;
    // The most element paths a computation finds, counting a wedge's on a
    // curved contact kCurvedPathWeight times: those of the largest scan on
    // a flat part that the element limits allow, a law for each of a large
    // array's 1 024 elements receiving on all of them. A sweep of
    // kLawLimit laws over 32 elements, and one of 1 024 laws on a curved
    // contact, stay within it.
    static constexpr qint64 kPathLimit = 1024 * (1024 + 1);
    // A wedge on a curved contact finds each entry by a grid search, some
    // ten times the work of the flat solve.
    static constexpr qint64 kCurvedPathWeight = 16;
    // The most bytes that the law table and its beam records take, whatever
    // memory the system has: the largest tables of the element and beam
    // limits fit (a pair scan over two ranges of 128 elements, and the
    // default beam limit's laws over a large array's 1 024 elements on
    // both sides), and one that would take gigabytes is refused at once.
    static constexpr quint64 kTableByteLimit = quint64(1) << 30;

    // One side when both placements are the same object.
    FocalLawCalculator(const BeamSetParams &params, const ProbePlacement &transmitPlacement,
                       const ProbePlacement &receivePlacement, FocalLaws &laws, bool allowKind1Probes);
    ~FocalLawCalculator();
    FocalLawCalculator(const FocalLawCalculator &) = delete;
    FocalLawCalculator &operator=(const FocalLawCalculator &) = delete;

    // Throws the integer FocalLawStatus::NoEntryPoint when a law side has
    // no active element.
    FocalLawStatus run();

private:
    // Exact for every integer count; the sweep's may be an infinity or not
    // a number, which the constructor refuses.
    double lawCount() const;
    // The checks in their order; the first that fails gives the status.
    FocalLawStatus validate(bool allowKind1Probes) const;
    FocalLawStatus validateSweepSign() const;
    FocalLawStatus validateRanges() const;
    FocalLawStatus validateContacts() const;
    FocalLawStatus validateElementLimits() const;
    FocalLawStatus validateSide(int side, bool allowKind1Probes) const;
    // The element paths of count laws, weighted for the sides' contacts;
    // an upper bound, whatever the masks clear.
    qint64 elementPaths(qint64 count) const;
    // Code 0, or status 25 saying why the table is not made.
    FocalLawStatus refuseLawTable(double count) const;
    void prepareLaws(int count);
    void applyActiveMasks(const BeamSetParams::ElementMask &transmitMask,
                          const BeamSetParams::ElementMask &receiveMask);
    void placeReferencePoints();

    BeamSetParams m_params;
    qint32 m_transmitElementCount = 0;
    qint32 m_receiveElementCount = 0;
    int m_sideCount = 2;
    double m_transmitWedgeVelocity = 0.0;
    double m_receiveWedgeVelocity = 0.0;
    double m_partVelocity = 0.0;
    // The transmit side first, the receive side second.
    QVector<PlacedProbe> m_sides;
    FocalLaws &m_laws;
    std::unique_ptr<LawGeneratorDriver> m_driver;
    // Made anew at every run.
    std::unique_ptr<LawGeometry> m_geometry;
};
