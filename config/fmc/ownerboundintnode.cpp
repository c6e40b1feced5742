#include "config/fmc/ownerboundintnode.h"

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"

#include <QCoreApplication>
#include <QDomElement>

namespace {

const QString kOwnerBoundValueAttribute = QStringLiteral("value");
// Files of the current version written before the codes had names of their
// own store "Option 1" to "Option 6" for codes 0 to 5.
const QString kFormerCodeName = QStringLiteral("Option %1");

// The name of the code that a former name stands for; the name itself when
// it is no former one.
QString currentCodeName(const QString &stored)
{
    for (int code = 0; code <= AllElementsAperture; ++code) {
        if (stored == kFormerCodeName.arg(code + 1))
            return hmi::param::enumValueName<SixWayChoiceC>(code);
    }
    return stored;
}

} // namespace

OwnerBoundIntNode::OwnerBoundIntNode(hmi::param::Param *parent, const QString &name, ScanConfig *owner,
                                     int attributeWord)
    : FileMarkingLeaf(parent, name)
    , m_owner(owner)
    , m_attributeWord(attributeWord)
{
    hmi::param::ParamLocker locker;
    setValue(AllElementsAperture);
    watch(owner->element()->child(QStringLiteral("usableElementCountTx")));
}

OwnerBoundIntNode::~OwnerBoundIntNode() = default;

QString OwnerBoundIntNode::displayName() const
{
    return QCoreApplication::translate("OwnerBoundIntNode", "Reception aperture");
}

void OwnerBoundIntNode::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    if (!element.hasAttribute(kOwnerBoundValueAttribute)) {
        FileMarkingLeaf::readXml(element);
        return;
    }
    QDomElement copy = element.cloneNode(true).toElement();
    const QString stored = copy.attribute(kOwnerBoundValueAttribute);
    // Older files always load with the widest aperture.
    copy.setAttribute(kOwnerBoundValueAttribute,
                      hmi::param::readXmlVersion(element) == version()
                          ? currentCodeName(stored)
                          : hmi::param::enumValueName<SixWayChoiceC>(AllElementsAperture));
    FileMarkingLeaf::readXml(copy);
}

void OwnerBoundIntNode::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (int(value()) > int(maximum()))
        setValue(maximum());
    FileMarkingLeaf::watchedParamChanged(source);
}
