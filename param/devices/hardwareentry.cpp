#include "param/devices/hardwareentry.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/hardwaredefaults.h"
#include "param/devices/hardwarenames.h"

#include "hcl/hclregistry.h"
#include "support/versionmismatchexception.h"

#include <QDomElement>

namespace hmi {
namespace param {

namespace {

const QString kValueAttribute = QStringLiteral("value");

// Appends an element with the integer value to the parent's first child
// element of the container name; without such a child nothing is added.
void appendValueElement(QDomElement &parent, QDomDocument &document, const QString &container, const QString &name,
                        int value)
{
    QDomElement target = parent.firstChildElement(container);
    if (target.isNull())
        return;
    QDomElement element = document.createElement(name);
    element.setAttribute(kValueAttribute, QString::number(value));
    target.appendChild(element);
}

// Moves the parent's first child element of the old name into the target
// under the new name; nothing when there is none.
void moveElementAs(QDomElement &parent, const QString &oldName, QDomElement &target, const QString &newName)
{
    QDomElement element = parent.firstChildElement(oldName);
    if (element.isNull())
        return;
    element.setTagName(newName);
    target.appendChild(element);
}

// Appends an element of the counter group with every counter at 0.
void appendZeroGroupElement(QDomElement &parent, QDomDocument &document, HardwareCounterGroup &group)
{
    parent.appendChild(document.createElement(group.objectName()));
    const QList<Leaf *> leaves = group.leaves();
    for (const Leaf *leaf : leaves)
        appendValueElement(parent, document, group.objectName(), leaf->objectName(), 0);
}

// In versions 0 and 1 the channel settings stood flat in the entry, each name
// prefixed with its channel group.
struct FlatMove
{
    const char *oldName;
    QString (*newName)(HardwareEntryGroup &group);
    bool intoA;
};

const FlatMove kFlatMoves[] = {
    {"paApertureElements", [](HardwareEntryGroup &g) { return g.apertureElements().objectName(); }, true},
    {"paApertures", [](HardwareEntryGroup &g) { return g.apertures().objectName(); }, true},
    {"paMaxGain", [](HardwareEntryGroup &g) { return g.maxGain().objectName(); }, true},
    {"utMaxGain", [](HardwareEntryGroup &g) { return g.maxGain().objectName(); }, false},
    {"utMinVoltage", [](HardwareEntryGroup &g) { return g.minVoltage().objectName(); }, false},
    {"utMaxVoltage", [](HardwareEntryGroup &g) { return g.maxVoltage().objectName(); }, false},
    {"paMinVoltage", [](HardwareEntryGroup &g) { return g.minVoltage().objectName(); }, true},
    {"paMaxVoltage", [](HardwareEntryGroup &g) { return g.maxVoltage().objectName(); }, true},
    {"utChannelName", [](HardwareEntryGroup &g) { return g.channelName().objectName(); }, false},
    {"paChannelName", [](HardwareEntryGroup &g) { return g.channelName().objectName(); }, true},
    {"utCurve", [](HardwareEntryGroup &g) { return g.curve().objectName(); }, false},
    {"paCurve", [](HardwareEntryGroup &g) { return g.curve().objectName(); }, true},
};

// The module of the entry, which its first channel group shares, and the
// module of the second group.
const QLatin1String kOldModule("paModule");
const QLatin1String kOldSecondModule("utModuleId");

// Earlier names of the kind that is now the second one.
const QLatin1String kOldKindLabels[] = {QLatin1String("Simulation"), QLatin1String("Demo"),
                                        QLatin1String("SimulatedProbe")};

} // namespace

HardwareEntry::HardwareEntry(Param *parent, const QString &name)
    : Param(parent, name)
    , m_file(this, QStringLiteral("file"))
    , m_serialNumber(this, QStringLiteral("serialNum"))
    , m_maxVoltage(this, QStringLiteral("maxVoltage"), 0.0, true)
    , m_voltageStep(this, QStringLiteral("voltageStep"), 0.0, true)
    , m_rearmTime(this, QStringLiteral("rearmTime"), 0.0, true)
    , m_minPulseInterval(this, QStringLiteral("minPulseInterval"), 0.0, true)
    , m_maxAcquisitionDelay(this, QStringLiteral("maxAcquisitionDelay"), 0.0, true)
    , m_maxAcquisitionTime(this, QStringLiteral("maxAcquisitionTime"), 0.0, true)
    , m_boards(this, QStringLiteral("boards"))
    , m_receivers(this, QStringLiteral("receivers"))
    , m_groupA(this, QStringLiteral("pa"))
    , m_groupB(this, QStringLiteral("ut"))
    , m_features(this, HardwareNames::features(), 0, ParamList::NoLimit)
    , m_registerValues(this, HardwareNames::registerValues())
    , m_kind(this, HardwareNames::kind())
    , m_label(new DeviceText(this, QStringLiteral("descriptiveName")))
    , m_layerVersion(this, QStringLiteral("layerVersion"))
    , m_module(this, HardwareNames::module())
    , m_bufferSize(this, QStringLiteral("bufferSize"), HardwareDefaults::upper, true)
    , m_firmwareVersion(this, QStringLiteral("firmwareVer"))
{
}

// The node base deletes the label with the other children.
HardwareEntry::~HardwareEntry() = default;

unsigned HardwareEntry::version() const
{
    return classVersion;
}

QString HardwareEntry::elementTypeName() const
{
    return typeName();
}

void HardwareEntry::readXml(const QDomElement &element)
{
    ParamLocker locker;
    const unsigned documentVersion = readXmlVersion(element);
    if (documentVersion == version()) {
        readChildrenXml(element);
        return;
    }
    // What a newer version means cannot be known here; reading it as the
    // current one would take its values for something they may not be.
    if (documentVersion > version())
        throw VersionMismatchException(path(), documentVersion, version(), 0);
    readUpgraded(element, documentVersion);
}

void HardwareEntry::readUpgraded(const QDomElement &element, unsigned documentVersion)
{
    QDomElement e = element.cloneNode(true).toElement();
    QDomDocument document = e.ownerDocument();
    const QString a = m_groupA.objectName();
    const QString b = m_groupB.objectName();

    if (documentVersion <= 1) {
        // The built-in defaults: the form of an entry as it is constructed.
        HardwareEntry defaults(nullptr, objectName());
        XmlSnapshot(&defaults).restoreInto(this);

        QDomElement groupA = document.createElement(a);
        QDomElement groupB = document.createElement(b);
        e.appendChild(groupA);
        e.appendChild(groupB);
        for (const FlatMove &move : kFlatMoves)
            moveElementAs(e, QLatin1String(move.oldName), move.intoA ? groupA : groupB, move.newName(m_groupA));

        QDomElement module = e.firstChildElement(kOldModule);
        if (!module.isNull()) {
            module.setTagName(m_module.objectName());
            groupA.appendChild(module.cloneNode(true));
        }
        moveElementAs(e, kOldSecondModule, groupB, m_module.objectName());

        QDomElement kind = e.firstChildElement(m_kind.objectName());
        if (!kind.isNull()) {
            const QString label = kind.attribute(kValueAttribute);
            for (const QLatin1String &oldLabel : kOldKindLabels) {
                if (label == oldLabel)
                    kind.setAttribute(kValueAttribute, EnumLeaf<ThreeWayChoiceQ>::allowedValues().at(1).first);
            }
        }
    }

    if (documentVersion <= 2) {
        static const QString amplitude = m_groupA.maxAmplitude().objectName();
        appendValueElement(e, document, a, amplitude, 100);
        appendValueElement(e, document, b, amplitude, 100);
    }

    if (documentVersion <= 3) {
        static const QString voltage = m_maxVoltage.objectName();
        static const QString step = m_voltageStep.objectName();
        QDomElement groupA = e.firstChildElement(a);
        QDomElement groupB = e.firstChildElement(b);
        appendZeroGroupElement(groupA, document, m_groupA.counters());
        appendZeroGroupElement(groupB, document, m_groupA.counters());
        appendValueElement(e, document, a, voltage, 0);
        appendValueElement(e, document, b, voltage, 0);
        appendValueElement(e, document, a, step, 0);
        appendValueElement(e, document, b, step, 0);
    }

    setXmlVersionAttribute(e, version());
    readChildrenXml(e);
}

HclObject *findHclEntryByParamName(const Param *node)
{
    return hclRegistry().value(node->objectName(), nullptr);
}

} // namespace param
} // namespace hmi
