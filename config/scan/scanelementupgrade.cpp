/*
 * Turns the XML element that an older version stored for a scan into one with today's names and
 * layout. upgraded() clones the element, reads its version once and runs, in sequence, the steps
 * whose bound is not below that version, so later steps see the names and groups that earlier ones
 * made. The helpers rename, append, move or read direct children of the clone by tag name. The
 * live scan takes part too: it supplies member names and value texts, and one step writes into a
 * probe. upgradedScanKind() has to run first, because that probe is looked up through the renamed
 * reference.
 */
#include "config/scan/scanelementupgrade.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/findconfigroot.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/subsamplingchoice.h"

#include "support/hexception.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

namespace {

using hmi::param::Param;

const QString kScanUpgradeValueAttr = QStringLiteral("value");

// Names that older versions wrote and today's scan no longer knows.
const QString kScanUpgradeOldInspectionMember = QStringLiteral("waveMode");
// The single selection that becomes the first entry of the filtersSelections list.
const QString kScanUpgradeOldFilterSelection = QStringLiteral("filterSelection");
const QString kScanUpgradeOldPrf = QStringLiteral("prfValue");
// Names a child of the scan's element, while kScanUpgradeProbePulseWidth names the leaf of the
// probe that receives its value.
const QString kScanUpgradeOldProbePulseWidth = QStringLiteral("probePulseWidth");
const QString kScanUpgradeOldElementStep = QStringLiteral("elementStep");
const QString kScanUpgradeOldAmplitudeCount = QStringLiteral("amplitudeCount");
const QString kScanUpgradeOldProbeName = QStringLiteral("probeName");
const QString kScanUpgradeOldReceiverName = QStringLiteral("receiverName");
// A data file of a device whose model names this series needs its manual
// repetition frequency set.
const QString kScanUpgradeDeviceAttr = QStringLiteral("deviceModel");
// Matched as a case-sensitive substring of the attribute, so any text around it is accepted.
const QString kScanUpgradeDeviceSeries = QStringLiteral("UTX");
// Looked up under the configuration root, not under the scan.
const QString kScanUpgradeAcquisitionDataKey = QStringLiteral("acquisitionData");
const QString kScanUpgradeProbePulseWidth = QStringLiteral("pulseWidth");

// The members of the DGS group, in the order it builds them.
const QStringList &scanUpgradeDgsMembers()
{
    // Positions matter: scanUpgradeDgsOldElements() and the renames for versions up to 9 pick
    // names by index, so a name inserted in the middle would shift them onto other members. Only
    // an addition at the end leaves the indexes as they are.
    static const QStringList names{
        QStringLiteral("filterEnabled"), QStringLiteral("dgsSplit"),        QStringLiteral("rectify"),
        QStringLiteral("filterGain"),    QStringLiteral("filterVelocity"),  QStringLiteral("filterAttenuation"),
        QStringLiteral("filterRatio"),   QStringLiteral("filterThreshold"), QStringLiteral("filterResponse"),
        QStringLiteral("filterShape"),   QStringLiteral("filterLowCut"),    QStringLiteral("dgsRegLevel"),
        QStringLiteral("dgsNbrSubDGS"),  QStringLiteral("dgsUnits"),        QStringLiteral("dgsTolerance"),
        QStringLiteral("geometric"),     QStringLiteral("dgsRefCorrect")};
    return names;
}

// The scan member that versions 9 to 15 kept in the DGS group.
const QString kScanUpgradeDgsScanMember = QStringLiteral("valueSettingD");

// The nineteen elements that versions up to 8 kept directly under the scan,
// in the order they move into the DGS group.
const QStringList &scanUpgradeDgsOldElements()
{
    const QStringList &m = scanUpgradeDgsMembers();
    // Entries 5, 6, 8 and 9 are old names that the step for versions up to 9 turns into members 4,
    // 5, 8 and 7 respectively... for example dgsCut, entry 8, becomes filterThreshold, member 7.
    static const QStringList names{m.at(0),
                                   m.at(1),
                                   m.at(2),
                                   QStringLiteral("dgsCurveCount"), // no member today
                                   m.at(3),
                                   QStringLiteral("dgsVelocity"),
                                   QStringLiteral("dgsAttenuation"),
                                   m.at(6),
                                   QStringLiteral("dgsCut"),
                                   QStringLiteral("dgsResponse"),
                                   m.at(9),
                                   m.at(10),
                                   m.at(11),
                                   kScanUpgradeDgsScanMember,
                                   m.at(12),
                                   m.at(13),
                                   m.at(14),
                                   m.at(15),
                                   m.at(16)};
    return names;
}

// The children of the TFM settings as versions up to 17 named them, with
// today's names, in the order they are renamed.
const QList<QPair<QString, QString>> &scanUpgradeTfmRenames()
{
    // No new name equals one of the old names, so the renames cannot chain and their order does
    // not change the result.
    static const QList<QPair<QString, QString>> renames{
        {QStringLiteral("roiIndexMin"), QStringLiteral("roiMinIndex")},
        {QStringLiteral("roiIndexMax"), QStringLiteral("roiMaxIndex")},
        {QStringLiteral("roiResolutionIndex"), QStringLiteral("roiIndexResolution")},
        {QStringLiteral("roiDepthMin"), QStringLiteral("roiMinDepth")},
        {QStringLiteral("roiDepthMax"), QStringLiteral("roiMaxDepth")},
        {QStringLiteral("roiResolutionDepth"), QStringLiteral("roiDepthResolution")},
        {QStringLiteral("roiScanFrameFirst"), QStringLiteral("roiFirstScanFrame")},
        {QStringLiteral("roiScanFrameLast"), QStringLiteral("roiLastScanFrame")},
        {QStringLiteral("roiIndexFrameFirst"), QStringLiteral("roiFirstIndexFrame")},
        {QStringLiteral("roiIndexFrameLast"), QStringLiteral("roiLastIndexFrame")},
        {QStringLiteral("tfmPropagationMode"), QStringLiteral("tfmPropagationMode1")}};
    return renames;
}

// The index of each value name of the single choice that versions up to 6
// stored where a set of choices is stored today.
const QHash<QString, int> &scanUpgradeChoiceIndexes()
{
    static const QHash<QString, int> indexes = [] {
        // Filled from the enumeration's own value names, so a stored text is recognised only while
        // it equals a name in use today.
        QHash<QString, int> table;
        for (int i = 0; i < 6; ++i)
            table.insert(hmi::param::enumValueName<SixWayChoiceD>(i), i);
        return table;
    }();
    return indexes;
}

void scanUpgradeRename(QDomElement &parent, const QString &from, const QString &to)
{
    // Touches the first direct child of that name only; its attributes, children and position
    // stay. Without such a child the parent is left alone.
    QDomElement e = parent.firstChildElement(from);
    if (!e.isNull())
        e.setTagName(to);
}

QDomElement scanUpgradeAppend(QDomElement &parent, const QString &name, const QString &value)
{
    // Does not look for an existing child of that name. The lookups in these steps take the first
    // match, so an element already present goes before the one appended here.
    QDomElement e = parent.ownerDocument().createElement(name);
    e.setAttribute(kScanUpgradeValueAttr, value);
    parent.appendChild(e);
    return e;
}

// The value text of a child element; null when the child or its value is missing.
QString scanUpgradeValue(const QDomElement &parent, const QString &name)
{
    const QDomElement e = parent.firstChildElement(name);
    // Missing is reported as a null string, and callers test isNull() to tell an absent value from
    // a stored one.
    return e.isNull() || !e.hasAttribute(kScanUpgradeValueAttr) ? QString() : e.attribute(kScanUpgradeValueAttr);
}

// The text the member writes for the second of its two values.
QString scanUpgradeSecondValueText(Param *member)
{
    // The step that appends prfControl and the later step that compares it both take their text
    // from here, so the two agree whether the member writes a value name or the number 1. A null
    // member gets the number.
    if (member && member->metaTypeId() == qMetaTypeId<TwoWayChoiceM>())
        return hmi::param::enumValueName<TwoWayChoiceM>(1);
    return QString::number(1);
}

bool scanUpgradeHoldsAcquisitionData(Param *scan)
{
    // An HException during the lookup counts as no acquisition data, as does a missing flag or one
    // that is not a Leaf, so the upgrade goes on.
    try {
        Param *root = hmi::param::findConfigRoot(scan);
        const auto *flag = qobject_cast<const hmi::param::Leaf *>(root->findChild(kScanUpgradeAcquisitionDataKey));
        return flag && flag->variantValue().toBool();
    } catch (const HException &) {
        return false;
    }
}

// The value that versions up to 8 kept under the scan belongs to the
// transmitting probe; without one it is dropped.
void scanUpgradeProbeValue(KindTaggedNode *scan, const QDomElement &copy)
{
    // The width goes straight into the leaf of the live probe; the old element itself stays in the
    // copy. The probe must already be in the reference's container, otherwise nothing is written.
    const QDomElement old = copy.firstChildElement(kScanUpgradeOldProbePulseWidth);
    if (old.isNull())
        return;
    bool ok = false;
    // A missing or unreadable number is written to the probe as 0, not skipped.
    double value = old.attribute(kScanUpgradeValueAttr).toDouble(&ok);
    if (!ok)
        value = 0.0;
    // The transmitter the scan designates once it is read: the stored one,
    // else the one it designates now.
    FirstProbeRef *reference = scan->scanParameters()->probeNameTx();
    // A stored name wins even when the container has no probe of that name; there is no second try
    // with the current one, and the width is then dropped.
    const QString stored = scanUpgradeValue(copy, reference->objectName());
    Param *probes = reference->container();
    Param *probe = probes ? probes->findChild(stored.isNull() ? reference->value() : stored) : nullptr;
    if (auto *leaf = probe ? qobject_cast<hmi::param::Leaf *>(probe->findChild(kScanUpgradeProbePulseWidth)) : nullptr)
        leaf->setValueFromVariant(value);
}

void scanUpgradeDecrement(QDomElement &copy, const QString &name)
{
    QDomElement e = copy.firstChildElement(name);
    if (e.isNull())
        return;
    // The value is handled as a whole number: a stored 16 becomes 15.
    const int value = e.attribute(kScanUpgradeValueAttr).toInt();
    e.setAttribute(kScanUpgradeValueAttr, QString::number(value - 1));
}

// The name of the scan's TFM settings; empty when the scan holds none.
QString scanUpgradeTfmName(KindTaggedNode *scan)
{
    // Found by type instead of by a fixed name, so the XML lookup follows the object name the
    // child really has. The first match is taken.
    for (Param *child : scan->children()) {
        if (dynamic_cast<TfmConfig *>(child))
            return child->objectName();
    }
    return QString();
}

} // namespace

void ScanElementUpgrade::moveChild(const QString &name, QDomElement &from, QDomElement &to)
{
    // The handle refers to the node itself, so attributes and subtree travel with it and it stays
    // valid between removal and insertion. Only direct children are searched, and a second one of
    // the same name stays behind.
    QDomElement e = from.firstChildElement(name);
    if (e.isNull())
        return;
    from.removeChild(e);
    to.appendChild(e);
}

QDomElement ScanElementUpgrade::upgradedScanKind(const QDomElement &stored)
{
    // Copies of a QDomElement share one node; only a deep clone is independent. Without it the
    // renames would show up in the caller's document.
    QDomElement copy = stored.cloneNode(true).toElement();
    if (hmi::param::readXmlVersion(stored) <= 1) {
        scanUpgradeRename(copy, kScanUpgradeOldProbeName, QStringLiteral("probeNameTx"));
        scanUpgradeRename(copy, kScanUpgradeOldReceiverName, QStringLiteral("probeNameRx"));
    }
    return copy;
}

QDomElement ScanElementUpgrade::upgraded(KindTaggedNode *scan, const QDomElement &stored)
{
    // Held over all steps, because they read members of the live scan and may write a probe's
    // leaf.
    hmi::param::ParamLocker locker;
    QDomElement copy = stored.cloneNode(true).toElement();
    // Fixed for the whole run: a file of version 12 passes the tests for 12 to 17 and skips the
    // ones below.
    const unsigned v = hmi::param::readXmlVersion(stored);
    if (v >= currentVersion)
        return copy;

    if (v <= 4) {
        // The old member was kept once, in the inspection section, so it is reached through the
        // document's root and each old scan gets a clone of its own. Appending the original would
        // take it out of the caller's document. A root with another tag gives null elements and
        // nothing is added.
        const QDomElement config = stored.ownerDocument().documentElement();
        const QDomElement inspection = config.tagName() == QLatin1String("config")
            ? config.firstChildElement(QStringLiteral("inspection"))
            : QDomElement();
        const QDomElement kept = inspection.firstChildElement(kScanUpgradeOldInspectionMember);
        if (!kept.isNull())
            copy.appendChild(kept.cloneNode(true));
    }
    if (v <= 3) {
        Param *list = scan->findChild(QStringLiteral("filtersSelections"));
        if (list && list->childCount() > 0) {
            // Both tag names come from the live list. The list element is added even when no old
            // selection is stored, and is then empty.
            QDomElement listElement = copy.ownerDocument().createElement(list->objectName());
            copy.appendChild(listElement);
            QDomElement single = copy.firstChildElement(kScanUpgradeOldFilterSelection);
            if (!single.isNull()) {
                // Renamed before the move, because moveChild() is given the new tag name to search
                // for.
                single.setTagName(list->childAt(0)->objectName());
                moveChild(single.tagName(), copy, listElement);
            }
        }
    }
    if (v <= 6) {
        const QString text = scanUpgradeValue(copy, QStringLiteral("computedIntA"));
        const auto found = scanUpgradeChoiceIndexes().constFind(text);
        if (!text.isNull() && found != scanUpgradeChoiceIndexes().constEnd()) {
            // One choice becomes a set with one bit: index 3 is stored as 1 << 3 = 8, and
            // ScanSetChoice finds the same bit again as the lowest one set. A text that matches no
            // name leaves computedIntA in place and adds no set.
            scanUpgradeAppend(copy, QStringLiteral("intSettingB"), QString::number(1 << found.value()));
            copy.removeChild(copy.firstChildElement(QStringLiteral("computedIntA")));
        }
    }
    if (v <= 7) {
        // The step for versions up to 16 tests prfControl and may overwrite manualPrf, so both
        // have to exist under these names before it runs.
        scanUpgradeRename(copy, kScanUpgradeOldPrf, QStringLiteral("manualPrf"));
        scanUpgradeAppend(copy, QStringLiteral("prfControl"),
                          scanUpgradeSecondValueText(scan->findChild(QStringLiteral("prfControl"))));
    }
    if (v <= 8) {
        scanUpgradeProbeValue(scan, copy);
        QDomElement group = copy.ownerDocument().createElement(QStringLiteral("dgsParams"));
        for (const QString &name : scanUpgradeDgsOldElements())
            moveChild(name, copy, group);
        // A scan that had none of the old elements gets no empty group.
        if (group.hasChildNodes())
            copy.appendChild(group);
    }
    // Looked up only now, since the step above may just have made the group. The handle shares its
    // node with the copy, so what later steps do through it reaches the result.
    QDomElement dgs = copy.firstChildElement(QStringLiteral("dgsParams"));
    if (v <= 9 && !dgs.isNull()) {
        const QStringList &old = scanUpgradeDgsOldElements();
        const QStringList &members = scanUpgradeDgsMembers();
        // The indexes differ by one because the old list has dgsCurveCount at 3, which has no
        // counterpart among the members.
        scanUpgradeRename(dgs, old.at(5), members.at(4));
        scanUpgradeRename(dgs, old.at(6), members.at(5));
        scanUpgradeRename(dgs, old.at(9), members.at(8));
        scanUpgradeRename(dgs, old.at(8), members.at(7));
    }
    if (v <= 10)
        scanUpgradeRename(copy, kScanUpgradeOldElementStep, QStringLiteral("choiceSettingE"));
    if (v <= 12) {
        const QPair<QString, QString> pairs[] = {
            {QStringLiteral("processingNodeC"), QStringLiteral("processingNodeD")},
            {QStringLiteral("processingNodeA"), QStringLiteral("processingNodeB")}};
        for (const auto &pair : pairs) {
            const QDomElement source = copy.firstChildElement(pair.first);
            if (source.isNull())
                continue;
            // The source keeps its name and content; the clone takes the second name, so both
            // nodes start with equal settings.
            QDomElement duplicate = source.cloneNode(true).toElement();
            duplicate.setTagName(pair.second);
            copy.appendChild(duplicate);
        }
    }
    if (v <= 13)
        scanUpgradeRename(copy, kScanUpgradeOldAmplitudeCount, QStringLiteral("computedIntH"));
    // Has to come before the next test of this flag: a file that stored none now reads false
    // there, and its last elements are not lowered.
    if (v <= 14)
        scanUpgradeAppend(copy, QStringLiteral("kindVariantFlag"), QVariant(false).toString());
    // For a file of version 8 or older this undoes part of the grouping: valueSettingD went from
    // the scan into the group above and now returns to the scan.
    if (v <= 15 && !dgs.isNull())
        moveChild(kScanUpgradeDgsScanMember, dgs, copy);
    if (v <= 16) {
        // Compared as text with what QVariant writes for a true bool, so a flag stored as 1 would
        // not match.
        if (scanUpgradeValue(copy, QStringLiteral("kindVariantFlag")) == QVariant(true).toString()) {
            scanUpgradeDecrement(copy, QStringLiteral("lastActiveElementTx"));
            scanUpgradeDecrement(copy, QStringLiteral("lastActiveElementRx"));
        }
        // All four conditions must hold. The device is read from the stored scan element's own
        // attribute, and both settings are compared as the texts written today, so a missing
        // selector does not match. prfControl may be the value that the step for versions up to 7
        // appended.
        if (scanUpgradeHoldsAcquisitionData(scan)
            && stored.attribute(kScanUpgradeDeviceAttr).contains(kScanUpgradeDeviceSeries)
            && scanUpgradeValue(copy, QStringLiteral("subSamplingSelector"))
                == hmi::param::enumValueName(EverySampleSubSampling)
            && scanUpgradeValue(copy, QStringLiteral("prfControl"))
                == scanUpgradeSecondValueText(scan->findChild(QStringLiteral("prfControl")))) {
            QDomElement manual = copy.firstChildElement(QStringLiteral("manualPrf"));
            // An existing element is changed in place, whatever it held; a second one appended
            // behind it would be passed over by a lookup of the first match.
            if (manual.isNull())
                scanUpgradeAppend(copy, QStringLiteral("manualPrf"), QString::number(1));
            else
                manual.setAttribute(kScanUpgradeValueAttr, QString::number(1));
        }
    }
    if (v <= 17) {
        const QString tfmName = scanUpgradeTfmName(scan);
        // Without a TFM child in the live scan the element stays null and the renames are skipped,
        // even if the file holds such settings.
        QDomElement tfm = tfmName.isEmpty() ? QDomElement() : copy.firstChildElement(tfmName);
        if (!tfm.isNull()) {
            for (const auto &rename : scanUpgradeTfmRenames())
                scanUpgradeRename(tfm, rename.first, rename.second);
        }
    }
    return copy;
}
