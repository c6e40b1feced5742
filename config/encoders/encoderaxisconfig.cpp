#include "config/encoders/encoderaxisconfig.h"

#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"

#include "support/fuzzycompare.h"

#include <QDomElement>

#include <algorithm>
#include <cmath>
#include <limits>

using hmi::param::Param;
using hmi::param::ParamLocker;

#define QUILLON_ENCODER_AXIS_MEMBER_DEFINITION(Name, Parent, members)                                                  \
    QUILLON_NESTED_CATALOGUE_CLASS_DEFINITION(EncoderAxisConfig, Name, Parent, members)
QUILLON_ENCODER_AXIS_ENTRIES(QUILLON_ENCODER_AXIS_MEMBER_DEFINITION)
#undef QUILLON_ENCODER_AXIS_MEMBER_DEFINITION

EncoderAxisConfig::EncoderAxisConfig(EncodersConfig *parent, const QString &name, int identity)
    : Param(parent, name)
    , m_identity(identity)
    , m_section(parent)
{
    using namespace encoderaxis;
    ParamLocker locker;
    m_axisId = new AxisId(this, QStringLiteral("id"), identity);
    m_type = new Type(this, QStringLiteral("type"));
    m_resolution = new Resolution(this, QStringLiteral("resolution"), kResolution);
    m_resolution->watch(m_type);
    m_axisName = new AxisName(this, QStringLiteral("axisName"));
    m_start = new Start(this, QStringLiteral("start"), 0.0);
    m_countLength = new CountLength(this, QStringLiteral("countStep"));
    m_countLength->addDependency(m_type);
    m_countLength->addDependency(m_resolution);
    const double stepDefault = isIndexAxis() ? kIndexStep : std::max(kMinimumStep, 1.0);
    m_step = new Step(this, QStringLiteral("step"), stepDefault);
    m_step->watch(m_countLength);
    m_distance = new Distance(this, QStringLiteral("distance"), DistanceLeaf::snapped(kDistance, stepDefault));
    m_distance->watch(m_step);
    m_cellMode = new CellMode(this, QStringLiteral("cellMode"));
    m_invert = new Invert(this, QStringLiteral("invert"), false);
    m_invert->watch(m_type);
    m_firstPosition = new FirstPosition(this, QStringLiteral("firstPosition"));
    for (Param *input : {static_cast<Param *>(m_start), static_cast<Param *>(m_step), static_cast<Param *>(m_cellMode)})
        m_firstPosition->addDependency(input);
    m_positionCount = new PositionCount(this, QStringLiteral("posCount"));
    for (Param *input :
         {static_cast<Param *>(m_step), static_cast<Param *>(m_distance), static_cast<Param *>(m_cellMode)})
        m_positionCount->addDependency(input);
    m_stop = new Stop(this, QStringLiteral("stop"));
    for (Param *input :
         {static_cast<Param *>(m_start), static_cast<Param *>(m_cellMode), static_cast<Param *>(m_positionCount)})
        m_stop->addDependency(input);
    m_positionLatched = new PositionLatched(this, QStringLiteral("positionLatch"), false);
    m_resetPosition = new ResetPosition(this, QStringLiteral("resetPositionTo"), 0.0);
    for (Param *input :
         {static_cast<Param *>(m_positionLatched), static_cast<Param *>(m_start), static_cast<Param *>(m_type)})
        m_resetPosition->watch(input);
    m_latchRequest = new LatchRequest(this, QStringLiteral("latchDemanded"), false);
    m_countPeriod = new CountPeriod(this, QStringLiteral("countPeriodSeconds"));
    m_countPeriod->addDependency(m_resolution);
    m_edgeMargin = new EdgeMargin(this, QStringLiteral("boundsPadding"));
    // The index axis's margin follows its step.
    for (Param *input :
         {static_cast<Param *>(m_cellMode), static_cast<Param *>(m_countLength), static_cast<Param *>(m_step)})
        m_edgeMargin->addDependency(input);
    Param *setup = parent->setup();
    m_lowerBound = new LowerBound(this, QStringLiteral("lowestPosition"), false);
    m_upperBound = new UpperBound(this, QStringLiteral("upperPosition"), true);
    for (AxisBoundLeaf *bound :
         {static_cast<AxisBoundLeaf *>(m_lowerBound), static_cast<AxisBoundLeaf *>(m_upperBound)}) {
        for (Param *input :
             {static_cast<Param *>(m_edgeMargin), static_cast<Param *>(m_start), static_cast<Param *>(m_stop), setup})
            bound->addDependency(input);
    }
    // Every member's enabled state follows the set-up.
    for (Param *member : children())
        member->watch(setup);
    watch(setup);
    watch(m_start);
    watch(m_stop);
    watch(m_cellMode);
}

EncoderAxisConfig::~EncoderAxisConfig() = default;

void EncoderAxisConfig::readXml(const QDomElement &element)
{
    ParamLocker locker;
    const unsigned stored = hmi::param::readXmlVersion(element);
    if (stored == currentVersion) {
        readChildrenXml(element);
        return;
    }
    QDomElement copy = element.cloneNode(true).toElement();
    if (stored < 2) {
        // Files without a reset position reset to the start.
        const QDomElement start = copy.firstChildElement(m_start->objectName());
        if (!start.isNull()) {
            QDomElement reset = start.cloneNode(true).toElement();
            reset.setTagName(m_resetPosition->objectName());
            copy.appendChild(reset);
        }
    }
    if (stored <= 2) {
        QDomElement mode = copy.ownerDocument().createElement(m_cellMode->objectName());
        mode.setAttribute(QStringLiteral("value"),
                          hmi::param::enumValueName<TwoWayChoiceW>(m_cellMode->defaultValue()));
        copy.appendChild(mode);
    }
    readChildrenXml(copy);
}

bool EncoderAxisConfig::isEnabled(const Param *askingChild) const
{
    ParamLocker locker;
    return m_section && m_identity < m_section->encodedAxisCount() && Param::isEnabled(askingChild);
}

bool EncoderAxisConfig::contains(double position) const
{
    ParamLocker locker;
    return lowerBoundValue() <= position && position < upperBoundValue();
}

int EncoderAxisConfig::stepIndexAt(double position) const
{
    ParamLocker locker;
    const double step = stepValue();
    if (fuzzyEqual(step, 0.0, encoderaxis::kTolerance))
        return 0;
    const double index = std::floor((position - (firstPositionValue() - 0.5 * step)) / step);
    // Converting a number beyond the int range is undefined: such positions
    // take the last index of their side, and one that is not a number 0.
    if (std::isnan(index))
        return 0;
    return int(std::clamp(index, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

double EncoderAxisConfig::snapToStep(double position) const
{
    ParamLocker locker;
    return firstPositionValue() + stepIndexAt(position) * stepValue();
}

int EncoderAxisConfig::typeValue() const
{
    ParamLocker locker;
    return m_type ? int(m_type->value()) : 0;
}

double EncoderAxisConfig::resolutionValue() const
{
    ParamLocker locker;
    return m_resolution->value();
}

double EncoderAxisConfig::startValue() const
{
    ParamLocker locker;
    return m_start->value();
}

double EncoderAxisConfig::stepValue() const
{
    ParamLocker locker;
    return m_step->value();
}

double EncoderAxisConfig::distanceValue() const
{
    ParamLocker locker;
    return m_distance->value();
}

int EncoderAxisConfig::cellModeValue() const
{
    ParamLocker locker;
    return int(m_cellMode->value());
}

double EncoderAxisConfig::firstPositionValue() const
{
    ParamLocker locker;
    return m_firstPosition->value();
}

int EncoderAxisConfig::positionCountValue() const
{
    ParamLocker locker;
    return int(m_positionCount->value());
}

double EncoderAxisConfig::stopValue() const
{
    ParamLocker locker;
    return m_stop->value();
}

double EncoderAxisConfig::countLengthValue() const
{
    ParamLocker locker;
    return m_countLength->value();
}

double EncoderAxisConfig::edgeMarginValue() const
{
    ParamLocker locker;
    return m_edgeMargin->value();
}

double EncoderAxisConfig::lowerBoundValue() const
{
    ParamLocker locker;
    return m_lowerBound->value();
}

double EncoderAxisConfig::upperBoundValue() const
{
    ParamLocker locker;
    return m_upperBound->value();
}
