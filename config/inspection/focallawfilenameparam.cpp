/*
 * The name of a law file and its data blocks are tied to the source of the focal laws. Blocks are
 * registered through addLawData, and a change of the source to anything but kCustomLaws clears
 * name and blocks together.
 */
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"

#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"

#include <QVariant>

namespace {

// A missing source counts as not from a file, which leaves the name disabled.
bool focalLawsFromFile(const hmi::param::Leaf *source)
{
    return source && source->variantValue().toUInt() == FocalLawSourceParam::kCustomLaws;
}

} // namespace

const QString &FocalLawFilenameParam::emptyFileText()
{
    static const QString text;
    return text;
}

FocalLawFilenameParam::FocalLawFilenameParam(hmi::param::Param *parent, const QString &name, hmi::param::Leaf *source)
    : InspectionCustomFocalLawsFilename(parent, name)
    , m_source(source)
{
    hmi::param::ParamLocker locker;
    watch(source);
}

FocalLawFilenameParam::~FocalLawFilenameParam() = default;

// The blocks are held through QPointer, so one destroyed earlier is passed over when the data is
// emptied.
void FocalLawFilenameParam::addLawData(BlobNode *data)
{
    m_lawData.append(data);
}

bool FocalLawFilenameParam::isEnabled(const hmi::param::Param *askingChild) const
{
    hmi::param::ParamLocker locker;
    return InspectionCustomFocalLawsFilename::isEnabled(askingChild) && focalLawsFromFile(m_source);
}

void FocalLawFilenameParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (source == m_source && !focalLawsFromFile(m_source)) {
        setValue(emptyFileText());
        for (const QPointer<BlobNode> &data : qAsConst(m_lawData)) {
            if (data)
                data->setData(QByteArray());
        }
    }
    // Reached on every change, because the enabled state depends on the source even when nothing
    // was cleared.
    notifyChanged();
}
