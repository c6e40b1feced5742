#pragma once

#include "param/values/doubleleafphi.h" // base class

#include <QList>
#include <QPointer>
#include <QStringList>

class HardwareProfileRef;
class ScanConfig;

// A scan's reference gain ("gainRef"): the gain at which its reference
// reflector gave the reference echo, stored as set. Its maximum is the gain
// that the instrument the inspection settings designate allows on the
// channels of the scan's kind: the phased-array channels for an extended
// scan, the conventional ones otherwise; without a designated instrument,
// the class's own limit. It follows that instrument setting through the
// profile reference, and a limit that drops below the value brings the
// value down to it.
class ScanConfigMemberDelta : public DoubleLeafPhi
{
    HMI_PARAM_TYPE(ScanConfigMemberDelta, DoubleLeafPhi)

public:
    static constexpr double kInitialValue = 0.0;

    // The paths below the designated instrument of its two gain limits.
    static const QList<QStringList> &phasedArrayGainPaths();
    static const QList<QStringList> &conventionalGainPaths();

    // phasedArray: the scan structure's extended flag. Outside a
    // configuration with inspection settings it follows nothing.
    ScanConfigMemberDelta(hmi::param::Param *parent, const QString &name, ScanConfig *scan, bool phasedArray);
    ~ScanConfigMemberDelta() override;

    QString elementTypeName() const override { return typeName(); }
    double maximum() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

    ScanConfig *scan() const { return m_scan; }
    bool followsPhasedArrayChannels() const { return m_phasedArray; }

private:
    ScanConfig *m_scan;
    QPointer<HardwareProfileRef> m_profile;
    bool m_phasedArray;
};
