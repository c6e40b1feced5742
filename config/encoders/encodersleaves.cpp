/*
 * Applies the rules that tie the members of the encoders section to each other and to the
 * configuration around them. A rule starts from the member itself: sectionOf() climbs to the
 * parent section for sibling values, while the scan and part lookups climb on to the configuration
 * root. Unfit values are refused in accept() and preValidate(), and watchedParamChanged() adjusts
 * a member after another one has changed. The total count and the area's frame are worked out from
 * sibling values when they are computed.
 */
#include "config/encoders/encodersleaves.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersscanqueries.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"

#include "param/core/paramexception.h"
#include "param/enums/enumvaluename.h"

#include "support/fuzzycompare.h"

#include <QCoreApplication>
#include <QDomElement>

#include <algorithm>
#include <limits>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// Two angles closer than this are one.
constexpr double kEncodersAngleTolerance = 1e-9;

} // namespace

EncodersConfig &sectionOf(const Param &member)
{
    // The cast gives null for a member without a parent as well as for a parent of another type,
    // so both end in the exception and callers can use the reference unchecked.
    auto *section = dynamic_cast<EncodersConfig *>(member.parentParam());
    if (!section)
        throw hmi::param::ParamException(member.path() + QStringLiteral(" is not a member of the encoders section"));
    return *section;
}

EncoderSetupLeaf::~EncoderSetupLeaf() = default;

bool EncoderSetupLeaf::accept(const FourWayChoiceK &value) const
{
    if (value < NoEncoderSetup || value > OmegaScanEncoderSetup)
        return false;
    if (value != OmegaScanEncoderSetup)
        return true;
    ParamLocker locker;
    const ConfigRoot *configuration = encodersscanqueries::enclosingConfigRoot(this);
    // Without a configuration root there is no scan list to ask, and the set-up is refused.
    return configuration && encodersscanqueries::anyScanOfKindSix(*configuration);
}

void EncoderSetupLeaf::readXml(const QDomElement &element)
{
    const unsigned stored = hmi::param::readXmlVersion(element);
    if (stored >= currentVersion) {
        EnumParam::readXml(element);
        return;
    }
    // Copies of a QDomElement share one node, so a deep clone is changed and the caller's document
    // keeps its old text.
    QDomElement copy = element.cloneNode(true).toElement();
    const QString valueAttribute = QStringLiteral("value");
    // Only the old text for no encoder is replaced by today's name; any other text reaches the
    // base class as it was stored.
    if (copy.attribute(valueAttribute) == QLatin1String(encoders::kFirstVersionNoEncoderText))
        copy.setAttribute(valueAttribute, hmi::param::enumValueName<FourWayChoiceK>(NoEncoderSetup));
    EnumParam::readXml(copy);
}

TotalPositionCountLeaf::~TotalPositionCountLeaf() = default;

// Widens each count before multiplying: 100000 x 50000 positions give 5000000000, which would wrap
// in 32 bits. preValidate() needs this unclamped number to recognise a grid that is too large.
quint64 TotalPositionCountLeaf::cellCount() const
{
    ParamLocker locker;
    const EncodersConfig &section = sectionOf(*this);
    // Each count is an unsigned: the product fits 64 bits.
    return quint64(section.axisConst(false).positionCount()->value())
        * quint64(section.axisConst(true).positionCount()->value());
}

bool TotalPositionCountLeaf::recompute()
{
    // The clamp makes 5000000000 cells read as 2147483647.
    setComputedValue(unsigned(std::min(cellCount(), quint64(std::numeric_limits<int>::max()))));
    return true;
}

int TotalPositionCountLeaf::preValidate(QString *message)
{
    ParamLocker locker;
    const quint64 cells = cellCount();
    // The full product is compared, because the computed value is clamped and could never exceed
    // the limit. A grid of exactly 2147483647 cells still goes on to the base class.
    if (cells <= quint64(std::numeric_limits<int>::max()))
        return ComputedCountLeaf::preValidate(message);
    if (message) {
        const EncodersConfig &section = sectionOf(*this);
        *message = QCoreApplication::translate("EncodersConfig",
                                               "%1: the encoder grid of %2 x %3 positions has more cells than %4.")
                       .arg(path())
                       .arg(section.axisConst(false).positionCount()->value())
                       .arg(section.axisConst(true).positionCount()->value())
                       .arg(std::numeric_limits<int>::max());
    }
    return hmi::param::PreValidation::Invalid;
}

CircumferentialResetLeaf::~CircumferentialResetLeaf() = default;

bool CircumferentialResetLeaf::isEnabled(const Param *askingChild) const
{
    ParamLocker locker;
    const EncodersConfig &section = sectionOf(*this);
    return isActiveFlag() && section.setupValue() != NoEncoderSetup
        && section.axisConst(true).typeValue() != encoderaxis::kTypeWithoutResolution
        && BoolValueLeaf::isEnabled(askingChild);
}

void CircumferentialResetLeaf::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    const EncodersConfig &section = sectionOf(*this);
    const bool noEncoder = source == section.setup() && section.setupValue() == NoEncoderSetup;
    const bool uncountedIndex = section.indexAxis() && source == section.indexAxis()->type()
        && section.axisConst(true).typeValue() == encoderaxis::kTypeWithoutResolution;
    // A null source is ruled out, since it would compare equal to a member pointer that is null.
    if (source && (noEncoder || uncountedIndex))
        setValue(false);
    BoolValueLeaf::watchedParamChanged(source);
}

TimedRecordingLeaf::~TimedRecordingLeaf() = default;

void TimedRecordingLeaf::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    const EncodersConfig &section = sectionOf(*this);
    // The flag is cleared at the moment the set-up changes and is not held down: later
    // notifications from other sources leave it alone.
    if (source && source == section.setup() && section.setupValue() != NoEncoderSetup)
        setValue(false);
    BoolValueLeaf::watchedParamChanged(source);
}

AreaRotationLeaf::~AreaRotationLeaf() = default;

Param *AreaRotationLeaf::partGeometry() const
{
    const ConfigRoot *configuration = encodersscanqueries::enclosingConfigRoot(this);
    return configuration && configuration->part() ? configuration->part()->partGeometry() : nullptr;
}

bool AreaRotationLeaf::onCurvedPart() const
{
    ParamLocker locker;
    const auto *geometry = dynamic_cast<const PartGeometryLeaf *>(partGeometry());
    return geometry && isCurvedPartGeometry(*geometry);
}

double AreaRotationLeaf::minimum() const
{
    return onCurvedPart() ? 0.0 : encoders::kFlatRotationMinimum;
}

double AreaRotationLeaf::maximum() const
{
    // The table is ascending, so its last entry, 270, is the upper limit.
    return onCurvedPart() ? std::end(encoders::kCurvedRotations)[-1] : encoders::kFlatRotationMaximum;
}

double AreaRotationLeaf::singleStep() const
{
    // The first entry, 90, is also the distance between neighbours, so steps from 0 land on 90,
    // 180 and 270.
    return onCurvedPart() ? encoders::kCurvedRotations[0] : encoders::kFlatRotationStep;
}

bool AreaRotationLeaf::accept(const double &value) const
{
    if (!onCurvedPart())
        return withinLimits(value);
    // Limits are not enough on a curved part: 45 lies between 0 and 270 but matches no entry and
    // is refused. 0 is tested apart because the table does not hold it.
    if (fuzzyEqual(value, 0.0, kEncodersAngleTolerance))
        return true;
    for (double rotation : encoders::kCurvedRotations) {
        if (fuzzyEqual(value, rotation, kEncodersAngleTolerance))
            return true;
    }
    return false;
}

void AreaRotationLeaf::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    if (source && source == partGeometry()) {
        // The stored rotation stays the same while the rules for it change, so the leaf is only
        // marked as changed.
        markChanged(false);
        return;
    }
    EncoderValueLeaf::watchedParamChanged(source);
}

bool EncodingAreaFrame::compute()
{
    const EncodersConfig &section = sectionOf(*this);
    m_matrix.setToIdentity();
    // QMatrix4x4 applies the last call to a point first, so the point is turned about the origin
    // and then moved. With offset 10, position 20 and rotation 90, the point (1, 0) turns to (0,
    // -1) and ends at (10, 19); swapping the calls would turn the offset as well.
    m_matrix.translate(float(section.centerLineOffset()->value()), float(section.centerLinePosition()->value()), 0.0f);
    m_matrix.rotate(float(section.rotation()->value()), 0.0f, 0.0f, -1.0f);
    return true;
}
