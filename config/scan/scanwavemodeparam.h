#pragma once

#include "param/enums/thinenumleaves.h"    // EnumParam<TwoWayChoiceX>
#include "param/values/enumleaffamilies.h" // TwoWayChoiceX
#include "param/values/fileboundleaf.h"    // base template

#include <QList>
#include <QStringList>

class ScanConfig;

// The wave mode of a scan, the wedge's own choice of wave (0 longitudinal,
// 1 shear), whose velocity the scan takes from the part. It follows the
// first wedge of both probes (its cut angle and critical angles), so that
// its observers hear of a wedge that no longer suits the mode; a change of
// the part's velocity units marks it quietly. A shear wave needs a cut
// wedge: the mode refuses 1 while the first wedge of either probe has a
// cut angle of 0. A full-matrix-capture scan images with the propagation
// modes of its TFM settings instead, so it does not offer the choice and
// takes any value. The focusing of the scan's sub-group follows the part's
// velocity of the wave the mode holds, also after a refused store or a
// rejected transaction. A single-element scan (kind 2 or 3) is invalid while
// either wedge is cut at or beyond the critical angle of the mode's wave.
class ScanWaveModeParam : public hmi::param::FileBoundLeaf<hmi::param::EnumParam<TwoWayChoiceX>>
{
    HMI_PARAM_TYPE(ScanWaveModeParam, hmi::param::FileBoundLeaf<hmi::param::EnumParam<TwoWayChoiceX>>)

public:
    ScanWaveModeParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~ScanWaveModeParam() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    bool accept(const TwoWayChoiceX &value) const override;
    // The two waves, each named with the part's velocity of that wave as
    // it is shown; by their plain names while the scan has no part.
    hmi::param::NamedValueList allowedValues(bool filter) const override;
    // The file-bound store, then the sub-group's velocity source by the
    // value held; the source is set again when the value is the same.
    bool setValue(const TwoWayChoiceX &value) override;
    // The committed value comes back, and the source with it.
    void reject() override;
    // Makes the sub-group's part-dependent member follow the velocity of
    // the value held and not the other one; nothing while the scan has no
    // sub-group or no part.
    void followChosenVelocity();
    int preValidate(QString *message) override;
    void watchedParamChanged(hmi::param::Param *source) override;

    // The paths below each probe it watches: the wedge list, then three
    // members of the first wedge.
    static const QList<QStringList> &wedgePaths();

private:
    ScanConfig *m_scan;
    // The traits of the part's two velocities, when the file has a part.
    QList<hmi::param::Param *> m_velocityTraits;
    // The part's longitudinal and shear velocities, null without a part.
    hmi::param::Param *m_velocities[2] = {nullptr, nullptr};
};
