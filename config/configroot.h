#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

class AcquisitionDataFlag;
class AnalysisStateLeaf;
class ConfigModeNode;
class EncodersConfig;
class InspectionConfig;
class KindTaggedNode;
class LoaderFlag;
class PartConfig;
class ProbeList;
class ProductIdLeaf;
class ProductProfileNode;
class ProfileNotifierNode;
class ReferenceAScanList;
class RootFrame;
class ScanList;
class SeparateReceiverFlag;
class TfmScan;

// The root of one open file's configuration (node kind 1), under the file's
// node: the file's flags, product identity and profile, reference frame and
// analysis state, then the sections of the configuration, the scans last.
// Sections reach one another through it. A new root holds one probe and one
// sector scan; one made to be read (ConfigToBeRead) has them once read, unless
// its document lists probes or scans of its own.
class ConfigRoot : public hmi::param::Param
{
    HMI_PARAM_TYPE(ConfigRoot, hmi::param::Param)

public:
    // The product id is the application's current one when the text is empty.
    // A section that cannot be built leaves no part of the root behind.
    ConfigRoot(hmi::param::Param *parent, const QString &name, const QString &productId);
    ~ConfigRoot() override;

    // The configuration root that encloses the node, the node itself first.
    // Throws as hmi::param::findConfigRoot does.
    static ConfigRoot *find(hmi::param::Param *node);
    static const ConfigRoot *find(const hmi::param::Param *node);

    int kind() const override { return ConfigRootKind; }
    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 2; }
    // A configuration of the first version targets the legacy product unless
    // its own product id says otherwise.
    void readXml(const QDomElement &element) override;

    // Under the lock: the part, the probes and the scans locked against
    // edits, or explicitly unlocked.
    void lockSections();
    void unlockSections();

    // The product of configurations written before the product id existed.
    static QString legacyProductId();

    // Under the lock: the first scan whose transmitting or receiving probe
    // reference designates the probe of that key; throws ParamException
    // when no scan uses it.
    KindTaggedNode *scanUsingProbe(const QString &probeKey) const;
    bool isProbeUsed(const QString &probeKey) const;
    // Under the lock: the first scan of the TFM kind, as a TFM scan; null
    // when there is none, or when that scan is not of the TFM scan type.
    TfmScan *firstTfmScan() const;
    bool hasTfmScan() const;
    // Under the lock: the scan's place in the scan list from 0, which is
    // also the number of its group record in every recorded frame; -1 for a
    // node that is not one of its elements (a scan of another file).
    int scanIndex(const hmi::param::Param *scan) const;
    // What the configuration mode stands for, for the user.
    QString modeText() const;

    // Under the lock: whether the configuration mode of the node's
    // configuration is not 1 (conventional channels in use), respectively
    // not 2 (phased-array channels in use). Throw as find does.
    static bool stateIsNotOne(const hmi::param::Param *node);
    static bool stateIsNotTwo(const hmi::param::Param *node);
    // Under the lock: whether some scan of the root's scan list focuses
    // with the fourth focalisation; false without scans.
    static bool anyScanKindTest(const ConfigRoot &root);
    // Under the lock: whether some scan of the scan list is a full-matrix
    // capture; false without scans.
    bool anyScanSatisfies() const;

    AcquisitionDataFlag *acquisitionDataFlag() const { return m_acquisitionData; }
    LoaderFlag *loaderFlag() const { return m_loaderFlag; }
    ProductIdLeaf *productId() const { return m_productId; }
    ProductProfileNode *productProfile() const { return m_productProfile; }
    ProfileNotifierNode *profileNotifier() const { return m_profileNotifier; }
    RootFrame *rootFrame() const { return m_rootFrame; }
    AnalysisStateLeaf *analysisState() const { return m_analysisState; }
    SeparateReceiverFlag *separateReceiver() const { return m_separateReceiver; }
    PartConfig *part() const { return m_part; }
    EncodersConfig *encoders() const { return m_encoders; }
    ProbeList *probes() const { return m_probes; }
    ConfigModeNode *configMode() const { return m_configMode; }
    InspectionConfig *inspection() const { return m_inspection; }
    ReferenceAScanList *referenceAScans() const { return m_referenceAScans; }
    ScanList *scans() const { return m_scans; }

private:
    void setSectionsEditState(int state);

    AcquisitionDataFlag *m_acquisitionData = nullptr;
    LoaderFlag *m_loaderFlag = nullptr;
    ProductIdLeaf *m_productId = nullptr;
    ProductProfileNode *m_productProfile = nullptr;
    ProfileNotifierNode *m_profileNotifier = nullptr;
    RootFrame *m_rootFrame = nullptr;
    AnalysisStateLeaf *m_analysisState = nullptr;
    SeparateReceiverFlag *m_separateReceiver = nullptr;
    PartConfig *m_part = nullptr;
    EncodersConfig *m_encoders = nullptr;
    ProbeList *m_probes = nullptr;
    ConfigModeNode *m_configMode = nullptr;
    InspectionConfig *m_inspection = nullptr;
    ReferenceAScanList *m_referenceAScans = nullptr;
    ScanList *m_scans = nullptr;
    // Made to be read: the default probe and scan wait for the reading.
    bool m_defaultElementsToBeRead = false;
};
