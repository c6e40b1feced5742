#pragma once

#include "config/scan/scanformulamember.h" // base template

#include "param/core/paramlocker.h"
#include "param/values/prevalidation.h"

#include <QString>

#include <cmath>

// A computed member of a scan whose inputs can make it uncomputable (a zero
// divisor, a result that is not finite or does not fit its type). Such a
// computation stores nothing: the member keeps its last value, and reads as
// invalid, with the reason naming the input, until a computation succeeds.
// Base is a computed leaf class.
template <typename Base>
class CheckedScanValue : public ScanFormulaMember<Base>
{
    HMI_PARAM_TYPE(CheckedScanValue, ScanFormulaMember<Base>)

public:
    using ScanFormulaMember<Base>::ScanFormulaMember;

    // Computes again while the last computation failed, so that a mended
    // input counts at once; a computed value is judged as the base judges it.
    int preValidate(QString *message) override
    {
        hmi::param::ParamLocker locker;
        if (!m_failure.isNull())
            this->updateIfNeeded();
        if (m_failure.isNull())
            return Base::preValidate(message);
        if (message && !message->isNull())
            message->append(m_failure);
        return hmi::param::PreValidation::Invalid;
    }

    // Why the last computation failed; the null text after a success.
    QString failureText() const { return m_failure; }

protected:
    // Ends a recompute that cannot store a value.
    bool refuse(const QString &reason)
    {
        m_failure = reason;
        return false;
    }
    // Ends a recompute with its value; a value that is not finite is refused
    // with the reason.
    bool storeFinite(double value, const QString &reason)
    {
        if (!std::isfinite(value))
            return refuse(reason);
        this->setComputedValue(value);
        m_failure = QString();
        return true;
    }

private:
    QString m_failure;
};
