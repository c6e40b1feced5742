#pragma once

#include "config/tfm/tfmelementset.h" // held by value

#include "config/tfm/reportingcomputedparam.h" // base class

#include <QPointer>

class ScanConfig;

namespace hmi {
namespace param {
class Leaf;
class ParamRef;
} // namespace param
} // namespace hmi

// The elements a full-matrix-capture scan reconstructs its TFM images from:
// one record per element of the scan's transmit range, taken from where the
// receiving probe's elements lie (in the plane of the array, z into the
// part: a probe on a wedge sees its elements above the wedge's face), the
// receiving probe's element states, and the reception aperture as the
// largest distance of two elements of a pair. Recomputed when the scan's
// kind, probes, element ranges or aperture choice, or the probes' element
// geometry, frequency, states or wedge change.
class FmcAcquisitionGroup : public ReportingComputedParam
{
public:
    // The share of the elements that aperture codes 1 to 4 pair with, and
    // that of every larger code.
    static constexpr double apertureFractions[4] = {0.25, 0.5, 0.75, 0.875};
    static constexpr double widestApertureFraction = 1.0;

    // aperture: the owner's reception aperture member.
    FmcAcquisitionGroup(hmi::param::Param *parent, const QString &name, ScanConfig *owner, hmi::param::Leaf *aperture);
    ~FmcAcquisitionGroup() override;

    // The probe paths watched on both probe references: the wedge's members
    // and the wedge list, and the element geometry and acoustic members.
    static const QList<QStringList> &wedgePaths();
    static const QList<QStringList> &elementPaths();

    // A receiving probe that does not hold the transmit range, an empty
    // range or an aperture the elements cannot give fail, leaving the
    // previous set.
    bool compute() override;

    // Brought up to date first.
    TfmElementSet elementSet();
    const QVector<TfmElement> &elements() const { return m_set.elements(); }
    const TfmElementSet::ActiveSet &activeElements() const { return m_set.active(); }
    int aperture() const { return m_set.maximumPairDistance(); }

private:
    ScanConfig *m_owner;
    hmi::param::Leaf *m_aperture;
    QPointer<hmi::param::ParamRef> m_transmitter;
    QPointer<hmi::param::ParamRef> m_receiver;
    TfmElementSet m_set;
};
