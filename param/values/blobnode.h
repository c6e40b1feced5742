#pragma once

#include "param/core/leaf.h" // base class

#include <QByteArray>

// A node holding one block of raw bytes (a stored layout, custom focal-law
// data), kept through transactions like a value: the block and the block of
// the last commit. Files carry it in base 64.
class BlobNode : public hmi::param::Leaf
{
    Q_OBJECT
    HMI_PARAM_TYPE(BlobNode, hmi::param::Leaf)

public:
    BlobNode(hmi::param::Param *parent, const QString &name);
    ~BlobNode() override;

    QByteArray data() const;
    // Under the lock; refused while another transaction holds the node,
    // nothing stored for equal bytes. True when the bytes were stored. A
    // write to a node being destroyed is logged with the call stack.
    bool setData(const QByteArray &data);

    // The version of the value-holder classes; its readers take the value
    // attribute whatever the version.
    unsigned version() const override;
    QVariant variantValue() const override;
    bool setValueFromVariant(const QVariant &value) override;
    bool setVariant(const QVariant &value) override;
    // Base 64; a text that is not base 64 is refused and logged.
    bool setValueText(const QString &text) override;
    QString plainValueText() const override;
    QString valueText() const override;
    int metaTypeId() const override;

    void commit() override;
    void reject() override;

protected:
    // What a file holds replaces the value without a new stamp; the change
    // mark stays, so that a rejected load restores the value before it.
    void takeReadBytes(const QByteArray &data);

private:
    QByteArray m_data;
    QByteArray m_savedData;
};
