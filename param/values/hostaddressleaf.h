#pragma once

#include "param/core/leaf.h" // base class

#include <QHostAddress> // the value is held by value

// A leaf whose value is a network host address, null by default. It is
// valid when the address is not null; texts and variants carry the address's
// own text form. The setter compares before it stores.
class HostAddressLeaf : public hmi::param::Leaf
{
    HMI_PARAM_TYPE(HostAddressLeaf, hmi::param::Leaf)

public:
    HostAddressLeaf(hmi::param::Param *parent, const QString &name, const QHostAddress &initial = QHostAddress());

    // A copy, read under the lock.
    QHostAddress value() const;
    // True when the address was stored; false when it equals the current one
    // or another transaction holds the leaf.
    bool setValue(const QHostAddress &address);
    bool isValidAddress() const;

    // The empty text sets the null address; any other text that is not an
    // address is logged and refused.
    bool setValueText(const QString &text) override;
    QString valueText() const override;
    // The address's text as a text variant.
    QVariant variantValue() const override;
    // Takes the variant's text as setValueText does.
    bool setValueFromVariant(const QVariant &value) override;

    int preValidate(QString *message) override;
    void commit() override;
    void reject() override;

private:
    QHostAddress m_value;
    QHostAddress m_savedValue;
};
