#include "config/extendedscan/focalisationleaves.h"

#include "param/core/paramlocker.h"
#include "param/values/prevalidation.h"
#include "param/values/typedleaf.h"

#include <QCoreApplication>

namespace {

bool focalisationIsOneOf(int code, std::initializer_list<int> codes)
{
    for (int allowed : codes) {
        if (code == allowed)
            return true;
    }
    return false;
}

} // namespace

FileBoundChoiceLeaf::FileBoundChoiceLeaf(hmi::param::Param *parent, const QString &name,
                                         const ExtendedScanContext *scan)
    : LeafParam(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    setValue(defaultValue());
}

FileBoundChoiceLeaf::~FileBoundChoiceLeaf() = default;

SixWayChoiceB FileBoundChoiceLeaf::defaultValue() const
{
    return SixWayChoiceB(m_scan->isKindOneOrSix() ? 2 : 1);
}

bool FileBoundChoiceLeaf::accept(const SixWayChoiceB &value) const
{
    if (!LeafParam::accept(value))
        return false;
    const int code = int(value);
    if (code == 5 && m_scan->hasProbePair())
        return false;
    if (m_scan->isFlaggedKindZeroOneOrSix())
        return focalisationIsOneOf(code, {1, 4, 5});
    if (m_scan->isKindOneOrSix())
        return focalisationIsOneOf(code, {2, 5});
    return focalisationIsOneOf(code, {1, 2, 3, 5});
}

int FileBoundChoiceLeaf::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const int code = int(value());
    const bool flagged = m_scan->isFlaggedKindZeroOneOrSix();
    QString reason;
    if (code == 3 && flagged)
        reason = QCoreApplication::translate("FileBoundChoiceLeaf",
                                             "%1: this focalisation cannot be used on a curved part.");
    else if (code == 4 && !flagged)
        reason = QCoreApplication::translate("FileBoundChoiceLeaf",
                                             "%1: this focalisation needs a curved part.");
    if (reason.isEmpty())
        return LeafParam::preValidate(message);
    if (message)
        message->append(reason.arg(path()));
    return hmi::param::PreValidation::Invalid;
}

bool FileBoundChoiceLeaf::isEditable() const
{
    return !m_scan->hasImportedSequence() && LeafParam::isEditable();
}

void FileBoundChoiceLeaf::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    if (!accept(value()))
        setValue(defaultValue());
}

WedgeDelayGateModeLeaf::WedgeDelayGateModeLeaf(hmi::param::Param *parent, const QString &name,
                                               const ExtendedScanContext *scan)
    : EnumParam(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    setValue(defaultValue());
}

WedgeDelayGateModeLeaf::~WedgeDelayGateModeLeaf() = default;

bool WedgeDelayGateModeLeaf::accept(const ThreeWayChoiceR &value) const
{
    if (!EnumParam::accept(value))
        return false;
    return int(value) != 0 || !m_scan->isPartCurved();
}

void WedgeDelayGateModeLeaf::watchedParamChanged(hmi::param::Param *)
{
    hmi::param::ParamLocker locker;
    if (!accept(value()))
        setValue(ThreeWayChoiceR(1));
}
