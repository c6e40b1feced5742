#pragma once

#include "param/catalogue/catalogueparents.h"
#include "param/enums/enumleafinstances.h" // the probe's enumeration families
#include "param/enums/thinenumleaves.h"
#include "param/values/computedleaf.h"
#include "param/values/doublevalueleafdelta.h" // base of the frequency

class ProbeConfig;
class QDomElement;

// The member classes of a probe that carry a rule of their own. They reach
// their probe as their parent; a member outside a probe follows no rule.
namespace probemembers {

// The probe that holds the member; null outside a probe.
const ProbeConfig *probeOf(const hmi::param::Param &member);
// While the probe is read-only, the members bound to it are not editable.
bool editableUnderReadOnly(const hmi::param::Param &member);

// Who may enable a member, besides its ordinary rule.
enum class Enabling {
    Always,
    PhasedArrayOnly,
    ConventionalOnly,
    // Disabled for conventional probes and for probes of kind 1 (one row).
    SecondRowOnly,
};
bool enabledFor(const hmi::param::Param &member, Enabling enabling);

} // namespace probemembers

// A member that the read-only flag locks, enabled as the rule says.
template <typename Base, probemembers::Enabling enabling = probemembers::Enabling::Always>
class ReadOnlyBound : public Base
{
    HMI_PARAM_TYPE(ReadOnlyBound, Base)

public:
    using Base::Base;

    bool isEditable() const override { return probemembers::editableUnderReadOnly(*this) && Base::isEditable(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override
    {
        return probemembers::enabledFor(*this, enabling) && Base::isEnabled(askingChild);
    }
};

// A member enabled as the rule says, whatever the read-only flag.
template <typename Base, probemembers::Enabling enabling>
class KindBound : public Base
{
    HMI_PARAM_TYPE(KindBound, Base)

public:
    using Base::Base;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override
    {
        return probemembers::enabledFor(*this, enabling) && Base::isEnabled(askingChild);
    }
};

// The probe's frequency in Hz. Its companion presents it to the editors as
// it is stored: a frequency is no length, the unit system leaves it alone.
// Reset, it takes the default of the probe's channel kind.
class ProbeFrequencyLeaf : public ReadOnlyBound<hmi::param::DoubleValueLeafDelta>
{
    HMI_PARAM_TYPE(ProbeFrequencyLeaf, ReadOnlyBound<hmi::param::DoubleValueLeafDelta>)

public:
    ProbeFrequencyLeaf(hmi::param::Param *parent, const QString &name, double initial);
    ~ProbeFrequencyLeaf() override;

    double defaultValue() const override;
};

// The read-only flag: it starts locked, so that only the code that loads a
// probe from its database sets it.
class ProbeReadOnlyLeaf : public FlagLeaf
{
    HMI_PARAM_TYPE(ProbeReadOnlyLeaf, FlagLeaf)

public:
    ProbeReadOnlyLeaf(hmi::param::Param *parent, const QString &name);
    ~ProbeReadOnlyLeaf() override;
};

// The probe's kind, computed from its class. Setting another kind replaces
// the probe in its list by a probe of that kind's class under the same name,
// which keeps the members of the same name and then takes the defaults that
// follow the kind; a pointer to the old probe is left dangling.
class ProbeKindLeaf : public hmi::param::ComputedLeaf<FiveWayChoiceD>
{
    HMI_PARAM_TYPE(ProbeKindLeaf, hmi::param::ComputedLeaf<FiveWayChoiceD>)

public:
    using ComputedLeaf::ComputedLeaf;
    ~ProbeKindLeaf() override;

    // False, changing nothing, for the current kind, while another
    // transaction holds the leaf or it is being destroyed, and when the
    // replacement fails (logged).
    bool setValue(const FiveWayChoiceD &kind) override;

protected:
    bool recompute() override;
};

// A length of the element geometry: its default depends on whether the probe
// is conventional, and a change of the probe's kind resets it.
class ElementGeometryLeaf : public ReadOnlyBound<LengthLeaf>
{
    HMI_PARAM_TYPE(ElementGeometryLeaf, ReadOnlyBound<LengthLeaf>)

public:
    ElementGeometryLeaf(hmi::param::Param *parent, const QString &name, double conventionalDefault,
                        double phasedArrayDefault);
    ~ElementGeometryLeaf() override;

    double defaultValue() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    double m_conventionalDefault;
    double m_phasedArrayDefault;
};

// The pitch of one dimension: never below the element size of that
// dimension while it is enabled; a change of the probe's kind resets it.
class ElementPitchLeaf : public LengthLeaf
{
    HMI_PARAM_TYPE(ElementPitchLeaf, LengthLeaf)

public:
    // Watches the size and the probe's kind; the default is the initial value.
    ElementPitchLeaf(hmi::param::Param *parent, const QString &name, double initial, LengthLeaf *size,
                     probemembers::Enabling enabling);
    ~ElementPitchLeaf() override;

    double defaultValue() const override { return m_default; }
    double minimum() const override;
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void watchedParamChanged(hmi::param::Param *source) override;
    // A stored pitch out of range is refused and the pitch kept.
    void readXml(const QDomElement &element) override;

private:
    LengthLeaf *m_size;
    probemembers::Enabling m_enabling;
    double m_default;
};

// The number of elements along the array: up to 4096 with the extended
// aperture, else up to 128.
using PhasedArrayCount = KindBound<UnsignedLeaf, probemembers::Enabling::PhasedArrayOnly>;
class ElementCountLeaf : public PhasedArrayCount
{
    HMI_PARAM_TYPE(ElementCountLeaf, PhasedArrayCount)

public:
    using KindBound::KindBound;
    ~ElementCountLeaf() override;

    unsigned int maximum() const override;
    // The elements with the rows and the first element must fit in the
    // aperture the instrument addresses.
    bool accept(const unsigned int &value) const override;
    // A stored count beyond the aperture is refused and the count kept.
    void readXml(const QDomElement &element) override;
};

// The number of rows: more than one only for a probe of kind 2.
using SecondRowCount = KindBound<UnsignedLeaf, probemembers::Enabling::SecondRowOnly>;
class ElementRowCountLeaf : public SecondRowCount
{
    HMI_PARAM_TYPE(ElementRowCountLeaf, SecondRowCount)

public:
    using KindBound::KindBound;
    ~ElementRowCountLeaf() override;

    bool accept(const unsigned int &value) const override;
    void readXml(const QDomElement &element) override;
    // Two rows for kind 2, one for the other kinds, once the kind changes.
    unsigned int resetValue() const;
    void watchedParamChanged(hmi::param::Param *source) override;
};

// The total element count: elements along the array times rows.
class ElementTotalLeaf : public ComputedCountLeaf
{
    HMI_PARAM_TYPE(ElementTotalLeaf, ComputedCountLeaf)

public:
    ElementTotalLeaf(hmi::param::Param *parent, const QString &name, UnsignedLeaf *count, UnsignedLeaf *rows);
    ~ElementTotalLeaf() override;

protected:
    bool recompute() override;

private:
    UnsignedLeaf *m_count;
    UnsignedLeaf *m_rows;
};

// The first element on the instrument: the elements it starts must fit in
// the aperture; only phased-array probes of a list of two or more of them
// choose it.
class FirstElementLeaf : public hmi::param::IntValueLeafBravo
{
    HMI_PARAM_TYPE(FirstElementLeaf, hmi::param::IntValueLeafBravo)

public:
    using IntValueLeafBravo::IntValueLeafBravo;
    ~FirstElementLeaf() override;

    unsigned int maximum() const override;
    bool accept(const unsigned int &value) const override;
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    void readXml(const QDomElement &element) override;
    // Back to 0 while no second phased-array probe shares the instrument, and
    // on a conventional probe.
    void watchedParamChanged(hmi::param::Param *source) override;
};

// The extent of the array in one dimension: N elements of size S at pitch P,
// with the offset O on both sides.
class ApertureLeaf : public ComputedLengthLeaf
{
    HMI_PARAM_TYPE(ApertureLeaf, ComputedLengthLeaf)

public:
    struct Inputs
    {
        UnsignedLeaf *count;
        LengthLeaf *size;
        LengthLeaf *pitch;
        LengthLeaf *offset;
    };
    ApertureLeaf(hmi::param::Param *parent, const QString &name, const Inputs &inputs);
    ~ApertureLeaf() override;

protected:
    bool recompute() override;

private:
    Inputs m_inputs;
};

// The reference block of the DGS settings: only while the probe is
// read-only and its wedge is of the first kind.
class DgsReferenceBlockLeaf : public hmi::param::LeafParam<ThreeWayChoiceN>
{
    HMI_PARAM_TYPE(DgsReferenceBlockLeaf, hmi::param::LeafParam<ThreeWayChoiceN>)

public:
    using LeafParam::LeafParam;
    ~DgsReferenceBlockLeaf() override;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
};

// The DGS gain difference: only while the reference block is enabled.
class DgsDeltaLeaf : public DoublePhiParam
{
    HMI_PARAM_TYPE(DgsDeltaLeaf, DoublePhiParam)

public:
    DgsDeltaLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *referenceBlock);
    ~DgsDeltaLeaf() override;

    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

private:
    hmi::param::Param *m_referenceBlock;
};
