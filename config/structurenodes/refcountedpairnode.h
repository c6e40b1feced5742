#pragma once

#include "param/core/typepath.h"
#include "param/values/valueholdernodes.h" // base class

#include "support/doublelistvaluemap.h" // held by value, implicitly shared

// A node (not a leaf) whose value is a curve family, kept by its base as two
// implicitly shared maps: the committed one and the current one. A probe holds its own
// DGS diagram in one; empty, the general diagram serves instead. It keeps
// the range of its non-zero keys, and its parent's first member, a flag,
// telling whether it holds curves. Its XML element holds the family in the
// compressed text form, empty for an empty family. Under the global lock.
class RefCountedPairNode : public hmi::param::DoubleListMapNode
{
    HMI_PARAM_TYPE(RefCountedPairNode, hmi::param::DoubleListMapNode)

public:
    RefCountedPairNode(hmi::param::Param *parent, const QString &name);
    ~RefCountedPairNode() override;

    QString elementTypeName() const override { return typeName(); }

    bool isEmpty() const;

    // Compares first: an equal family stores nothing and notifies nobody;
    // refused while another transaction holds the node, and refused and
    // logged while the node is being destroyed. Whether it stored.
    // A stored family sets the parent's first member, when it is a flag, to
    // whether the family holds curves, and locks that member again; without
    // a parent nothing is stored (HException, code 3).
    bool setValue(const DoubleListValueMap &family);
    // Empties the family.
    void reset();
    bool holdsNonZeroCount() const { return !isEmpty(); }

    // The smallest and the largest non-zero key; both 0 while no key is.
    double minimumKey() const;
    double maximumKey() const;
    // Keys closer to 0 than this are none.
    static constexpr double zeroKeyTolerance = 1e-12;

    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;
    // A text that does not decode reads as an empty family.
    void readXml(const QDomElement &element) override;

    void reject() override;

private:
    void updateKeyRange();
    void updateParentFlag();

    double m_maximumKey = 0.0;
    double m_minimumKey = 0.0;
};
