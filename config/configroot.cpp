#include "config/configroot.h"

#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/encoders/encodersconfig.h"
#include "config/partconfig.h"
#include "config/probelist.h"
#include "config/productidleaf.h"
#include "config/productprofilenode.h"
#include "config/profilenotifiernode.h"
#include "config/rootframe.h"
#include "config/scanlist.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"

#include "support/productprofile.h"

#include <QDomElement>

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
    m_part = new PartConfig(this, QStringLiteral("part"));
    m_encoders = new EncodersConfig(this, QStringLiteral("encoders"));
    m_probes = new ProbeList(this, QStringLiteral("probes"));
    m_scans = new ScanList(this, QStringLiteral("scans"));
    while (m_probes->count() == 0 && m_probes->append(ProbeConfig::typeName())) {
    }
    moveChildToEnd(m_scans);
}

ConfigRoot::~ConfigRoot()
{
    hmi::param::ParamLocker locker;
    // The sections go before the nodes that they may watch.
    delete m_scans;
    delete m_probes;
    delete m_part;
    delete m_encoders;
    delete m_analysisState;
    delete m_rootFrame;
    delete m_acquisitionData;
    delete m_loaderFlag;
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
    if (hmi::param::readXmlVersion(element) == 1) {
        m_productId->setValue(legacyProductId());
        m_productId->readXml(QDomElement());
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
    for (Param *section : {static_cast<Param *>(m_part), static_cast<Param *>(m_probes), static_cast<Param *>(m_scans)})
        section->setEditState(state);
}

QString ConfigRoot::legacyProductId()
{
    return QStringLiteral("QuillonClassic");
}
