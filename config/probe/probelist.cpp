/*
 * Holds the probes of a configuration: creates them by type name, replaces one by a probe of
 * another type, reads them from XML and checks their number. XML that lacks something the current
 * form needs is completed or renamed on a copy, which then goes to the base class reading.
 * Replacing also goes through XML, with a snapshot of the old probe from which some members are
 * taken out. The count rules rest on marking: unmarked probes count as phased-array, the rest as
 * conventional.
 */
#include "config/probe/probelist.h"

#include "config/probe/listuniqueintleaf.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probevariantdelta.h"
#include "config/scan/scandeviceproperties.h"

#include "param/core/paramlocker.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QDomElement>

namespace probelistxml {

// The older names and the classes that now stand for them; the first three
// are renamed in documents of the first version only.
struct Rename
{
    const QString &older;
    const QString &current;
    // The newest document version in which the older name is still replaced.
    unsigned lastVersion;
};

} // namespace probelistxml

ProbeList::ProbeList(hmi::param::Param *parent, const QString &name)
    : MarkedElementList(parent, name, 0, kMaximumCount)
{
}

ProbeList::~ProbeList()
{
    // The probes outlive the registry: they go with the node's children.
    hmi::param::ParamLocker locker;
    // Each registered connector is told to forget the list before the registry is emptied, since
    // connectors change that registry themselves and could otherwise reach into a destroyed list.
    for (auto it = m_connectors.keyBegin(); it != m_connectors.keyEnd(); ++it)
        (*it)->forgetList();
    m_connectors.clear();
}

const QString &ProbeList::maxProbesKey()
{
    static const QString key = QStringLiteral("maxProbes");
    return key;
}

const QString &ProbeList::maxPhasedArrayProbesKey()
{
    static const QString key = QStringLiteral("maxPhasedArrayProbes");
    return key;
}

const QString &ProbeList::maxConventionalProbesKey()
{
    static const QString key = QStringLiteral("maxConventionalProbes");
    return key;
}

const QStringList &ProbeList::olderTypeNames()
{
    // readXml() picks these names by position, so their order must not change.
    static const QStringList names = {QStringLiteral("UltrasonicProbe"), QStringLiteral("ContactProbe"),
                                      QStringLiteral("ContactProbeMode2"), QStringLiteral("MatrixArrayProbe")};
    return names;
}

hmi::param::ParamFactory *ProbeList::elementFactory() const
{
    return &probeTypes();
}

QString ProbeList::defaultElementTypeName() const
{
    return ProbeVariantAlpha::typeName();
}

void ProbeList::requireProbe()
{
    hmi::param::ParamLocker locker;
    setMinimumCount(1);
    // Ends as soon as the list holds a probe or append() refuses, so a refusal cannot loop
    // forever.
    while (count() == 0 && append(QString())) {}
}

void ProbeList::requireProbeToBeRead()
{
    hmi::param::ParamLocker locker;
    setMinimumCount(1);
}

void ProbeList::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    const unsigned stored = hmi::param::readXmlVersion(element);
    if (stored >= version()) {
        MarkedElementList::readXml(element);
        return;
    }
    const QStringList &older = olderTypeNames();
    // With version() at 3, the last entry applies up to version 2 and the others up to version 1:
    // a stored 2 turns MatrixArrayProbe into the ProbeVariantBeta name but leaves ContactProbe as
    // it is.
    const probelistxml::Rename renames[] = {
        {older.at(0), ProbeConfig::typeName(), 1},
        {older.at(1), ProbeVariantGamma::typeName(), 1},
        {older.at(2), ProbeVariantDelta::typeName(), 1},
        {older.at(3), ProbeVariantBeta::typeName(), version() - 1},
    };
    const QString classAttribute = hmi::param::StandardNames::classAttribute();
    // QDomElement is a handle to shared nodes, so the deep clone keeps the renaming out of the
    // caller's document.
    QDomElement copy = element.cloneNode(true).toElement();
    for (QDomElement e = copy.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString type = e.attribute(classAttribute);
        for (const probelistxml::Rename &rename : renames) {
            if (stored <= rename.lastVersion && type == rename.older) {
                e.setAttribute(classAttribute, rename.current);
                break;
            }
        }
    }
    // The copy now states the current version, to match the names it holds.
    copy.setAttribute(hmi::param::StandardNames::ver(), QString::number(version()));
    MarkedElementList::readXml(copy);
}

hmi::param::Param *ProbeList::readElementXml(const QDomElement &element, hmi::param::Param *existing)
{
    hmi::param::ParamLocker locker;
    auto *probe = dynamic_cast<ProbeConfig *>(existing);
    const QString wedgesKey = QStringLiteral("wedges");
    if (!probe || !element.firstChildElement(wedgesKey).isNull())
        return MarkedElementList::readElementXml(element, existing);
    QDomElement copy = element.cloneNode(true).toElement();
    // The wedges the probe has now are written into the copy, so the base reading finds them as if
    // the element had held them. importNode() is needed because the snapshot's nodes belong to
    // another document.
    const hmi::param::XmlSnapshot wedges(probe->wedgeList(), hmi::param::XmlIdentity);
    copy.appendChild(copy.ownerDocument().importNode(wedges.documentElement(), true));
    return MarkedElementList::readElementXml(copy, existing);
}

const QStringList &ProbeList::kindMemberKeys()
{
    static const QStringList keys = {QStringLiteral("dualElement"),       QStringLiteral("mode"),
                                     QStringLiteral("connector"),         QStringLiteral("elementSizeDim1"),
                                     QStringLiteral("elementSizeDim2"),   QStringLiteral("elementOffsetDim1"),
                                     QStringLiteral("elementOffsetDim2"), QStringLiteral("elementPitchDim1"),
                                     QStringLiteral("elementPitchDim2"),  QStringLiteral("nbElementsDim1"),
                                     QStringLiteral("nbElementsDim2"),    QStringLiteral("firstElement"),
                                     QStringLiteral("elementStates")};
    return keys;
}

ProbeConfig *ProbeList::replaceProbe(ProbeConfig *probe, const QString &typeName)
{
    hmi::param::ParamLocker locker;
    if (!probe || probe->parentParam() != this)
        throw HException(QStringLiteral("%1: the probe to replace is not in the list").arg(path()),
                         HException::MissingObject);
    auto *created = dynamic_cast<ProbeConfig *>(createElement(probe->objectName(), typeName));
    if (!created)
        throw HException(QStringLiteral("%1: the type %2 makes no probe").arg(path(), typeName), HException::Internal);
    // The new probe comes last: the probes after the old one follow it there.
    const QList<hmi::param::Param *> elements = children();
    // With A, B, C and B being replaced by N, the list is A, B, C, N; moving C to the end gives A,
    // B, N, C, and removing B leaves N in its place. The loop walks a list taken beforehand, so
    // the moves do not disturb its indexes.
    for (int i = elements.indexOf(probe) + 1; i < elements.size(); ++i) {
        if (elements.at(i) != created)
            moveChildToEnd(elements.at(i));
    }
    hmi::param::XmlSnapshot kept(probe, hmi::param::XmlObservation);
    QDomElement element = kept.documentElement();
    // What the kind decides is cut from the snapshot, so the reading below has no old value to put
    // there. A key missing from kindMemberKeys() would carry the old kind's value into the new
    // probe.
    for (const QString &key : kindMemberKeys()) {
        const QDomElement decided = element.firstChildElement(key);
        if (!decided.isNull())
            element.removeChild(decided);
    }
    created->readXml(element);
    remove(probe);
    return created;
}

bool ProbeList::probeCountsAllowed(QString *message)
{
    const ScanDeviceProperties properties(this);
    const unsigned int phasedArray = unsigned(countUnmarkedChildren());
    const unsigned int conventional = unsigned(count()) - phasedArray;
    struct Limit
    {
        unsigned int count;
        unsigned int maximum;
        const char *text;
    };
    const Limit limits[] = {
        {phasedArray, properties.unsignedValue(maxPhasedArrayProbesKey(), kDefaultMaxPhasedArrayProbes),
         QT_TRANSLATE_NOOP("ProbeList", "The instrument takes at most %1 phased-array probes.")},
        {conventional, properties.unsignedValue(maxConventionalProbesKey(), kDefaultMaxConventionalProbes),
         QT_TRANSLATE_NOOP("ProbeList", "The instrument takes at most %1 conventional probes.")},
        {unsigned(count()), properties.unsignedValue(maxProbesKey(), kDefaultMaxProbes),
         QT_TRANSLATE_NOOP("ProbeList", "The instrument takes at most %1 probes.")},
    };
    // With the default limits, 4 phased-array and 3 conventional probes pass the first two entries
    // but fail the third, 7 against 6. The first limit exceeded ends the check.
    for (const Limit &limit : limits) {
        if (limit.count <= limit.maximum)
            continue;
        if (message && !message->isNull())
            *message = QCoreApplication::translate("ProbeList", limit.text).arg(limit.maximum);
        return false;
    }
    return true;
}

int ProbeList::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    return probeCountsAllowed(message) ? MarkedElementList::preValidate(message) : hmi::param::PreValidation::Invalid;
}

bool ProbeList::checkCount(bool deep, QString *message)
{
    hmi::param::ParamLocker locker;
    // The shallow check and the probe limits come first; the base's deep check runs only when both
    // pass.
    if (!MarkedElementList::checkCount(false, message) || !probeCountsAllowed(message))
        return false;
    return deep ? MarkedElementList::checkCount(true, message) : true;
}
