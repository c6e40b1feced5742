#pragma once

#include "param/core/param.h"

namespace hmi {
namespace param {

// A node whose value is its modification stamp. It watches the inputs of a
// derived value and fires (tells its observers) when one of them changes
// after the last acknowledgement; the owner of the derived value
// acknowledges it with a fresh stamp once it has refreshed. Callers hold the
// global lock.
class Trigger : public Param
{
    Q_OBJECT

public:
    // All bits set: the trigger has no valid value and ignores input changes.
    static constexpr quint64 InvalidStamp = ~quint64(0);

    Trigger(Param *parent, const QString &name);

    bool isValid(QString *message = nullptr) override;
    bool isEditable() const override;
    QVariant variantValue() const override;
    void watchedParamChanged(Param *source) override;
    void commit() override;
    // A normal snapshot writes nothing of a trigger: its refresh when a derived
    // value is read changes no state the undo history keeps.
    bool stampFilter() const override;

    // Stores the stamp and clears the fired flag; tells nobody.
    void acknowledge(quint64 stamp);
    void invalidate();
    // Forced firing: stamp 0, so that any later input change fires again.
    void fire();
    bool isFired() const { return m_fired; }

private:
    bool m_fired = false;
};

} // namespace param
} // namespace hmi
