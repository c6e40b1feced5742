/*
 * Keeps data computed from other nodes behind a dirty flag. A change of an input reaches the inner
 * trigger, which the node itself watches, so it arrives in watchedParamChanged(): the flag is set,
 * the stamp renewed and the observers told, but nothing is computed yet. updateIfNeeded() does
 * that later, on behalf of a reader or of isValid().
 */
#include "param/core/computedparam.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QCoreApplication>

namespace hmi {
namespace param {

namespace {
const QLatin1String kTriggerPrefix("_inputTrigger_");
} // namespace

ComputedParam::ComputedParam(Param *parent, const QString &name)
    : Param(parent, name)
    , m_trigger(this, kTriggerPrefix + objectName())
{
    watch(&m_trigger);
    markChanged(false);
}

ComputedParam::~ComputedParam()
{
    // Leave the pending set before the inner trigger goes: its destruction
    // takes the lock, and a release there would validate this half-destroyed
    // node, whose compute() no longer exists.
    ParamLocker locker;
    beginDestruction();
}

bool ComputedParam::isValid(QString *message)
{
    updateIfNeeded();
    // Still dirty after the update: an input is invalid or compute() failed.
    if (!m_dirty)
        return Param::isValid(message);
    if (!message)
        return false;
    if (!m_errorText.isNull()) {
        *message += m_errorText;
        return false;
    }
    // The inputs append to the same message, so an unchanged length means that none gave a reason,
    // as when all are valid but compute() failed without an error text.
    const int lengthBefore = message->length();
    const NodeSet::Members inputs = m_trigger.watchedParams().members();
    for (Param *input : inputs)
        input->isValid(message);
    if (message->length() == lengthBefore) {
        *message +=
            QCoreApplication::translate("hmi::param::Param", "The value of %1 cannot be computed.").arg(displayText());
    }
    return false;
}

int ComputedParam::kind() const
{
    return RejectLastKind;
}

void ComputedParam::reject()
{
    // Asked before clearChanged(), which would wipe out the answer.
    if (isChanged()) {
        m_dirty = true;
        setStamp(ParamSys::nextStamp());
    }
    clearChanged();
}

bool ComputedParam::stampFilter() const
{
    return false;
}

void ComputedParam::watchedParamChanged(Param *)
{
    m_dirty = true;
    setStamp(ParamSys::nextStamp());
    notifyChanged();
}

void ComputedParam::addInput(Param *input)
{
    m_trigger.watch(input);
}

void ComputedParam::removeInput(Param *input)
{
    m_trigger.unwatch(input);
}

void ComputedParam::addInputIfNotWatched(Param *input)
{
    ParamLocker locker;
    if (!watchedParams().contains(input))
        addInput(input);
}

bool ComputedParam::inputsValid() const
{
    // A copy: validating an input may refresh it, and that may change links.
    const NodeSet::Members inputs = m_trigger.watchedParams().members();
    for (Param *input : inputs) {
        if (!input->isValid(nullptr))
            return false;
    }
    return true;
}

void ComputedParam::updateIfNeeded()
{
    // The order matters: compute() runs only with valid inputs, and its failure leaves the node
    // dirty, so the next call tries again.
    if (!m_dirty || !inputsValid() || !compute())
        return;
    m_trigger.acknowledge(ParamSys::nextStamp());
    m_dirty = false;
}

} // namespace param
} // namespace hmi
