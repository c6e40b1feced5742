#pragma once

#include "param/core/leaf.h"

namespace hmi {
namespace param {

// The integer preference "unitSystem": 0 metric, 1 imperial display. Any
// value other than 1 displays as metric. The leaf is its own traits object.
class UnitSystemLeaf : public Leaf
{
    Q_OBJECT

public:
    UnitSystemLeaf(Param *parent, const QString &name);

    // Takes the lock itself.
    int value() const;
    // False when the value is unchanged or another transaction holds the leaf.
    bool setValue(int value);

    void commit() override;
    void reject() override;
    QVariant variantValue() const override;
    // Accepts integers and texts of integers; anything else changes nothing.
    bool setValueFromVariant(const QVariant &value) override;

private:
    int m_value;
    int m_committed;
};

} // namespace param
} // namespace hmi
