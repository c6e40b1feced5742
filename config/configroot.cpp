/*
 * Builds and reads the configuration tree of one open file and answers questions about it. The
 * constructor makes the nodes in the order of their needs: the product id before the profile that
 * takes it, the probes and scans before the mode node and the inspection, and the default scan at
 * the very end. A root made to be read puts off its default probe and scan until readXml. The
 * queries work under the parameter lock, on the scan list or the mode node's value.
 */
#include "config/configroot.h"

#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configmodenode.h"
#include "config/configtoberead.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"
#include "config/probe/probelist.h"
#include "config/productidleaf.h"
#include "config/productprofilenode.h"
#include "config/profilenotifiernode.h"
#include "config/referenceascanlist.h"
#include "config/rootframe.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/separatereceiverflag.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "support/productprofile.h"

#include <QCoreApplication>
#include <QDomElement>

#include <algorithm>

ConfigRoot::ConfigRoot(hmi::param::Param *parent, const QString &name, const QString &productId)
    : Param(parent, name)
{
    hmi::param::ParamLocker locker;
    m_acquisitionData = new AcquisitionDataFlag(this, QStringLiteral("acquisitionData"), false);
    m_loaderFlag = new LoaderFlag(this, QStringLiteral("loaderFlag"), false);
    m_productId = new ProductIdLeaf(this, QStringLiteral("productId"));
    m_productId->setValue(productId.isEmpty() ? currentProductId() : productId);
    m_productId->watch(m_acquisitionData);
    m_productProfile = new ProductProfileNode(this, QStringLiteral("productProfile"), m_productId);
    m_profileNotifier = new ProfileNotifierNode(this, QStringLiteral("profileNotifier"), m_productProfile);
    m_rootFrame = new RootFrame(this, QStringLiteral("rootFrame"));
    m_analysisState = new AnalysisStateLeaf(this, QStringLiteral("analysisState"));
    m_separateReceiver = new SeparateReceiverFlag(this, QStringLiteral("separateReceiver"));
    m_part = new PartConfig(this, QStringLiteral("part"));
    m_encoders = new EncodersConfig(this, QStringLiteral("encoders"));
    m_probes = new ProbeList(this, QStringLiteral("probes"));
    // Kept in a member, so that readXml goes by the state at construction and not by the one at
    // the time of reading.
    m_defaultElementsToBeRead = ConfigToBeRead::isActive();
    if (m_defaultElementsToBeRead)
        m_probes->requireProbeToBeRead();
    else
        m_probes->requireProbe();
    m_scans = new ScanList(this, QStringLiteral("scans"));
    m_configMode =
        new ConfigModeNode(this, QStringLiteral("configMode"), m_probes, m_scans, m_productProfile, m_profileNotifier);
    // It counts the probes and the scans, so it comes after them.
    m_inspection = new InspectionConfig(this, QStringLiteral("inspection"));
    m_referenceAScans = new ReferenceAScanList(this, QStringLiteral("referenceAScans"));
    // The root frame and the separate receiver were made before the inspection existed, so they
    // can be linked to it only now.
    m_rootFrame->addInput(m_inspection);
    m_separateReceiver->followProfile(m_inspection->hardwareProfile());
    // The list was made early because the mode node takes it; this puts it back behind the
    // sections made since.
    moveChildToEnd(m_scans);
    // Appended once all the sections exist, since a scan may reach them through the root.
    if (!m_defaultElementsToBeRead)
        m_scans->append(BeamScan::typeName());
}

ConfigRoot::~ConfigRoot()
{
    hmi::param::ParamLocker locker;
    // The profile it follows comes from the inspection, which is deleted before the separate
    // receiver itself, so the link has to be cut first.
    m_separateReceiver->releaseProfile();
    // The sections go before the nodes that they may watch.
    delete m_scans;
    delete m_inspection;
    delete m_probes;
    delete m_part;
    delete m_encoders;
    delete m_separateReceiver;
    delete m_analysisState;
    delete m_rootFrame;
    delete m_acquisitionData;
    delete m_loaderFlag;
    delete m_referenceAScans;
}

ConfigRoot *ConfigRoot::find(hmi::param::Param *node)
{
    // Kind 1 is what marks a configuration root.
    return static_cast<ConfigRoot *>(hmi::param::findConfigRoot(node));
}

const ConfigRoot *ConfigRoot::find(const hmi::param::Param *node)
{
    return static_cast<const ConfigRoot *>(hmi::param::findConfigRoot(node));
}

void ConfigRoot::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // The legacy id is set before readChildrenXml, so that a product id in the document replaces
    // it. A version 1 document without one ends up with "QuillonClassic"; in other versions the
    // constructor's id stands unless the document gives one.
    if (hmi::param::readXmlVersion(element) == 1) {
        m_productId->setValue(legacyProductId());
        m_productId->readXml(QDomElement());
    }
    if (m_defaultElementsToBeRead) {
        // What a new root holds and the document does not replace, made
        // before the reading as in every new root.
        m_defaultElementsToBeRead = false;
        // An element that is present but empty still counts as a list, so it gets no default. A
        // document with scans but no probes gets the default probe and not the default scan. As
        // the flag is already cleared, a second reading adds nothing.
        if (element.firstChildElement(m_probes->objectName()).isNull())
            m_probes->requireProbe();
        if (element.firstChildElement(m_scans->objectName()).isNull())
            m_scans->append(BeamScan::typeName());
    }
    readChildrenXml(element);
}

void ConfigRoot::lockSections()
{
    setSectionsEditState(LockedEdit);
}

void ConfigRoot::unlockSections()
{
    setSectionsEditState(UnlockedEdit);
}

void ConfigRoot::setSectionsEditState(int state)
{
    hmi::param::ParamLocker locker;
    // The other sections, the encoders and the inspection among them, keep their edit state.
    for (Param *section : {static_cast<Param *>(m_part), static_cast<Param *>(m_probes), static_cast<Param *>(m_scans)})
        section->setEditState(state);
}

QString ConfigRoot::legacyProductId()
{
    return QStringLiteral("QuillonClassic");
}

KindTaggedNode *ConfigRoot::scanUsingProbe(const QString &probeKey) const
{
    hmi::param::ParamLocker locker;
    // A reference without a target matches no key.
    const auto designates = [&probeKey](const ProbeParamRef *reference) {
        const hmi::param::Param *probe = reference->target();
        return probe && probe->objectName() == probeKey;
    };
    for (KindTaggedNode *scan : m_scans->childListOf()) {
        const ScanConfig *parameters = scan->scanParameters();
        // List order decides, not the role: if the first scan receives on the probe and the second
        // transmits on it, the first is returned.
        if (designates(parameters->probeNameTx()) || designates(parameters->probeNameRx()))
            return scan;
    }
    throw hmi::param::ParamException(
        QCoreApplication::translate("ConfigRoot", "%1: no scan uses the probe %2.").arg(path(), probeKey));
}

// Turns the ParamException of a failed search into false; other exceptions pass through. The lock
// is held only inside scanUsingProbe, so a caller that acts on the answer has to hold it around
// both.
bool ConfigRoot::isProbeUsed(const QString &probeKey) const
{
    try {
        scanUsingProbe(probeKey);
        return true;
    } catch (const hmi::param::ParamException &) {
        return false;
    }
}

TfmScan *ConfigRoot::firstTfmScan() const
{
    hmi::param::ParamLocker locker;
    // A snapshot: a kind brought up to date may change the list.
    const QList<KindTaggedNode *> scans = m_scans->childListOf();
    for (KindTaggedNode *scan : scans) {
        const ScanConfig *parameters = scan->scanParameters();
        if (parameters && parameters->isTfmScan())
            return dynamic_cast<TfmScan *>(scan);
    }
    return nullptr;
}

bool ConfigRoot::hasTfmScan() const
{
    return firstTfmScan() != nullptr;
}

int ConfigRoot::scanIndex(const hmi::param::Param *scan) const
{
    hmi::param::ParamLocker locker;
    const QList<KindTaggedNode *> scans = m_scans->childListOf();
    const auto found = std::find(scans.cbegin(), scans.cend(), scan);
    return found == scans.cend() ? -1 : int(found - scans.cbegin());
}

QString ConfigRoot::modeText() const
{
    hmi::param::ParamLocker locker;
    // BothChannelsConfigMode has no case of its own and takes the default, as would a mode added
    // later.
    switch (qint32(m_configMode->value())) {
    case PhasedArrayOnlyConfigMode:
        return QCoreApplication::translate("ConfigRoot", "Phased array");
    case ConventionalOnlyConfigMode:
        return QCoreApplication::translate("ConfigRoot", "Conventional");
    default:
        return QCoreApplication::translate("ConfigRoot", "Phased array and conventional");
    }
}

namespace {

qint32 configurationModeOf(const hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    return qint32(ConfigRoot::find(node)->configMode()->value());
}

} // namespace

bool ConfigRoot::stateIsNotOne(const hmi::param::Param *node)
{
    return configurationModeOf(node) != PhasedArrayOnlyConfigMode;
}

// With both kinds of channels in use, this test and stateIsNotOne are both true; since the mode
// has a single value, at least one of them holds.
bool ConfigRoot::stateIsNotTwo(const hmi::param::Param *node)
{
    return configurationModeOf(node) != ConventionalOnlyConfigMode;
}

bool ConfigRoot::anyScanSatisfies() const
{
    hmi::param::ParamLocker locker;
    // Null until the constructor makes the scan list, so a call while the part, the encoders or
    // the probes are being built gives false.
    if (!m_scans)
        return false;
    const QList<KindTaggedNode *> scans = m_scans->childListOf();
    // Goes by the kind alone, whereas anyScanKindTest asks the scan's parameters.
    return std::any_of(scans.cbegin(), scans.cend(),
                       [](const KindTaggedNode *scan) { return scan->scanKind() == FmcScanKind; });
}

bool ConfigRoot::anyScanKindTest(const ConfigRoot &root)
{
    hmi::param::ParamLocker locker;
    if (!root.m_scans)
        return false;
    for (KindTaggedNode *scan : root.m_scans->childListOf()) {
        const ScanConfig *parameters = scan->scanParameters();
        // A scan without parameters is passed over and does not end the search.
        if (parameters && parameters->isFocalisationFour())
            return true;
    }
    return false;
}
