#include "config/part/bevelleaves.h"

#include "param/core/paramlocker.h"
#include "param/values/prevalidation.h"

#include <QCoreApplication>

#include <cmath>

namespace {

double lengthValue(const LengthLeaf *leaf)
{
    hmi::param::ParamLocker locker;
    return leaf->value();
}

// The two texts that replace the common refusal of four bevel lengths.
int refusedWith(int verdict, QString *message, const char *text)
{
    if (verdict == hmi::param::PreValidation::Invalid && message && !message->isNull())
        *message = QCoreApplication::translate("BevelLength", text);
    return verdict;
}

const char kHalfGapText[] = "The bevel must reach beyond half the root gap";
const char kDimensionText[] = "The bevel's dimensions do not fit the part and the bevel";

} // namespace

DerivedWeldLength::DerivedWeldLength(hmi::param::Param *parent, const QString &name)
    : Computed(parent, name, true)
{
    hmi::param::ParamLocker locker;
    encodervalueleaf::followUnitSystem(companion());
}

DerivedWeldLength::~DerivedWeldLength() = default;

FollowingBoundLength::FollowingBoundLength(hmi::param::Param *bevel, const QString &name,
                                           std::initializer_list<hmi::param::Param *> boundSources)
    : WeldLength(bevel, name)
{
    hmi::param::ParamLocker locker;
    for (hmi::param::Param *source : boundSources) {
        if (source)
            watch(source);
    }
}

FollowingBoundLength::~FollowingBoundLength() = default;

void FollowingBoundLength::watchedParamChanged(hmi::param::Param *)
{
    // Quietly: the value itself has not changed, only what it is judged by.
    markChanged(true);
}

BevelHalfGapBoundLength::BevelHalfGapBoundLength(hmi::param::Param *bevel, const QString &name, LengthLeaf *rootGap)
    : FollowingBoundLength(bevel, name, {rootGap})
    , m_rootGap(rootGap)
{
}

BevelHalfGapBoundLength::~BevelHalfGapBoundLength() = default;

double BevelHalfGapBoundLength::minimum() const
{
    return lengthValue(m_rootGap) * 0.5;
}

int BevelHalfGapBoundLength::preValidate(QString *message)
{
    return refusedWith(FollowingBoundLength::preValidate(message), message, kHalfGapText);
}

BevelDepthLength::BevelDepthLength(hmi::param::Param *bevel, const QString &name, LengthLeaf *thickness,
                                   LengthLeaf *first)
    : FollowingBoundLength(bevel, name, {thickness, first})
    , m_thickness(thickness)
    , m_first(first)
{
}

BevelDepthLength::~BevelDepthLength() = default;

double BevelDepthLength::maximum() const
{
    if (!m_thickness)
        return FollowingBoundLength::maximum();
    return lengthValue(m_thickness) - lengthValue(m_first);
}

int BevelDepthLength::preValidate(QString *message)
{
    return refusedWith(FollowingBoundLength::preValidate(message), message, kDimensionText);
}

BevelOffsetLength::BevelOffsetLength(hmi::param::Param *bevel, const QString &name, LengthLeaf *first)
    : FollowingBoundLength(bevel, name, {first})
    , m_first(first)
{
}

BevelOffsetLength::~BevelOffsetLength() = default;

double BevelOffsetLength::maximum() const
{
    return lengthValue(m_first);
}

int BevelOffsetLength::preValidate(QString *message)
{
    return refusedWith(FollowingBoundLength::preValidate(message), message, kDimensionText);
}

BevelOuterWidthLength::BevelOuterWidthLength(hmi::param::Param *bevel, const QString &name, LengthLeaf *first,
                                             LengthLeaf *second, LengthLeaf *offsetX, LengthLeaf *rootGap)
    : FollowingBoundLength(bevel, name, {rootGap, first, second, offsetX})
    , m_first(first)
    , m_offsetX(offsetX)
{
}

BevelOuterWidthLength::~BevelOuterWidthLength() = default;

double BevelOuterWidthLength::minimum() const
{
    return lengthValue(m_offsetX) + lengthValue(m_first);
}

AngledBevelHeight::AngledBevelHeight(hmi::param::Param *bevel, const QString &name, DoublePsiParam *angle,
                                     LengthLeaf *width, LengthLeaf *rootGap)
    : DerivedWeldLength(bevel, name)
    , m_angle(angle)
    , m_width(width)
    , m_rootGap(rootGap)
{
    addDependency(angle);
    addDependency(width);
    addDependency(rootGap);
}

AngledBevelHeight::~AngledBevelHeight() = default;

bool AngledBevelHeight::recompute()
{
    double angle = 0.0;
    {
        hmi::param::ParamLocker locker;
        angle = m_angle->value();
    }
    const double width = lengthValue(m_width);
    const double rootGap = lengthValue(m_rootGap);
    const auto t = float((90.0 - angle) * M_PI / 180.0);
    setComputedValue(double(std::tan(t)) * (width - 0.5 * rootGap));
    return true;
}

BevelDimensionHeight::BevelDimensionHeight(hmi::param::Param *bevel, const QString &name, LengthLeaf *first,
                                           LengthLeaf *second, LengthLeaf *rootGap)
    : DerivedWeldLength(bevel, name)
    , m_first(first)
    , m_second(second)
{
    addDependency(second);
    addDependency(first);
    addDependency(rootGap);
}

BevelDimensionHeight::~BevelDimensionHeight() = default;

bool BevelDimensionHeight::recompute()
{
    setComputedValue(lengthValue(m_first) - lengthValue(m_second));
    return true;
}

RootFaceLength::RootFaceLength(hmi::param::Param *weld, const QString &name, LengthLeaf *thickness,
                               LengthLeaf *upperHeight, LengthLeaf *lowerHeight)
    : DerivedWeldLength(weld, name)
    , m_thickness(thickness)
    , m_upperHeight(upperHeight)
    , m_lowerHeight(lowerHeight)
{
    addDependency(upperHeight);
    addDependency(lowerHeight);
    if (thickness)
        addDependency(thickness);
}

RootFaceLength::~RootFaceLength() = default;

bool RootFaceLength::recompute()
{
    if (!m_thickness)
        return false;
    setComputedValue(lengthValue(m_thickness) - (lengthValue(m_upperHeight) + lengthValue(m_lowerHeight)));
    return true;
}

BevelWidthSum::BevelWidthSum(hmi::param::Param *weld, const QString &name, LengthLeaf *left, LengthLeaf *right)
    : DerivedWeldLength(weld, name)
    , m_left(left)
    , m_right(right)
{
    addDependency(left);
    addDependency(right);
}

BevelWidthSum::~BevelWidthSum() = default;

bool BevelWidthSum::recompute()
{
    setComputedValue(lengthValue(m_left) + lengthValue(m_right));
    return true;
}
