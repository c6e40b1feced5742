#pragma once

#include "param/core/leaf.h" // base class
#include "param/core/typepath.h"

#include <QVector>

// One reference A-scan of a configuration: a labelled run of samples that
// an A-scan view can show beside its own. Every write is a change, equal
// samples or not. Its XML element carries the samples compressed in base 64
// as its text and the label as an attribute; version 1 kept them as a
// compressed list of decimal numbers in an attribute.
class ReferenceAScan : public hmi::param::Leaf
{
    HMI_PARAM_TYPE(ReferenceAScan, hmi::param::Leaf)

public:
    using Samples = QVector<qint16>;

    ReferenceAScan(hmi::param::Param *parent, const QString &name);
    ~ReferenceAScan() override;

    QString elementTypeName() const override { return typeName(); }
    unsigned version() const override { return 2; }

    Samples samples() const;
    // Under the lock; always true.
    bool setValue(const Samples &samples);
    // The name users know the reference by; also the node's label text.
    QString label() const;
    void setLabel(const QString &label);

    QVariant variantValue() const override;
    bool setValueFromVariant(const QVariant &value) override;
    bool setVariant(const QVariant &value) override;
    QString valueText() const override;
    int metaTypeId() const override;

    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;
    void readXml(const QDomElement &element) override;

    void commit() override;
    void reject() override;

private:
    Samples m_samples;
    Samples m_committedSamples;
    QString m_label;
};
