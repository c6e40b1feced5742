#include "config/filters/filterselectionleaf.h"

#include "config/filters/bestfilterforfrequency.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"

#include <QDomElement>

namespace {

const QString kFilterSelectionValueAttribute = QStringLiteral("value");
// The attribute of a document's root that tells how it was written.
const QString kFilterSelectionDocumentStamp = QStringLiteral("modificationId");
const QString kFilterSelectionResetStamp = QStringLiteral("3");
// Older documents wrote the unit of a frequency named filter thus.
const QString kFilterSelectionOldUnit = QStringLiteral("Mhz");
const QString kFilterSelectionUnit = QStringLiteral("MHz");

struct FilterSelectionLegacyRange
{
    double lower;
    double upper;
    const char *name;
};

// The filters that older versions took for the automatic keyword, by the
// probe's frequency in Hz; the first range that holds it counts.
const FilterSelectionLegacyRange kFilterSelectionLegacyRanges[] = {
    {0.0, 1.5e6, "1MHz"},     {1.5e6, 3.5e6, "2.25MHz"}, {3.5e6, 7.5e6, "5MHz"},
    {7.5e6, 12.5e6, "10MHz"}, {12.5e6, 5.0e7, "15MHz"},
};

} // namespace

FilterSelectionLeaf::FilterSelectionLeaf(hmi::param::Param *parent, const QString &name)
    : ParamRef(parent, name)
{
}

FilterSelectionLeaf::~FilterSelectionLeaf() = default;

ScanConfig *FilterSelectionLeaf::owningScan() const
{
    Param *list = parentParam();
    auto *scan = list ? dynamic_cast<KindTaggedNode *>(list->parentParam()) : nullptr;
    return scan ? scan->scanParameters() : nullptr;
}

bool FilterSelectionLeaf::transmitterFrequency(double &frequency) const
{
    hmi::param::ParamLocker locker;
    ScanConfig *scan = owningScan();
    if (!scan || !scan->probeNameTx())
        return false;
    try {
        auto *leaf =
            qobject_cast<hmi::param::Leaf *>(scan->probeNameTx()->target()->child(QStringLiteral("frequency")));
        if (!leaf)
            return false;
        frequency = leaf->variantValue().toDouble();
        return true;
    } catch (const hmi::param::ParamException &) {
        return false;
    } catch (const HException &) {
        return false;
    }
}

QString FilterSelectionLeaf::defaultValue() const
{
    hmi::param::ParamLocker locker;
    double frequency = 0.0;
    if (container() && container()->childCount() > 0 && transmitterFrequency(frequency))
        return bestFilterForFrequency(frequency, container()->children());
    return defaultText();
}

bool FilterSelectionLeaf::holdsDefault() const
{
    hmi::param::ParamLocker locker;
    return value() == defaultValue();
}

bool FilterSelectionLeaf::isAutomatic() const
{
    hmi::param::ParamLocker locker;
    return value() == filterchoice::automaticKeyword();
}

bool FilterSelectionLeaf::setValue(const QString &value)
{
    hmi::param::ParamLocker locker;
    // Without its group (not yet given by the list) the name is kept as it
    // is, for the group to resolve.
    if (!container())
        return TypedLeaf::setValue(value);
    if (value != filterchoice::automaticKeyword())
        return ParamRef::setValue(value);
    if (this->value() == value)
        return false;
    // The request is recorded by name, so that the reference keeps the
    // keyword when its group changes; a group without such a filter leaves
    // the value to be stored here.
    const bool requested = ParamRef::setValue(value);
    if (this->value() == value)
        return requested;
    return TypedLeaf::setValue(value) || requested;
}

bool FilterSelectionLeaf::accept(const QString &candidate) const
{
    return candidate == filterchoice::automaticKeyword() || ParamRef::accept(candidate);
}

int FilterSelectionLeaf::preValidate(QString *message)
{
    if (isAutomatic())
        return hmi::param::PreValidation::Valid;
    return ParamRef::preValidate(message);
}

void FilterSelectionLeaf::watchedParamChanged(hmi::param::Param *source)
{
    // The keyword designates no filter: a change of the group leaves it.
    if (isAutomatic()) {
        notifyChanged();
        return;
    }
    ParamRef::watchedParamChanged(source);
}

void FilterSelectionLeaf::commit()
{
    ParamRef::commit();
    m_committedActive = isActiveFlag();
}

void FilterSelectionLeaf::reject()
{
    ParamRef::reject();
    setActive(m_committedActive);
}

QString FilterSelectionLeaf::legacyAutomaticName(double frequency)
{
    for (const FilterSelectionLegacyRange &range : kFilterSelectionLegacyRanges) {
        if (range.lower <= frequency && frequency <= range.upper)
            return QLatin1String(range.name);
    }
    return QString();
}

// Version 1 wrote "Mhz" in names of filters and let the keyword stand for a
// fixed filter per probe frequency.
void FilterSelectionLeaf::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    QDomElement read = element;
    const QString stored = element.attribute(kFilterSelectionValueAttribute);
    if (hmi::param::readXmlVersion(element) < classVersion && !stored.isEmpty()) {
        read = element.cloneNode(true).toElement();
        QString upgraded = stored;
        if (upgraded.at(0).isDigit()) {
            upgraded.replace(kFilterSelectionOldUnit, kFilterSelectionUnit);
        } else if (upgraded == filterchoice::automaticKeyword()) {
            double frequency = 0.0;
            upgraded = transmitterFrequency(frequency) ? legacyAutomaticName(frequency) : QString();
        }
        read.setAttribute(kFilterSelectionValueAttribute, upgraded);
    }
    ParamRef::readXml(read);
    const QDomElement documentRoot = element.ownerDocument().documentElement();
    if (documentRoot.attribute(kFilterSelectionDocumentStamp) == kFilterSelectionResetStamp && !isValid())
        setValue(defaultValue());
}
