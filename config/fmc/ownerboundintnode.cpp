#include "config/fmc/ownerboundintnode.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"

#include <QDomElement>

namespace {

const QString kOwnerBoundValueAttribute = QStringLiteral("value");

} // namespace

OwnerBoundIntNode::OwnerBoundIntNode(hmi::param::Param *parent, const QString &name, ScanConfig *owner,
                                     int attributeWord)
    : FileMarkingLeaf(parent, name)
    , m_owner(owner)
    , m_attributeWord(attributeWord)
{
    hmi::param::ParamLocker locker;
    setValue(SixWayChoiceC(widestAperture));
    watch(owner->element()->child(QStringLiteral("usableElementCountTx")));
}

OwnerBoundIntNode::~OwnerBoundIntNode() = default;

void OwnerBoundIntNode::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    if (hmi::param::readXmlVersion(element) == version() || !element.hasAttribute(kOwnerBoundValueAttribute)) {
        FileMarkingLeaf::readXml(element);
        return;
    }
    // Older files always load with the widest aperture.
    QDomElement copy = element.cloneNode(true).toElement();
    copy.setAttribute(kOwnerBoundValueAttribute, hmi::param::enumValueName<SixWayChoiceC>(widestAperture));
    FileMarkingLeaf::readXml(copy);
}

void OwnerBoundIntNode::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (int(value()) > int(maximum()))
        setValue(maximum());
    FileMarkingLeaf::watchedParamChanged(source);
}
