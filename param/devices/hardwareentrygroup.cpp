#include "param/devices/hardwareentrygroup.h"

#include "param/devices/hardwarechannelcount.h"
#include "param/devices/hardwarechannelnaming.h"
#include "param/devices/hardwaredefaults.h"
#include "param/devices/hardwarenames.h"

namespace hmi {
namespace param {

// The members are built in declaration order, the two computed ones on the
// heap between the others, so that the children keep the order of the XML form.
HardwareEntryGroup::HardwareEntryGroup(Param *parent, const QString &name)
    : Param(parent, name)
    , m_apertureElements(this, QStringLiteral("apertureElements"), 1)
    , m_apertures(this, QStringLiteral("apertures"), 1)
    , m_pitchCatchMode(this, QStringLiteral("pitchCatchMode"))
    , m_maxGain(this, QStringLiteral("maxGain"), HardwareDefaults::upper)
    , m_minVoltage(this, QStringLiteral("minVoltage"), HardwareDefaults::lower)
    , m_maxVoltage(this, QStringLiteral("maxVoltage"), HardwareDefaults::upper)
    , m_voltageStep(this, QStringLiteral("voltageStep"), HardwareDefaults::voltageStep)
    , m_channelName(this, QStringLiteral("channelName"), QStringLiteral("Channel %1 of group %2"))
    , m_channelNaming(new HardwareChannelNaming(this, QStringLiteral("nameForm"), &m_channelName))
    , m_pulseWidthLimit(this, QStringLiteral("pulseWidthLimit"), HardwareDefaults::curveFactor)
    , m_curve(this, QStringLiteral("curve"))
    , m_features(this, HardwareNames::features(), 0, ParamList::NoLimit)
    , m_registerValues(this, HardwareNames::registerValues())
    , m_elementCount(
          new HardwareChannelCount(this, QStringLiteral("totalElementCount"), &m_apertureElements, &m_apertures))
    , m_maxAmplitude(this, QStringLiteral("maxAmplitude"), 0.0)
    , m_counters(this, QStringLiteral("digitizerCounts"))
    , m_module(this, HardwareNames::module())
{
}

HardwareEntryGroup::~HardwareEntryGroup()
{
    // The computed members watch embedded ones, which go first.
    delete m_elementCount;
    delete m_channelNaming;
}

} // namespace param
} // namespace hmi
