/*
 * Builds the encoders section, decides from its set-up which members apply, and turns a pair of
 * axis positions into a grid index. The constructor creates the members and then links them, by
 * watching, by dependencies for the total count and by inputs for the area frame. The set-up value
 * drives isEnabled, which is why readXml loads it ahead of everything else. Questions about a
 * point are put to the two axes and their answers combined here.
 */
#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"

#include "support/versioncheck.h"

#include <QDomElement>

using hmi::param::Param;
using hmi::param::ParamLocker;

#define QUILLON_ENCODERS_MEMBER_DEFINITION(Name, Parent, members)                                                      \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(EncodersConfig, Name, Parent, members)
// The header expands the same rows into declarations, so a new row is declared and defined
// together. Its pointer, accessor and construction are still written by hand.
QUILLON_ENCODERS_ENTRIES(QUILLON_ENCODERS_MEMBER_DEFINITION)
#undef QUILLON_ENCODERS_MEMBER_DEFINITION

EncodersConfig::EncodersConfig(Param *parent, const QString &name)
    : Param(parent, name)
{
    ParamLocker locker;
    m_name = new Name(this, QStringLiteral("name"));
    // Built ahead of the members that watch it, since each watch call needs the finished object.
    m_setup = new Setup(this, QStringLiteral("setup"));
    m_name->watch(m_setup);
    m_scanAxis = new EncoderAxisConfig(this, QStringLiteral("scanAxis"), ScanAxisIdentity);
    m_indexAxis = new EncoderAxisConfig(this, QStringLiteral("indexAxis"), IndexAxisIdentity);
    // Both axes must exist by now, as their type members are reached through them.
    m_indexAxis->type()->watch(m_scanAxis->type());
    m_positionCount = new PositionCount(this, QStringLiteral("posCount"));
    m_positionCount->addDependency(m_scanAxis->positionCount());
    m_positionCount->addDependency(m_indexAxis->positionCount());
    m_positionCount->watch(m_setup);
    m_circumferentialReset = new CircumferentialReset(this, QStringLiteral("circumferentialReset"), false);
    m_circumferentialReset->watch(m_setup);
    m_circumferentialReset->watch(m_indexAxis->type());
    m_centerLinePosition =
        new EncodingAreaCenterLinePosition(this, QStringLiteral("encodingAreaCenterLinePosition"), 0.0);
    m_centerLinePosition->watch(m_setup);
    m_centerLineOffset = new EncodingAreaCenterLineOffset(this, QStringLiteral("encodingAreaCenterLineOffset"), 0.0);
    m_centerLineOffset->watch(m_setup);
    m_rotation = new EncodingAreaRotation(this, QStringLiteral("encodingAreaRotation"), 0.0);
    m_rotation->watch(m_setup);
    // The part geometry may be absent, in which case the rotation watches the set-up alone.
    if (Param *geometry = m_rotation->partGeometry())
        m_rotation->watch(geometry);
    m_timedRecording = new TimedRecording(this, QStringLiteral("timedRecording"), false);
    m_timedRecording->watch(m_setup);
    m_recordingDuration =
        new RecordingDuration(this, QStringLiteral("recordingDuration"), encoders::kRecordingDuration);
    m_recordingDuration->watch(m_timedRecording);
    m_placementFrame = new PlacementFrame(this, QStringLiteral("encoderOrigin"));
    m_areaFrame = new AreaFrame(this, QStringLiteral("encodingAreaFrame"));
    // The frame takes the three placement members as inputs, so it is built after them.
    m_areaFrame->addInput(m_centerLinePosition);
    m_areaFrame->addInput(m_centerLineOffset);
    m_areaFrame->addInput(m_rotation);
}

EncodersConfig::~EncodersConfig() = default;

bool EncodersConfig::isEnabled(const Param *askingChild) const
{
    ParamLocker locker;
    if (!Param::isEnabled(askingChild))
        return false;
    // A null child asks about the section itself. The set-up stays enabled in every set-up;
    // otherwise choosing no encoder would disable the member needed to choose another.
    if (!askingChild || askingChild == m_setup)
        return true;
    const int setup = setupValue();
    if (askingChild == m_timedRecording)
        return setup == NoEncoderSetup;
    if (askingChild == m_recordingDuration)
        return setup == NoEncoderSetup && m_timedRecording->value();
    // Everything else, the name and both axes included, applies only with an encoder.
    return setup != NoEncoderSetup;
}

void EncodersConfig::readXml(const QDomElement &element)
{
    ParamLocker locker;
    // Without a stored set-up the current one stays and governs how the remaining members are
    // read.
    const QDomElement setup = element.firstChildElement(m_setup->objectName());
    if (!setup.isNull()) {
        // Refused as the children's reader refuses it, before anything is read.
        checkVersion(m_setup->path(), hmi::param::readXmlVersion(setup), m_setup->version(), 0);
        m_setup->readXml(setup);
    }
    // The whole element is handed on, set-up included; the read above only ensures that the set-up
    // is in force first.
    readChildrenXml(element);
}

int EncodersConfig::setupValue() const
{
    ParamLocker locker;
    // Until the constructor has made the set-up, the section answers as if no encoder were chosen.
    return m_setup ? int(m_setup->value()) : NoEncoderSetup;
}

bool EncodersConfig::isEncoded() const
{
    return setupValue() != NoEncoderSetup;
}

bool EncodersConfig::isTwoAxisSetup() const
{
    return setupValue() == TwoAxisEncoderSetup;
}

int EncodersConfig::encodedAxisCount() const
{
    switch (setupValue()) {
    case OneAxisEncoderSetup:
    case OmegaScanEncoderSetup:
        return 1;
    case TwoAxisEncoderSetup:
        return 2;
    // No encoder and any value not listed above both count as no encoded axis.
    default:
        return 0;
    }
}

EncoderAxisConfig &EncodersConfig::axis(bool index)
{
    return index ? *m_indexAxis : *m_scanAxis;
}

const EncoderAxisConfig &EncodersConfig::axisConst(bool index) const
{
    return index ? *m_indexAxis : *m_scanAxis;
}

bool EncodersConfig::containsPoint(double scanPosition, double indexPosition) const
{
    ParamLocker locker;
    return m_scanAxis->contains(scanPosition) && m_indexAxis->contains(indexPosition);
}

qint64 EncodersConfig::gridIndexOf(double scanPosition, double indexPosition) const
{
    ParamLocker locker;
    // Step indexes stay within an int and counts within an unsigned, so the
    // sum stays within 64 bits.
    const qint64 scanCount = qint64(m_scanAxis->positionCount()->value());
    // Each factor is widened before the multiplication, so the product is formed in 64 bits. With
    // 21 scan positions, scan step 4 and index step 2 give 4 + 2 * 21 = 46. Scan step 21 at index
    // step 0 gives 21, the same as scan step 0 at index step 1, so the number alone does not show
    // that a point is on the grid; containsPoint answers that.
    return qint64(m_scanAxis->stepIndexAt(scanPosition)) + qint64(m_indexAxis->stepIndexAt(indexPosition)) * scanCount;
}

int EncodersConfig::positionCountValue() const
{
    ParamLocker locker;
    return int(m_positionCount->value());
}
