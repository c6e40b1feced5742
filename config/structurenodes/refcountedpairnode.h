#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

#include "support/doublelistvaluemap.h" // held by value, implicitly shared

// A node (not a leaf) whose value is a curve family, kept as two implicitly
// shared maps: the committed one and the current one. A probe holds its own
// DGS diagram in one; empty, the general diagram serves instead. Its XML
// element holds the family in the compressed text form, empty for an empty
// family. Under the global lock.
class RefCountedPairNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(RefCountedPairNode, hmi::param::Param)

public:
    RefCountedPairNode(hmi::param::Param *parent, const QString &name);
    ~RefCountedPairNode() override;

    QString elementTypeName() const override { return typeName(); }

    DoubleListValueMap value() const;
    DoubleListValueMap committedValue() const;
    bool isEmpty() const;

    // Compares first: an equal family stores nothing and notifies nobody;
    // refused while another transaction holds the node. Whether it stored.
    bool setValue(const DoubleListValueMap &family);

    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;
    // A text that does not decode reads as an empty family.
    void readXml(const QDomElement &element) override;

    void commit() override;
    void reject() override;

private:
    DoubleListValueMap m_committed;
    DoubleListValueMap m_current;
};
