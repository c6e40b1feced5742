#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/hardwareprofile.h"

#include "config/configflags.h"
#include "config/productprofilenode.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/devices/devicelist.h"
#include "param/devices/hardwareentrylist.h"
#include "param/enums/hardwareentrykind.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"

#include <QCoreApplication>

namespace {

hmi::param::Param *hardwareProfileList()
{
    try {
        return hmi::param::ParamSys::localDevice()->hardwareEntries();
    } catch (const hmi::param::ParamException &) {
        // A tree without its device list (a tool's, a test's) has no profiles.
        return nullptr;
    }
}

// The file node that encloses the node: the parent of its configuration
// root, which is the node of kind 1 above it.
const hmi::param::Param *hardwareProfileFileNode(const hmi::param::Param *node)
{
    for (const hmi::param::Param *p = node; p; p = p->parentParam()) {
        if (p->kind() == hmi::param::Param::ConfigRootKind)
            return p->parentParam();
    }
    return nullptr;
}

} // namespace

const QString &HardwareProfileRef::productListKey()
{
    static const QString key = QStringLiteral("hardwareProducts");
    return key;
}

HardwareProfileRef::HardwareProfileRef(hmi::param::Param *parent, const QString &name, ProductProfileNode *properties,
                                       AcquisitionDataFlag *acquisitionData)
    : ParamRef(parent, name, hardwareProfileList(), false, false)
    , m_properties(properties)
    , m_acquisitionData(acquisitionData)
    , m_products(properties, productListKey())
{
    hmi::param::ParamLocker locker;
    if (properties)
        watch(properties);
    if (container())
        setTargetName(referenceDisplayText());
}

HardwareProfileRef::~HardwareProfileRef() = default;

QString HardwareProfileRef::emptySelectionText()
{
    return QCoreApplication::translate("HardwareProfileRef", "<none>");
}

QStringList HardwareProfileRef::productList() const
{
    return m_products.refreshCachedList().list();
}

QString HardwareProfileRef::referenceDisplayText() const
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *profiles = container();
    if (!profiles || profiles->isSuspended())
        return QString();
    try {
        const QList<hmi::param::Param *> entries = profiles->children();
        for (hmi::param::Param *entry : entries) {
            if (hardwareprofile::stateWord(entry) == SimulatorEntryKind)
                return entry->objectName();
        }
        for (const QString &product : productList()) {
            for (hmi::param::Param *entry : entries) {
                if (hardwareprofile::productText(entry) == product)
                    return entry->objectName();
            }
        }
        return entries.isEmpty() ? QString() : entries.first()->objectName();
    } catch (const HException &) {
        return QString();
    }
}

bool HardwareProfileRef::acceptsTarget(hmi::param::Param *node) const
{
    if (!node)
        return false;
    hmi::param::ParamLocker locker;
    if (hardwareprofile::stateWord(node) != OtherEntryKind
        && !productList().contains(hardwareprofile::productText(node)))
        return false;
    if (hardwareprofile::restrictionText(node).isEmpty())
        return true;
    const hmi::param::Param *file = hardwareProfileFileNode(this);
    return !file || !file->parentParam() || hardwareprofile::ownerText(node) == file->objectName();
}

bool HardwareProfileRef::setTarget(hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    return acceptsTarget(node) && ParamRef::setTarget(node);
}

int HardwareProfileRef::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *profiles = container();
    if (profiles && !profiles->isSuspended() && profiles->hasChild(value()) && targetName() == value())
        return hmi::param::PreValidation::Valid;
    return ParamRef::preValidate(message);
}

hmi::param::NamedValueList HardwareProfileRef::allowedValues(bool filter) const
{
    hmi::param::ParamLocker locker;
    hmi::param::NamedValueList values;
    if (hmi::param::Param *profiles = container()) {
        for (hmi::param::Param *entry : profiles->children()) {
            if (filter && (!acceptsTarget(entry) || !entry->isEnabled()))
                continue;
            values.append(qMakePair(entry->pathText(), QVariant(entry->objectName())));
        }
    }
    values.append(qMakePair(emptySelectionText(), QVariant(QString())));
    return values;
}

bool HardwareProfileRef::setValue(const QString &value)
{
    hmi::param::ParamLocker locker;
    return container() && ParamRef::setValue(value);
}

void HardwareProfileRef::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    const bool recorded = m_acquisitionData && m_acquisitionData->value();
    if (source == m_properties && !recorded && container() && setTargetName(referenceDisplayText()))
        return;
    ParamRef::watchedParamChanged(source);
}
