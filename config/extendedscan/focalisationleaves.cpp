/*
 * Five leaves of an extended scan that work out their defaults, allowed values and editability
 * from the scan context each time they are asked, so nothing about the scan is cached here. Each
 * constructor stores a first value under the parameter lock, and the leaves that mark files use
 * the store that marks nothing for it. When a watched parameter changes, the focalisation and the
 * wedge-delay gate mode keep a value that accept still takes and replace it otherwise, while the
 * dual-array flag takes its default again whatever it held.
 */
#include "config/extendedscan/focalisationleaves.h"

#include "config/extendedscan/choicebyname.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"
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
    : FileMarkingLeaf(parent, name)
    , m_scan(scan)
{
    // The scan pointer must be set before this body runs, because defaultValue asks the scan.
    // Building the leaf is no edit, so the first value is stored without marking a file.
    hmi::param::ParamLocker locker;
    storeWithoutMarking(defaultValue());
}

FileBoundChoiceLeaf::~FileBoundChoiceLeaf() = default;

SixWayChoiceB FileBoundChoiceLeaf::defaultValue() const
{
    return SixWayChoiceB(m_scan->kindIsOneOrSix() ? 2 : 1);
}

bool FileBoundChoiceLeaf::accept(const SixWayChoiceB &value) const
{
    if (!FileMarkingLeaf::accept(value))
        return false;
    // Three sets of codes, narrowed by the scan. Code 5 is in each of them, so a probe pair has to
    // rule it out up front. The flagged test comes before the plain kind test, since a flagged
    // scan of kind 1 or 6 would otherwise be held to 2 and 5. For example, code 3 passes for an
    // unflagged scan of kind 0 and is refused once that scan is flagged.
    const int code = int(value);
    if (code == 5 && m_scan->hasProbePair())
        return false;
    if (m_scan->kindIsFlaggedZeroOneOrSix())
        return focalisationIsOneOf(code, {1, 4, 5});
    if (m_scan->kindIsOneOrSix())
        return focalisationIsOneOf(code, {2, 5});
    return focalisationIsOneOf(code, {1, 2, 3, 5});
}

int FileBoundChoiceLeaf::preValidate(QString *message)
{
    // An empty reason means that neither special case applies and the base class decides. Code 4
    // on an unflagged scan ends here with its own text, while code 2 goes on to the base class
    // whatever the flag.
    hmi::param::ParamLocker locker;
    const int code = int(value());
    const bool flagged = m_scan->kindIsFlaggedZeroOneOrSix();
    QString reason;
    if (code == 3 && flagged)
        reason = QCoreApplication::translate("FileBoundChoiceLeaf",
                                             "%1: this focalisation cannot be used on a curved part.");
    else if (code == 4 && !flagged)
        reason = QCoreApplication::translate("FileBoundChoiceLeaf", "%1: this focalisation needs a curved part.");
    if (reason.isEmpty())
        return FileMarkingLeaf::preValidate(message);
    // The caller may pass no message. The text is appended, so what earlier checks wrote there is
    // kept.
    if (message)
        message->append(reason.arg(path()));
    return hmi::param::PreValidation::Invalid;
}

bool FileBoundChoiceLeaf::isEditable() const
{
    return !m_scan->hasImportedSequence() && FileMarkingLeaf::isEditable();
}

void FileBoundChoiceLeaf::watchedParamChanged(hmi::param::Param *)
{
    // The fallback goes through the marking setValue, unlike the first value, so a focalisation
    // that the scan forces back counts as an edit of the open file.
    hmi::param::ParamLocker locker;
    if (!accept(value()))
        setValue(defaultValue());
}

void FileBoundChoiceLeaf::readXml(const QDomElement &element)
{
    readChoiceByName(*this, element);
}

SensitivityGateModeLeaf::SensitivityGateModeLeaf(hmi::param::Param *parent, const QString &name,
                                                 const ExtendedScanContext *scan)
    : EnumParam(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    setValue(defaultValue());
}

SensitivityGateModeLeaf::~SensitivityGateModeLeaf() = default;

ThreeWayChoiceR SensitivityGateModeLeaf::defaultValue() const
{
    // Scans of the omega kind start with code 0, which measures in depth, and other kinds with
    // code 1, the sound path.
    return ThreeWayChoiceR(m_scan->computedScanKind() == ScanTypeOmegaKind ? 0 : 1);
}

void SensitivityGateModeLeaf::readXml(const QDomElement &element)
{
    readChoiceByName(*this, element);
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
    // Only code 0 depends on the part; the base class alone decides on the others.
    return int(value) != 0 || !m_scan->isPartCurved();
}

void WedgeDelayGateModeLeaf::watchedParamChanged(hmi::param::Param *)
{
    // Code 1 passes the curved-part test, so the fallback holds on either kind of part. A leaf at
    // 0 goes to 1 when the part becomes curved and stays there when the part is flat again; a leaf
    // at 2 is left alone.
    hmi::param::ParamLocker locker;
    if (!accept(value()))
        setValue(ThreeWayChoiceR(1));
}

void WedgeDelayGateModeLeaf::readXml(const QDomElement &element)
{
    readChoiceByName(*this, element);
}

DualArrayModeLeaf::DualArrayModeLeaf(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan)
    : FileMarkingLeaf(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    storeWithoutMarking(defaultValue());
}

DualArrayModeLeaf::~DualArrayModeLeaf() = default;

bool DualArrayModeLeaf::defaultValue() const
{
    // The wedges are asked about only when there is a pair to ask about.
    return m_scan->hasProbePair() && m_scan->probeWedgesAreRoofed();
}

void DualArrayModeLeaf::watchedParamChanged(hmi::param::Param *source)
{
    // A value set by hand does not survive this: the default replaces it on each watched change.
    // When the store reports false, markChanged is still called, so the change of the probes is
    // passed on.
    hmi::param::ParamLocker locker;
    // The default of the probes as they are now; stored as the leaf's own
    // work, so it marks no file.
    if (!storeWithoutMarking(defaultValue()))
        markChanged(false);
    // The base class comes last, so it runs with the new default already in place.
    FileMarkingLeaf::watchedParamChanged(source);
}

FocalDistanceLeaf::FocalDistanceLeaf(hmi::param::Param *parent, const QString &name, const ExtendedScanContext *scan)
    : FileMarkingLeaf(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    storeWithoutMarking(initialDistance);
}

FocalDistanceLeaf::~FocalDistanceLeaf() = default;

bool FocalDistanceLeaf::isEditable() const
{
    // An imported sequence locks the distance whatever the base class would allow.
    return !m_scan->hasImportedSequence() && FileMarkingLeaf::isEditable();
}
