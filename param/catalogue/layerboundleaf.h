#pragma once

#include "param/catalogue/crossreference.h"
#include "param/catalogue/enclosinglayer.h"
#include "param/core/param.h"
#include "param/values/parentorthrow.h"

#include <QPointer>

// The label of a member of a layer: its own text qualified by the kind of
// the layer that holds its owner. HException code 3 when the member has no
// owner, code 1 when no layer holds it.
#define QUILLON_LAYER_LABEL                                                                                            \
    QString layerLabel() const                                                                                         \
    {                                                                                                                  \
        return EnclosingLayer::kindLabel(parentOrThrow(this), this->displayName());                                    \
    }                                                                                                                  \
    QString translatedThirdText() const override                                                                       \
    {                                                                                                                  \
        return layerLabel();                                                                                           \
    }

// The code a layer-bound member records its cross references with.
#define QUILLON_CROSS_REFERENCE_CODE(value)                                                                            \
    int crossReferenceCode() const override                                                                            \
    {                                                                                                                  \
        return value;                                                                                                  \
    }

namespace hmi {
namespace param {

// A member of a layer that may follow a node of another layer's member: it
// records that link as a cross reference. The referenced node is guarded:
// it is null again once that node is gone.
template <typename Parent>
class LayerBoundLeaf : public Parent
{
public:
    using Parent::Parent;

    Param *referencedNode() const { return m_referenced.data(); }
    void setReferencedNode(Param *node) { m_referenced = node; }

    virtual int crossReferenceCode() const = 0;
    void appendCrossReference(QList<CrossReference> &list) const
    {
        ::appendCrossReference(*this, referencedNode(), crossReferenceCode(), list);
    }

private:
    QPointer<Param> m_referenced;
};

} // namespace param
} // namespace hmi
