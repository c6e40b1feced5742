#pragma once

#include "config/memberunitholder.h"          // the removal zone's companion
#include "config/scan/acquisitiononlyparam.h" // the removal settings' base
#include "param/catalogue/catalogueparents.h" // the member bases
#include "param/core/paramlocker.h"
#include "param/core/typepath.h"
#include "param/enums/thinenumleaves.h"    // the polarity's base
#include "param/values/enumleaffamilies.h" // the polarity's values
#include "param/values/vectorleaves.h"     // the midpoint's base

#include "support/pointtypes.h" // the midpoint's value

#include <QDomElement>

#include <functional>
#include <type_traits>
#include <utility>

class ScanConfig;

// The member classes of the TOFD scan structure: computed values that its
// formulas give, the lateral-wave settings asked for and bounded by the
// times of the scan's range, and the switches and zone of the lateral-wave
// straightening and removal.

// A time, a length or a share of the TOFD scan worked out by one of the
// structure's formulas; it is computed again on the next read after an
// input changed.
template <typename Base>
class TofdComputedValue : public Base
{
    HMI_PARAM_TYPE(TofdComputedValue, Base)

public:
    // Writes the value and answers true, or answers false when it cannot.
    using Formula = std::function<bool(double *)>;

    TofdComputedValue(hmi::param::Param *parent, const QString &name, Formula formula)
        : Base(parent, name, false)
        , m_formula(std::move(formula))
    {
    }

    QString elementTypeName() const override { return typeName(); }

protected:
    bool recompute() override
    {
        double value = 0.0;
        if (!m_formula(&value))
            return false;
        this->setComputedValue(value);
        return true;
    }

private:
    Formula m_formula;
};

using TofdValue = TofdComputedValue<ComputedDoubleLeafCharlie>;
using TofdLengthValue = TofdComputedValue<ComputedDoubleLeafAlpha>;

// The point midway between the probes, computed on read after a change of
// the probes or of their wedges and positions; the unset point (the
// origin) while they cannot be placed.
class TofdMidpoint : public hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::Vector3DKind>>
{
    HMI_PARAM_TYPE(TofdMidpoint, hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::Vector3DKind>>)

public:
    // Writes the point and answers true, or answers false when it cannot.
    using Formula = std::function<bool(Point3D *)>;

    TofdMidpoint(hmi::param::Param *parent, const QString &name, Formula formula);
    ~TofdMidpoint() override;

    QString elementTypeName() const override { return typeName(); }

protected:
    bool recompute() override;

private:
    Formula m_formula;
};

// A lateral-wave setting that keeps the value asked for in a child of its
// own and gives it out through a bound of the structure, on a grid of three
// decimals. Writes go to the request.
class TofdBoundedRequest : public ComputedDoubleLeafCharlie
{
    HMI_PARAM_TYPE(TofdBoundedRequest, ComputedDoubleLeafCharlie)

public:
    using RequestLeaf = PlainDoubleLeaf;
    // The value given out for a request, in grid steps.
    using Bound = std::function<bool(long long request, long long *value)>;
    static constexpr double gridSteps = 1000.0;

    // gate: the switch it is offered under; null when always offered.
    TofdBoundedRequest(hmi::param::Param *parent, const QString &name, double request, Bound bound,
                       FlagLeaf *gate = nullptr);
    ~TofdBoundedRequest() override;

    QString elementTypeName() const override { return typeName(); }
    bool setValue(const double &value) override;
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

    RequestLeaf *request() const { return m_request; }
    // Half away from zero.
    static long long toGrid(double value);

protected:
    bool recompute() override;

private:
    RequestLeaf *m_request;
    Bound m_bound;
    FlagLeaf *m_gate;
};

// A switch offered only while another one is on.
class TofdGatedFlag : public FlagLeaf
{
    HMI_PARAM_TYPE(TofdGatedFlag, FlagLeaf)

public:
    // follows: the switch takes the gate's value whenever the gate changes.
    TofdGatedFlag(hmi::param::Param *parent, const QString &name, FlagLeaf *gate, bool follows);
    ~TofdGatedFlag() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    FlagLeaf *m_gate;
    bool m_follows;
};

// The polarity of the lateral wave's peak that the straightening looks for,
// offered only while the straightening is on.
class TofdPeakPolarity : public hmi::param::LeafParam<TwoWayChoiceJ>
{
    HMI_PARAM_TYPE(TofdPeakPolarity, hmi::param::LeafParam<TwoWayChoiceJ>)

public:
    TofdPeakPolarity(hmi::param::Param *parent, const QString &name, FlagLeaf *straightening);
    ~TofdPeakPolarity() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

private:
    FlagLeaf *m_straightening;
};

// A setting of the lateral-wave removal, which works on recorded data: it is
// offered only while the scan's file holds acquisition data, and only a data
// file restores it.
template <typename Base>
class TofdRemovalSetting : public AcquisitionOnlyParam<Base>
{
    HMI_PARAM_TYPE(TofdRemovalSetting, AcquisitionOnlyParam<Base>)

public:
    template <typename... Args>
    TofdRemovalSetting(hmi::param::Param *parent, const QString &name, Args &&...args)
        : AcquisitionOnlyParam<Base>(parent, name, std::forward<Args>(args)...)
    {
    }

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

    // A data file that holds no value for the setting, as one written while
    // the file had no acquisition data, gives it its unstored value.
    void readXml(const QDomElement &element) override
    {
        hmi::param::ParamLocker locker;
        if (!this->holdsAcquisitionData())
            return;
        if (!element.hasAttribute(QStringLiteral("value")))
            this->setValue(unstoredValue());
        AcquisitionOnlyParam<Base>::readXml(element);
    }

protected:
    using Value = std::decay_t<decltype(std::declval<const Base &>().value())>;

    // The value the setting starts with.
    virtual Value unstoredValue() const { return m_unstored; }

private:
    Value m_unstored = this->value();
};

// The removal's indicators switch: on and off with the removal.
class TofdRemovalIndicators : public TofdRemovalSetting<FlagLeaf>
{
    HMI_PARAM_TYPE(TofdRemovalIndicators, TofdRemovalSetting<FlagLeaf>)

public:
    TofdRemovalIndicators(hmi::param::Param *parent, const QString &name, FlagLeaf *removal);
    ~TofdRemovalIndicators() override;

    QString elementTypeName() const override { return typeName(); }
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    FlagLeaf *m_removal;
};

// The start or the range of the zone the removal works on, in time. The
// start stays between the times of the scan's start and stop; the range
// ends at the stop time and is 0 when the start lies at or beyond it.
class TofdRemovalZone : public TofdRemovalSetting<PlainDoubleLeaf>
{
    HMI_PARAM_TYPE(TofdRemovalZone, TofdRemovalSetting<PlainDoubleLeaf>)

public:
    // The start of the zone, between the two times.
    TofdRemovalZone(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *startTime,
                    hmi::param::Leaf *stopTime);
    // The range of the zone, after its start.
    TofdRemovalZone(hmi::param::Param *parent, const QString &name, TofdRemovalZone *start, hmi::param::Leaf *stopTime);
    ~TofdRemovalZone() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

    // Its companion shows the time as it is stored, whatever the unit system.
    using UnitHolder = MemberUnitHolder<PlainDoubleLeaf, hmi::param::SameValueConversion>;
    UnitHolder *unitHolder() const { return static_cast<UnitHolder *>(traits()); }

protected:
    // The start of the zone at the scan's start time, the range 0.
    double unstoredValue() const override;

private:
    hmi::param::Leaf *m_startTime = nullptr;
    hmi::param::Leaf *m_stopTime;
    TofdRemovalZone *m_start = nullptr;
};
