#include "config/scan/esbtfilenameparam.h"

#include "config/scan/scanconfig.h"
#include "config/scan/sequencereadernode.h"

#include "param/core/paramlocker.h"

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
