#pragma once

#include "param/core/typedparamlist.h"         // member
#include "param/devices/devicefeature.h"       // element class of a member
#include "param/devices/devicetext.h"          // member
#include "param/devices/hardwareentrygroup.h"  // members
#include "param/devices/hardwareitemlist.h"    // member
#include "param/enums/enumleafinstances.h"     // member
#include "param/values/doubleleaftheta.h"      // member
#include "param/values/doublevalueleafbravo.h" // members
#include "param/values/intvalueleaf.h"         // member
#include "param/values/intvalueleafb.h"        // members
#include "param/values/stringleaf.h"           // members

class HclObject;

namespace hmi {
namespace param {

// The description of one object of the hardware layer, named after it:
// identification, characteristics, the two channel groups, features, the
// register table and the kind. Reading XML upgrades older descriptions to
// the current form first and refuses descriptions of a newer one.
// Construct under the global lock.
class HardwareEntry : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(HardwareEntry, Param)

public:
    static constexpr unsigned classVersion = 4;

    HardwareEntry(Param *parent, const QString &name);
    ~HardwareEntry() override;

    unsigned version() const override;
    QString elementTypeName() const override;
    // Throws VersionMismatchException (code 4) for a version above the
    // class version; the caller's element is never changed.
    void readXml(const QDomElement &element) override;

    StringLeaf &file() { return m_file; }
    StringLeaf &serialNumber() { return m_serialNumber; }
    DoubleValueLeafBravo &maxVoltage() { return m_maxVoltage; }
    DoubleValueLeafBravo &voltageStep() { return m_voltageStep; }
    DoubleValueLeafBravo &rearmTime() { return m_rearmTime; }
    DoubleValueLeafBravo &minPulseInterval() { return m_minPulseInterval; }
    DoubleValueLeafBravo &maxAcquisitionDelay() { return m_maxAcquisitionDelay; }
    DoubleValueLeafBravo &maxAcquisitionTime() { return m_maxAcquisitionTime; }
    IntValueLeafB &boards() { return m_boards; }
    IntValueLeafB &receivers() { return m_receivers; }
    HardwareEntryGroup &groupA() { return m_groupA; }
    HardwareEntryGroup &groupB() { return m_groupB; }
    TypedParamList<DeviceFeature> &features() { return m_features; }
    HardwareItemList &registerValues() { return m_registerValues; }
    // The member "kind": what the entry describes. Named apart from
    // Param::kind, the node kind, which it would hide.
    EnumLeaf<ThreeWayChoiceQ> &entryKind() { return m_kind; }
    DeviceText *label() const { return m_label; }
    IntValueLeaf &layerVersion() { return m_layerVersion; }
    StringLeaf &module() { return m_module; }
    DoubleLeafTheta &bufferSize() { return m_bufferSize; }
    DeviceText &firmwareVersion() { return m_firmwareVersion; }

private:
    // Brings a copy of an older element to the current form and reads it.
    void readUpgraded(const QDomElement &element, unsigned documentVersion);

    StringLeaf m_file;
    StringLeaf m_serialNumber;
    DoubleValueLeafBravo m_maxVoltage;
    DoubleValueLeafBravo m_voltageStep;
    DoubleValueLeafBravo m_rearmTime;
    DoubleValueLeafBravo m_minPulseInterval;
    DoubleValueLeafBravo m_maxAcquisitionDelay;
    DoubleValueLeafBravo m_maxAcquisitionTime;
    IntValueLeafB m_boards;
    IntValueLeafB m_receivers;
    HardwareEntryGroup m_groupA;
    HardwareEntryGroup m_groupB;
    TypedParamList<DeviceFeature> m_features;
    HardwareItemList m_registerValues;
    EnumLeaf<ThreeWayChoiceQ> m_kind;
    DeviceText *m_label;
    IntValueLeaf m_layerVersion;
    StringLeaf m_module;
    DoubleLeafTheta m_bufferSize;
    DeviceText m_firmwareVersion;
};

// The object of the hardware layer that the node is named after; null when
// there is none.
HclObject *findHclEntryByParamName(const Param *node);

} // namespace param
} // namespace hmi
