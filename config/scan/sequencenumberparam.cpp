#include "config/scan/sequencenumberparam.h"

#include "config/scan/esbtlawset.h"
#include "config/scan/sequencereadernode.h"
#include "config/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/values/prevalidation.h"

#include <QCoreApplication>

SequenceNumberParam::SequenceNumberParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                         SequenceReaderNode *reader)
    : ValueLeaf(parent, name)
    , m_scan(scan)
    , m_reader(reader)
{
}

SequenceNumberParam::~SequenceNumberParam() = default;

int SequenceNumberParam::maximum() const
{
    hmi::param::ParamLocker locker;
    if (m_scan->focalLawsSource() != SequenceReaderNode::esbtSource)
        return 0;
    const EsbtLawSet *laws = m_reader->laws();
    return laws && laws->lawCount() > 0 ? laws->lawCount() - 1 : 0;
}

void SequenceNumberParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source && source == m_scan->inspectionMember(QStringLiteral("focalLawsSource")) && !m_scan->usesCustomLaws())
        ValueLeaf::setValue(0);
    ValueLeaf::watchedParamChanged(source);
}

int SequenceNumberParam::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const EsbtLawSet *laws =
        m_scan->focalLawsSource() == SequenceReaderNode::esbtSource ? m_reader->laws() : nullptr;
    const int n = value();
    if (laws && laws->lawCount() > 0 && (n < 0 || n >= laws->lawCount())) {
        if (message && !message->isNull())
            message->append(QCoreApplication::translate("SequenceNumberParam",
                                                        "Law %1 is selected, and the imported sequence holds %2 laws.")
                                .arg(n + 1)
                                .arg(laws->lawCount()));
        return hmi::param::PreValidation::Invalid;
    }
    return ValueLeaf::preValidate(message);
}
