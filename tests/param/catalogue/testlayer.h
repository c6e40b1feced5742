#pragma once

// A layer structure as the catalogue sees one: an id, a kind and a list of
// points, each a node of its own below the layer, and members beside them.

#include "param/catalogue/enclosinglayer.h"
#include "param/core/param.h"

class TestLayer : public hmi::param::Param, public EnclosingLayer
{
public:
    TestLayer(hmi::param::Param *parent, const QString &name, int id, int kind)
        : Param(parent, name)
        , m_id(id)
        , m_kind(kind)
        , m_points(new hmi::param::Param(this, QStringLiteral("points")))
    {
    }

    int layerId() const override { return m_id; }
    int layerKind() const override { return m_kind; }
    int pointIndex(const hmi::param::Param *node) const override
    {
        return m_points->children().indexOf(const_cast<hmi::param::Param *>(node));
    }

    hmi::param::Param *addPoint()
    {
        return new hmi::param::Param(m_points, QStringLiteral("point%1").arg(m_points->childCount()));
    }

private:
    int m_id;
    int m_kind;
    hmi::param::Param *m_points;
};
