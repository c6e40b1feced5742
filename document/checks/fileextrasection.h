#pragma once

#include "document/checks/configcheckgroup.h" // base class

#include <QList>
#include <QStringList>

class AcquisitionFrequencyCheck;
class DataRateCheck;
class ElementWindowCheck;
class EncodingSpeedCheck;
class FmcScanCheck;
class PartVelocityCheck;
class ProbeElementRangeCheck;
class PulserVoltageCheck;
class ScanComputedBoundCheck;
class ScanGeometryCheck;
class ScanRangeCheck;
class SecondaryProfileCheck;

// The consistency checks of an open file's configuration, the last child of
// its file node: true while every check passes. The report and the summary
// print the messages of the checks that fail. The section belongs to the
// file node, not to its configuration, so no configuration document holds it.
class FileExtraSection : public ConfigCheckGroup
{
    HMI_PARAM_TYPE(FileExtraSection, ConfigCheckGroup)

public:
    // The section's key under the file node.
    static const QString &key();

    // The parent is the file node, whose configuration root exists.
    FileExtraSection(hmi::param::Param *parent, const QString &name);
    ~FileExtraSection() override;

    QString elementTypeName() const override { return typeName(); }

    // The entries that fail, in the order they are reported; each read under
    // the lock.
    QList<ConfigCheck *> entriesNotSet() const;
    // The check's messages about the file, then about each probe and each
    // scan, in list order.
    QStringList allMessages(ConfigCheck *check) const;

    ProbeElementRangeCheck *probeElementRangeCheck() const { return m_probeElementRange; }
    PartVelocityCheck *partVelocityCheck() const { return m_partVelocity; }
    AcquisitionFrequencyCheck *acquisitionFrequencyCheck() const { return m_acquisitionFrequency; }
    DataRateCheck *dataRateCheck() const { return m_dataRate; }
    PulserVoltageCheck *pulserVoltageCheck() const { return m_pulserVoltage; }
    ScanComputedBoundCheck *scanComputedBoundCheck() const { return m_scanComputedBound; }
    ScanRangeCheck *scanRangeCheck() const { return m_scanRange; }
    ScanGeometryCheck *scanGeometryCheck() const { return m_scanGeometry; }
    SecondaryProfileCheck *secondaryProfileCheck() const { return m_secondaryProfile; }
    EncodingSpeedCheck *encodingSpeedCheck() const { return m_encodingSpeed; }
    FmcScanCheck *fmcScanCheck() const { return m_fmcScan; }
    ElementWindowCheck *elementWindowCheck() const { return m_elementWindow; }

private:
    ProbeElementRangeCheck *m_probeElementRange;
    PartVelocityCheck *m_partVelocity;
    AcquisitionFrequencyCheck *m_acquisitionFrequency;
    DataRateCheck *m_dataRate;
    PulserVoltageCheck *m_pulserVoltage;
    ScanComputedBoundCheck *m_scanComputedBound;
    ScanRangeCheck *m_scanRange;
    ScanGeometryCheck *m_scanGeometry;
    SecondaryProfileCheck *m_secondaryProfile;
    EncodingSpeedCheck *m_encodingSpeed;
    FmcScanCheck *m_fmcScan;
    ElementWindowCheck *m_elementWindow;
};
