#pragma once

#include "config/probe/singlewedgelist.h" // base class

class PartGeometryLeaf;

// The wedge list of a probe: it holds the probe's one wedge, made as the
// contact wedge (type 0) on a flat part and as the angled wedge (type 1) on
// a curved one, and keeps the wedge fitting the part when the part's
// geometry changes.
class PartGeometryBoundList : public SingleWedgeList
{
    Q_OBJECT
    HMI_PARAM_TYPE(PartGeometryBoundList, SingleWedgeList)

public:
    // The key of the wedge element.
    static const QString &wedgeKey();

    PartGeometryBoundList(hmi::param::Param *parent, const QString &name);
    ~PartGeometryBoundList() override;

    QString elementTypeName() const override { return typeName(); }
    hmi::param::ParamFactory *elementFactory() const override;

    // Makes the wedge for the part the owner stands on; the owner calls it
    // once its own members, which the wedge reads, exist.
    void createFirstWedge();

    // A change of the part's geometry re-types a wedge whose type no longer
    // fits the part, and brings a refused contact face onto the part.
    void watchedParamChanged(hmi::param::Param *source) override;

    // Whether a wedge of the type fits a part of the geometry: the contact
    // wedge's flat face fits a flat part only.
    static bool typeFitsGeometry(int type, int geometry);

protected:
    // A probe stored without a wedge is a contact probe, whatever the part.
    void readWithoutElement() override;

private:
    // The part's geometry leaf, or null outside a configuration.
    PartGeometryLeaf *partGeometryLeaf() const;

    PartGeometryLeaf *m_ptrGeometry = nullptr;
};
