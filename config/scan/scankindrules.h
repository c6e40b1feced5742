#pragma once

#include "config/scan/enabledonlyswitch.h"
#include "param/catalogue/catalogueparents.h" // ComputedFlagLeaf, FlagLeaf
#include "param/values/computedleaf.h"
#include "param/values/enumleaffamilies.h"
#include "param/values/fileboundleaf.h"

#include <QStringList>

class ScanConfig;

// Small member classes of a scan whose default, accepted values or
// availability follow the scan kind and a few switches of the scan.

// A four-valued choice that starts at 0 for kinds 4 and 5, else at 1; kind 4
// takes only 0 and 2.
class KindBoundChoiceParam : public hmi::param::EnumLeaf<FourWayChoiceF>
{
    HMI_PARAM_TYPE(KindBoundChoiceParam, hmi::param::EnumLeaf<FourWayChoiceF>)

public:
    KindBoundChoiceParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~KindBoundChoiceParam() override;

    QString elementTypeName() const override { return typeName(); }
    bool accept(const FourWayChoiceF &value) const override;
    // A kind-4 scan's value 1 or 3 is invalid, and says so.
    int preValidate(QString *message) override;

private:
    ScanConfig *m_scan;
};

// True for kind 5; for kind 4 exactly while the sub-sampling choice is 0;
// false for the other kinds.
class KindDependentFlagParam : public ComputedFlagLeaf
{
    HMI_PARAM_TYPE(KindDependentFlagParam, ComputedFlagLeaf)

public:
    KindDependentFlagParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                           hmi::param::Leaf *subSamplingSelector);
    ~KindDependentFlagParam() override;

    QString elementTypeName() const override { return typeName(); }

protected:
    bool recompute() override;

private:
    ScanConfig *m_scan;
    hmi::param::Leaf *m_subSamplingSelector;
};

// 0 while the kind is not 3 and the mode choice is 0; otherwise 2 for a
// negative threshold, else 1.
class ThresholdChoiceParam : public hmi::param::ComputedLeaf<ThreeWayChoiceI>
{
    HMI_PARAM_TYPE(ThresholdChoiceParam, hmi::param::ComputedLeaf<ThreeWayChoiceI>)

public:
    ThresholdChoiceParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan, hmi::param::Leaf *iftActive,
                         hmi::param::Leaf *modeChoice, hmi::param::Leaf *threshold);
    ~ThresholdChoiceParam() override;

    QString elementTypeName() const override { return typeName(); }
    // Offered only while the interface-triggering switch is on.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

protected:
    bool recompute() override;

private:
    ScanConfig *m_scan;
    hmi::param::Leaf *m_iftActive;
    hmi::param::Leaf *m_modeChoice;
    hmi::param::Leaf *m_threshold;
};

// A computed double held at 0 while the interface-triggering switch is on;
// otherwise its computation keeps the value it has.
class TriggerZeroedDoubleParam : public ComputedDoubleLeafCharlie
{
    HMI_PARAM_TYPE(TriggerZeroedDoubleParam, ComputedDoubleLeafCharlie)

public:
    TriggerZeroedDoubleParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *iftActive);
    ~TriggerZeroedDoubleParam() override;

    QString elementTypeName() const override { return typeName(); }

protected:
    bool recompute() override;

private:
    hmi::param::Leaf *m_iftActive;
};

// The interface-triggering switch: offered for kinds 2 and 6, and for kind 1
// while the receiver follows the transmitter; never for the other kinds. It
// turns off when a change of the kind or of the receiver disables it.
class InterfaceTriggerSwitch : public EnabledOnlySwitch<hmi::param::FileBoundLeaf<FlagLeaf>>
{
    HMI_PARAM_TYPE(InterfaceTriggerSwitch, EnabledOnlySwitch<hmi::param::FileBoundLeaf<FlagLeaf>>)

public:
    InterfaceTriggerSwitch(hmi::param::Param *parent, const QString &name, ScanConfig *scan);
    ~InterfaceTriggerSwitch() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;
    // On, the switch needs a receiving probe whose wedge has a type.
    int preValidate(QString *message) override;

private:
    ScanConfig *m_scan;
};

// A propagation mode the user edits only while its switch is on and the
// file holds no acquisition data; turning the switch off returns it to 0.
// Four modes are never offered: they begin with a transverse leg, which the
// scan does not transmit. Files name the mode; an older name reads as the
// first mode, and an excluded one as the first default mode, except in a
// file of acquisition data, which cannot hold it and is refused.
class SwitchGatedChoiceParam : public hmi::param::EnumLeaf<SeventeenWayChoiceC>
{
    HMI_PARAM_TYPE(SwitchGatedChoiceParam, hmi::param::EnumLeaf<SeventeenWayChoiceC>)

public:
    SwitchGatedChoiceParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *gate);
    ~SwitchGatedChoiceParam() override;

    QString elementTypeName() const override { return typeName(); }
    bool isEditable() const override;
    void watchedParamChanged(hmi::param::Param *source) override;
    hmi::param::NamedValueList allowedValues(bool filter) const override;
    // Reads a copy with the names rewritten; throws HException code 1
    // naming the mode for an excluded one in a file of acquisition data.
    void readXml(const QDomElement &element) override;

    const QStringList &excludedNames() const { return m_excluded; }
    // The name older files wrote for the first mode.
    static QString obsoleteName();
    // The modes an excluded one is read as, the first taken.
    static const QStringList &defaultNames();

private:
    hmi::param::Leaf *m_gate;
    const QStringList m_excluded;
};
