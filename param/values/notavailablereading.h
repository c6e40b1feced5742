#pragma once

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"         // the stamps of a flag change
#include "param/units/unavailabletext.h" // what displayText shows without a value

// A reading leaf that can say it has no value: the flag that the panels turn
// into the unavailable text. A reading keeps its last value while the flag is
// set; storing a reading clears it. Base is the double leaf class of the
// value.
template <typename Base>
class NotAvailableReading : public Base
{
public:
    using Base::Base;

    bool isNotAvailable() const { return m_notAvailable; }

    // The kept value is not shown while the flag is set.
    QString displayText() const override
    {
        hmi::param::ParamLocker locker;
        return m_notAvailable ? hmi::param::unavailableValueText() : Base::displayText();
    }

    // A change of the flag takes a new stamp and is told, as a value would.
    void setNotAvailable(bool notAvailable)
    {
        hmi::param::ParamLocker locker;
        if (m_notAvailable == notAvailable)
            return;
        m_notAvailable = notAvailable;
        this->setStamp(hmi::param::ParamSys::nextStamp());
        this->markChanged(false);
    }

    // Clears the flag, then stores the value as the leaf does.
    void setReading(double value)
    {
        hmi::param::ParamLocker locker;
        setNotAvailable(false);
        this->setValue(value);
    }

private:
    bool m_notAvailable = false;
};
