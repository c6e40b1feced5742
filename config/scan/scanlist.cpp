/*
 * Keeps a configuration's scans within the counts and combinations the instrument allows. The scan
 * rules read the properties afresh at each check, while the list's own maximum is a stored copy,
 * refreshed when the watched product profile changes and put back on reject. checkCount joins
 * these rules to the base class's count check, and the first rule that fails ends the check with
 * its reason.
 */
#include "config/scan/scanlist.h"

#include "config/configroot.h"
#include "config/productprofilenode.h"
#include "config/registeredtypes.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scandeviceproperties.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "support/hexception.h"

#include <QCoreApplication>

namespace {

const char kScanListContext[] = "ScanList";

// The instrument's properties of the scan counts, with their defaults.
struct ScanListLimits
{
    // An instance is a snapshot, to be made for one check and not kept, since the properties can
    // change.
    explicit ScanListLimits(hmi::param::Param *node)
    {
        const ScanDeviceProperties properties(node);
        scans = properties.unsignedValue(ScanList::maxScanCountKey(), ScanList::kDefaultMaxScanCount);
        arrayScans = properties.unsignedValue(QStringLiteral("maxArrayScanCount"), 4);
        singleScans = properties.unsignedValue(QStringLiteral("maxSingleScanCount"), 2);
        scansWithTfm = properties.unsignedValue(ScanList::maxScansWithTfmKey(), ScanList::kDefaultMaxScansWithTfm);
        tfmScans = properties.unsignedValue(QStringLiteral("maxTfmScanCount"), 1);
        fmcScans = properties.unsignedValue(QStringLiteral("maxFmcScanCount"), 6);
        mixedScans = properties.boolValue(QStringLiteral("allowMixedScans"), false);
    }

    unsigned scans;
    unsigned arrayScans;
    unsigned singleScans;
    unsigned scansWithTfm;
    unsigned tfmScans;
    unsigned fmcScans;
    bool mixedScans;
};

// Puts the reason in place of the text so far; a null string is left alone.
void scanListRefuse(QString *message, const QString &reason)
{
    if (message && !message->isNull())
        *message = reason;
}

} // namespace

ScanList::ScanList(hmi::param::Param *parent, const QString &name)
    : TypedParamList(parent, name, 0, NoLimit)
{
    hmi::param::ParamLocker locker;
    if (auto *configuration = dynamic_cast<ConfigRoot *>(parent)) {
        m_properties = configuration->productProfile();
        if (m_properties)
            watch(m_properties);
    }
    // The base class starts without a limit and this sets the real one, also for a parent that is
    // no ConfigRoot.
    readMaximum();
}

ScanList::~ScanList() = default;

const QString &ScanList::maxScanCountKey()
{
    static const QString key = QStringLiteral("maxScanCount");
    return key;
}

const QString &ScanList::maxScansWithTfmKey()
{
    static const QString key = QStringLiteral("maxScansWithTfm");
    return key;
}

hmi::param::ParamFactory *ScanList::elementFactory() const
{
    return &scanTypes();
}

void ScanList::readMaximum()
{
    setMaximumCount(ScanListLimits(this).scans);
}

quint32 ScanList::readingLimit()
{
    // Without a product profile no limit applies on reading, although the list's maximum is still
    // set from the properties or their default.
    return m_properties ? ScanListLimits(this).scans : NoLimit;
}

void ScanList::watchedParamChanged(hmi::param::Param *source)
{
    if (source && source == m_properties) {
        const quint32 before = maximumCount();
        readMaximum();
        // Only a maximum that really differs marks the list: a profile change that moves it from 8
        // to 8 does not.
        if (maximumCount() != before)
            markChanged(false);
    }
    TypedParamList::watchedParamChanged(source);
}

void ScanList::commit()
{
    TypedParamList::commit();
    // The maximum now in force becomes the one that reject goes back to.
    m_committedMaximum = maximumCount();
}

void ScanList::reject()
{
    TypedParamList::reject();
    // Undoes a maximum that watchedParamChanged has set since the last commit.
    setMaximumCount(m_committedMaximum);
}

bool ScanList::checkCount(bool deep, QString *message)
{
    hmi::param::ParamLocker locker;
    // The shallow check and the scan rules must both pass before the deep check runs, so a broken
    // scan rule is reported ahead of what the deep check finds.
    if (!TypedParamList::checkCount(false, message) || !checkScanRules(message))
        return false;
    return deep ? TypedParamList::checkCount(true, message) : true;
}

bool ScanList::checkScanRules(QString *message)
{
    const ScanListLimits limits(this);
    unsigned array = 0;
    unsigned tfm = 0;
    unsigned fmc = 0;
    unsigned single = 0;
    const QList<KindTaggedNode *> scans = childListOf();
    for (KindTaggedNode *scan : scans) {
        switch (scan->scanKind()) {
        case BeamScanKind:
        case SecondaryTfmScanKind:
        case ScanTypeOmegaKind:
            ++array;
            break;
        case TfmScanKind:
            ++tfm;
            break;
        case FmcScanKind:
            ++fmc;
            break;
        // PlainScanKind and TofdScanKind land here, and so does a scan whose kind is still
        // undetermined.
        default:
            ++single;
            break;
        }
    }
    const auto refuse = [message](const QString &reason) {
        scanListRefuse(message, reason);
        return false;
    };
    // FMC scans use up phased-array places: with the default of 4, three array scans and one FMC
    // scan pass, and a second FMC scan is refused.
    if (array + fmc > limits.arrayScans)
        return refuse(QCoreApplication::translate(kScanListContext, "At most %1 phased-array scans are possible.")
                          .arg(limits.arrayScans));
    if (single > limits.singleScans)
        return refuse(QCoreApplication::translate(kScanListContext, "At most %1 single-element scans are possible.")
                          .arg(limits.singleScans));
    if (array + fmc + tfm + single > limits.scans)
        return refuse(
            QCoreApplication::translate(kScanListContext, "At most %1 scans are possible.").arg(limits.scans));
    // This total applies only once the list holds a TFM scan.
    if (tfm > 0 && array + single + tfm > limits.scansWithTfm)
        return refuse(QCoreApplication::translate(kScanListContext, "At most %1 scans are possible beside a TFM scan.")
                          .arg(limits.scansWithTfm));
    // Two single-element scans alone pass this rule, as do array scans alone; one of each is
    // refused unless the instrument allows mixing.
    if (single > 0 && array > 0 && !limits.mixedScans)
        return refuse(QCoreApplication::translate(
            "MixedScans", "Phased-array and single-element scans cannot be acquired together."));
    if (tfm > limits.tfmScans)
        return refuse(QCoreApplication::translate(kScanListContext, "Too many TFM scans."));
    if (fmc > limits.fmcScans)
        return refuse(QCoreApplication::translate(kScanListContext, "Too many FMC scans."));

    // A single-element scan needs a transmitter of its own.
    for (KindTaggedNode *scan : scans) {
        const int kind = scan->scanKind();
        if (kind != PlainScanKind && kind != TofdScanKind)
            continue;
        const QString transmitter = scan->scanParameters()->probeNameTx()->value();
        for (KindTaggedNode *other : scans) {
            // The other scan may be of any kind, so an array scan on the same transmitter also
            // breaks the rule, which matters where mixing is allowed.
            if (other != scan && other->scanParameters()->probeNameTx()->value() == transmitter)
                return refuse(
                    QCoreApplication::translate(kScanListContext, "The probe %1 transmits for more than one scan.")
                        .arg(transmitter));
        }
    }
    return true;
}
