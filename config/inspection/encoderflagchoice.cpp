/*
 * A flag owned by the encoders' scan axis is presented as a two-way choice that keeps no state of
 * its own to edit. Reading goes through recompute, which derives the choice from the flag; writing
 * goes to the flag, whose change comes back through the trigger. Whether the choice 1 suits the
 * scans and the set-up is judged only in preValidate, so setValue can store a 1 that is later
 * reported as invalid.
 */
#include "config/inspection/encoderflagchoice.h"

#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/prevalidation.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

// A missing member gives -1. In refusal a scan without a line count therefore passes the test for
// at most 1, while one without a mode fails the test for exactly 1.
int encoderFlagMemberOf(hmi::param::Param *scan, const QString &key)
{
    hmi::param::Param *member = scan ? scan->findChild(key) : nullptr;
    return member ? member->variantValue().toInt() : -1;
}

} // namespace

const QString &EncoderFlagChoice::lineCountKey()
{
    static const QString key = QStringLiteral("intSettingC");
    return key;
}

const QString &EncoderFlagChoice::modeKey()
{
    static const QString key = QStringLiteral("choiceSettingC");
    return key;
}

// Both encoders and scans must be non-null here, as they are used at once. The flag is watched
// through the trigger because a change of it alters the computed choice.
EncoderFlagChoice::EncoderFlagChoice(hmi::param::Param *parent, const QString &name, EncodersConfig *encoders,
                                     ScanList *scans)
    : ComputedLeaf(parent, name)
    , m_encoders(encoders)
    , m_scans(scans)
{
    hmi::param::ParamLocker locker;
    watch(scans);
    trigger()->watch(encoders->setup());
    trigger()->watch(scanAxisFlag(encoders));
    // The members stand in the scan's element.
    if (scans->count() > 0) {
        hmi::param::Param *scan = scans->childAt(0);
        for (const QString &key : {lineCountKey(), modeKey()}) {
            if (hmi::param::Param *member = scan->findChild(key))
                trigger()->watch(member);
        }
    }
    invalidate();
}

EncoderFlagChoice::~EncoderFlagChoice() = default;

hmi::param::BoolValueLeaf *EncoderFlagChoice::scanAxisFlag(EncodersConfig *encoders)
{
    return encoders->scanAxis()->invert();
}

bool EncoderFlagChoice::recompute()
{
    setComputedValue(TwoWayChoiceA(scanAxisFlag(m_encoders)->value() ? 1 : 0));
    return true;
}

// Returns false without writing while another transaction holds the flag. Any choice other than 0
// sets it.
bool EncoderFlagChoice::setValue(const TwoWayChoiceA &value)
{
    hmi::param::ParamLocker locker;
    hmi::param::BoolValueLeaf *flag = scanAxisFlag(m_encoders);
    if (flag->isLockedByOtherTransaction())
        return false;
    return flag->setValue(qint32(value) != 0);
}

// Since an edit lands in the flag, the flag must be editable as well as this node enabled and
// unlocked.
bool EncoderFlagChoice::isEditable() const
{
    hmi::param::ParamLocker locker;
    return scanAxisFlag(m_encoders)->isEditable() && isEnabled() && !isLockedByOtherTransaction();
}

bool EncoderFlagChoice::isActive() const
{
    hmi::param::ParamLocker locker;
    return scanAxisFlag(m_encoders)->isActive() && ComputedLeaf::isActive();
}

// The scans are tested before the axes, so when both fail the text about the scans is returned.
// One TofdScanKind scan with line count 1 and mode 1 passes the first test; a second scan beside
// it fails.
QString EncoderFlagChoice::refusal() const
{
    // A configuration without a scan has no scan to be the single one.
    if (m_encoders->isEncoded() && m_scans && m_scans->count() > 0) {
        bool single = false;
        if (m_scans->count() == 1) {
            auto *scan = dynamic_cast<KindTaggedNode *>(m_scans->childAt(0));
            const int kind = scan ? scan->scanKind() : -1;
            single = scan && encoderFlagMemberOf(scan, lineCountKey()) <= 1 && encoderFlagMemberOf(scan, modeKey()) == 1
                && (kind == PlainScanKind || kind == TofdScanKind);
        }
        if (!single)
            return QCoreApplication::translate("EncoderFlagChoice",
                                               "The encoder flag needs a single conventional scan in its first mode.");
    }
    if (m_encoders->isTwoAxisSetup())
        return QCoreApplication::translate("EncoderFlagChoice", "The encoder flag takes one encoded axis only.");
    return QString();
}

int EncoderFlagChoice::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    if (qint32(value()) == 1) {
        const QString why = refusal();
        if (!why.isEmpty()) {
            // A caller that passes a null string gets the verdict without the text; an empty but
            // non-null string receives it.
            if (message && !message->isNull())
                message->append(why);
            return hmi::param::PreValidation::Invalid;
        }
    }
    return ComputedLeaf::preValidate(message);
}
