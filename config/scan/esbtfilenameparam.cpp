#include "config/scan/esbtfilenameparam.h"

#include "config/scan/scanconfig.h"
#include "config/scan/sequencereadernode.h"

#include "param/core/paramlocker.h"

#include <QDomElement>

namespace esbtfilenameparam {

// The attribute of the leaf's element that holds its value.
const QString kValueAttribute = QStringLiteral("value");

} // namespace esbtfilenameparam

EsbtFilenameParam::EsbtFilenameParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : StringLeaf(parent, name)
    , m_scan(scan)
{
}

EsbtFilenameParam::~EsbtFilenameParam() = default;

bool EsbtFilenameParam::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    return m_scan->focalLawsSource() == SequenceReaderNode::esbtSource && !value().isEmpty()
        && StringLeaf::isEnabled(askingChild);
}

void EsbtFilenameParam::readXml(const QDomElement &element)
{
    // Before it is read the leaf is empty, and the inspection that names the
    // laws' source is read after the scans: the leaf is not offered then,
    // and a read of offered leaves only would lose the name and the laws.
    hmi::param::ParamLocker locker;
    if (element.hasAttribute(esbtfilenameparam::kValueAttribute))
        setValueText(element.attribute(esbtfilenameparam::kValueAttribute));
    readChildrenXml(element);
}
