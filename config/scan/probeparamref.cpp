#include "config/scan/probeparamref.h"

#include "config/scan/scanconfig.h"

#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/prevalidation.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

ProbeParamRef::ProbeParamRef(hmi::param::Param *parent, const QString &name, hmi::param::Param *probes, int tag)
    : TaggedProbeReference(parent, name, probes, tag, false)
{
    followTarget();
}

ProbeParamRef::~ProbeParamRef()
{
    disconnect(m_renameConnection);
}

bool ProbeParamRef::setValue(const QString &value)
{
    hmi::param::ParamLocker locker;
    // Outside a configuration there is no probe to designate, and an
    // unchanged name asks for nothing.
    if (!container() && value == this->value())
        return false;
    const bool changed = TaggedProbeReference::setValue(value);
    followTarget();
    return changed;
}

bool ProbeParamRef::setTarget(hmi::param::Param *node)
{
    hmi::param::ParamLocker locker;
    const bool changed = TaggedProbeReference::setTarget(node);
    followTarget();
    return changed;
}

void ProbeParamRef::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    TaggedProbeReference::watchedParamChanged(source);
    // A scan built before its file had probes takes the first one that comes.
    hmi::param::Param *probes = container();
    if (value().isEmpty() && targetName().isEmpty() && probes && probes->childCount() > 0)
        setTargetName(defaultText());
    followTarget();
}

void ProbeParamRef::reject()
{
    TaggedProbeReference::reject();
    followTarget();
}

void ProbeParamRef::followTarget()
{
    hmi::param::ParamLocker locker;
    hmi::param::Param *probes = container();
    const QString name = value();
    hmi::param::Param *designated = probes && !name.isEmpty() && probes->hasChild(name) ? probes->child(name) : nullptr;
    if (designated == m_followed)
        return;
    disconnect(m_renameConnection);
    m_followed = designated;
    if (designated)
        m_renameConnection = connect(designated, &QObject::objectNameChanged, this,
                                     [this](const QString &newName) { takeRenamedProbe(newName); });
}

void ProbeParamRef::takeRenamedProbe(const QString &newName)
{
    hmi::param::ParamLocker locker;
    if (m_followed && m_followed->parentParam() == container())
        setTargetName(newName);
    followTarget();
}

FirstProbeRef::FirstProbeRef(hmi::param::Param *parent, const QString &name, hmi::param::Param *probes, int tag,
                             ScanConfig *scan, hmi::param::BoolValueLeaf *separateRxProbe)
    : ProbeParamRef(parent, name, probes, tag)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    watch(separateRxProbe);
}

FirstProbeRef::~FirstProbeRef() = default;

void FirstProbeRef::watchedParamChanged(hmi::param::Param *source)
{
    if (m_reacting)
        return;
    QScopedValueRollback<bool> reacting(m_reacting, true);
    ProbeParamRef::watchedParamChanged(source);
}

SecondProbeRef::SecondProbeRef(hmi::param::Param *parent, const QString &name, hmi::param::Param *probes, int tag,
                               ScanConfig *scan, hmi::param::BoolValueLeaf *separateRxProbe, FirstProbeRef *transmitter)
    : ProbeParamRef(parent, name, probes, tag)
    , m_scan(scan)
    , m_separateRxProbe(separateRxProbe)
    , m_transmitter(transmitter)
{
    hmi::param::ParamLocker locker;
    watch(separateRxProbe);
    watch(transmitter);
}

SecondProbeRef::~SecondProbeRef() = default;

void SecondProbeRef::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    if (!m_separateRxProbe->value()) {
        const QString transmitted = m_transmitter->value();
        if (transmitted != value()) {
            setValue(transmitted);
            return;
        }
    }
    ProbeParamRef::watchedParamChanged(source);
}

int SecondProbeRef::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const bool wantsReason = message && !message->isNull();
    // A file without probes builds its scans all the same; the scan's own
    // check tells that it has none.
    hmi::param::Param *probes = container();
    if (!probes || probes->childCount() == 0)
        return ProbeParamRef::preValidate(message);
    try {
        if (!m_separateRxProbe->value() && target() != m_transmitter->target()) {
            if (wantsReason)
                message->append(QCoreApplication::translate("SecondProbeRef", "%1 must name the probe of %2.")
                                    .arg(objectName(), relativePath(m_transmitter, this)));
            return hmi::param::PreValidation::Invalid;
        }
        if (!m_scan->checkSecondProbeKind(message))
            return hmi::param::PreValidation::Invalid;
        return ProbeParamRef::preValidate(message);
    } catch (const HException &exception) {
        // The reference's own reason names the probe it misses; the
        // exception's text is the fallback.
        QString own = wantsReason ? QStringLiteral("") : QString();
        if (ProbeParamRef::preValidate(&own) == hmi::param::PreValidation::Invalid && !own.isEmpty()) {
            if (wantsReason)
                *message = own;
        } else if (wantsReason) {
            *message = exception.message();
        }
        return hmi::param::PreValidation::Invalid;
    }
}
