#include "document/checks/fileextrasection.h"

#include "document/checks/acquisitionfrequencycheck.h"
#include "document/checks/dataratecheck.h"
#include "document/checks/elementwindowcheck.h"
#include "document/checks/encodingspeedcheck.h"
#include "document/checks/fmcscancheck.h"
#include "document/checks/partvelocitycheck.h"
#include "document/checks/probeelementrangecheck.h"
#include "document/checks/pulservoltagecheck.h"
#include "document/checks/scancomputedboundcheck.h"
#include "document/checks/scangeometrycheck.h"
#include "document/checks/scanrangecheck.h"
#include "document/checks/secondaryprofilecheck.h"

#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

const QString &FileExtraSection::key()
{
    static const QString name = QStringLiteral("configurationChecks");
    return name;
}

FileExtraSection::FileExtraSection(hmi::param::Param *parent, const QString &name)
    : ConfigCheckGroup(parent, name)
{
    hmi::param::ParamLocker locker;
    m_probeElementRange = new ProbeElementRangeCheck(this, QStringLiteral("probeElementRangeCheck"));
    m_partVelocity = new PartVelocityCheck(this, QStringLiteral("partVelocityCheck"));
    m_acquisitionFrequency = new AcquisitionFrequencyCheck(this, QStringLiteral("acquisitionFrequencyCheck"));
    m_dataRate = new DataRateCheck(this, QStringLiteral("dataRateCheck"));
    m_pulserVoltage = new PulserVoltageCheck(this, QStringLiteral("pulserVoltageCheck"));
    m_scanComputedBound = new ScanComputedBoundCheck(this, QStringLiteral("scanComputedBoundCheck"));
    m_scanRange = new ScanRangeCheck(this, QStringLiteral("scanRangeCheck"));
    m_scanGeometry = new ScanGeometryCheck(this, QStringLiteral("scanGeometryCheck"));
    m_secondaryProfile = new SecondaryProfileCheck(this, QStringLiteral("secondaryProfileCheck"));
    m_encodingSpeed = new EncodingSpeedCheck(this, QStringLiteral("encodingSpeedCheck"));
    m_fmcScan = new FmcScanCheck(this, QStringLiteral("fmcScanCheck"));
    m_elementWindow = new ElementWindowCheck(this, QStringLiteral("elementWindowCheck"));
    // The order of the report: the pulser voltages before the data rate.
    const QList<ConfigCheck *> reportOrder{
        m_probeElementRange, m_partVelocity, m_acquisitionFrequency, m_pulserVoltage, m_dataRate, m_scanComputedBound,
        m_scanRange,         m_scanGeometry, m_secondaryProfile,     m_encodingSpeed, m_fmcScan,  m_elementWindow};
    for (ConfigCheck *check : reportOrder)
        addEntry(check);
}

FileExtraSection::~FileExtraSection()
{
    hmi::param::ParamLocker locker;
    delete m_elementWindow;
    delete m_fmcScan;
    delete m_encodingSpeed;
    delete m_secondaryProfile;
    delete m_scanGeometry;
    delete m_scanRange;
    delete m_scanComputedBound;
    delete m_pulserVoltage;
    delete m_dataRate;
    delete m_acquisitionFrequency;
    delete m_partVelocity;
    delete m_probeElementRange;
}

QList<ConfigCheck *> FileExtraSection::entriesNotSet() const
{
    QList<ConfigCheck *> failing;
    for (ConfigCheck *entry : entries()) {
        if (!entry->value())
            failing.append(entry);
    }
    return failing;
}

QStringList FileExtraSection::allMessages(ConfigCheck *check) const
{
    hmi::param::ParamLocker locker;
    QStringList messages = check->generalMessages();
    for (hmi::param::Param *probe : config()->probes()->children())
        messages += check->probeMessages(probe->objectName());
    for (hmi::param::Param *scan : config()->scans()->children())
        messages += check->scanMessages(scan->objectName());
    return messages;
}
