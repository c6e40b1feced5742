#include "config/kindtaggednode.h"

#include "config/scan/scandeviceproperties.h"
#include "config/scan/scanelementupgrade.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scanconfig.h"

#include "param/catalogue/editflags.h"
#include "param/catalogue/taggedparamref.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>
#include <QVariant>

ScanNodeKind::~ScanNodeKind() = default;
KindTaggedNode::~KindTaggedNode() = default;
ScanKindNode::~ScanKindNode() = default;
ScanKindNodeVariant::~ScanKindNodeVariant() = default;
SettingsGroupHolder::~SettingsGroupHolder() = default;

bool KindTaggedNode::isEnabled(const hmi::param::Param *askingChild) const
{
    // The structure is reached through the element's own, non-const access.
    if (askingChild && const_cast<KindTaggedNode *>(this)->scanParameters()->isUnofferedSetting(askingChild))
        return false;
    return ScanNodeKind::isEnabled(askingChild);
}

bool KindTaggedNode::isValid(QString *message)
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = scanParameters();
    const auto refuse = [message](const char *reason) {
        if (message && !message->isNull())
            message->append(QCoreApplication::translate("KindTaggedNode", reason));
        return false;
    };
    // No configuration tells of a separate receiving side yet: the sides
    // never share a channel.
    if (scan->beamRecords()->isValid(nullptr) && scan->beamRecordsHaveChannelConflict())
        return refuse("Two elements of a beam of the scan need the same instrument channel.");
    const int kind = scanKind();
    const ScanDeviceProperties properties(this);
    const bool single = kind == 2 || kind == 3;
    if (!single && properties.unsignedValue(QStringLiteral("maxArrayScanCount"), 4) == 0)
        return refuse("The instrument takes no phased-array scan.");
    if (single && properties.unsignedValue(QStringLiteral("maxSingleScanCount"), 2) == 0)
        return refuse("The instrument takes no single-element scan.");
    if (single || scan->separateRxProbe()->value()) {
        const Param *list = parentParam();
        const QList<Param *> siblings = list ? list->children() : QList<Param *>();
        for (Param *sibling : siblings) {
            auto *other = dynamic_cast<KindTaggedNode *>(sibling);
            if (other && other->scanKind() == 4) {
                if (message && !message->isNull())
                    *message = QCoreApplication::translate(
                        "KindTaggedNode", "A configuration with a TFM scan takes no single-element scan and no scan "
                                          "with a receiving probe of its own.");
                return false;
            }
        }
    }
    return ScanNodeKind::isValid(message);
}

int KindTaggedNode::nearestRecordIndex(double x, int column)
{
    return scanParameters()->nearestRecordIndex(x, column);
}

int KindTaggedNode::lastRecordIndexBelow(double x, int column)
{
    return scanParameters()->lastRecordIndexBelow(x, column);
}

int KindTaggedNode::firstRecordIndexAbove(double x, int column)
{
    return scanParameters()->firstRecordIndexAbove(x, column);
}

unsigned KindTaggedNode::version() const
{
    return ScanElementUpgrade::currentVersion;
}

QString KindTaggedNode::displayText() const
{
    hmi::param::ParamLocker locker;
    auto *self = const_cast<KindTaggedNode *>(this);
    const Param *list = parentParam();
    const QString number = list ? QString::number(list->children().indexOf(self) + 1) : QString();
    ScanUserTypeParam *type = self->scanParameters()->userType();
    if (type->isValid())
        return QCoreApplication::translate("KindTaggedNode", "Scan %1 (%2)").arg(number, type->displayText());
    return QCoreApplication::translate("KindTaggedNode", "Scan %1").arg(number);
}

void KindTaggedNode::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    if (hmi::param::readXmlVersion(element) == version())
        readChildrenXml(element);
    else
        readChildrenXml(ScanElementUpgrade::upgraded(this, element));
}

void ScanKindNode::readXml(const QDomElement &element)
{
    KindTaggedNode::readXml(ScanElementUpgrade::upgradedScanKind(element));
}

int KindTaggedNode::focalLawCount()
{
    return scanParameters()->focalLawCount()->value();
}

int KindTaggedNode::beamCount()
{
    return scanParameters()->focalLawCount()->value();
}

// The range is a double of the class the scan type's factory chose.
double KindTaggedNode::scanExtent()
{
    hmi::param::ParamLocker locker;
    return scanParameters()->rangePath()->variantValue().toDouble();
}

double KindTaggedNode::scanStart()
{
    return scanParameters()->scanStartValue()->value();
}

KindTaggedNode::TaggedParamRefVariant::TaggedParamRefVariant(hmi::param::Param *parent, const QString &name,
                                                             hmi::param::Param *container, int tag)
    : PairParamSigma(parent, name, container, false, true)
    , m_tag(tag)
{
}

KindTaggedNode::TaggedParamRefVariant::~TaggedParamRefVariant() = default;

int KindTaggedNode::TaggedParamRefVariant::extraFlags() const
{
    return hmi::param::EditableInModeOne;
}

QString KindTaggedNode::TaggedParamRefVariant::displayName() const
{
    return QCoreApplication::translate(TaggedParamRef::translationContext, "Scan");
}

QString KindTaggedNode::TaggedParamRefVariant::translatedSecondText() const
{
    return QCoreApplication::translate(TaggedParamRef::translationContext, "Referenced scan");
}
