#pragma once

#include "param/core/param.h"            // guarded member
#include "param/model/paramtreecolumn.h" // base class

#include <QPointer>
#include <QVariant>

// A column of the annotation table. It keeps the preference switch that
// put it there, guarded: a column whose switch is gone has no header, no
// tool tip and no user value. The annotation model calls it under the
// parameter lock, with a live node.
class AnnotationColumn : public hmi::param::ParamTreeColumn
{
public:
    // Cells of a layer that the column answers with its own role 46.
    static constexpr int layerKeyRole = 46;
    // Right and vertically centred.
    static constexpr Qt::Alignment cellAlignment = Qt::AlignRight | Qt::AlignVCenter;

    explicit AnnotationColumn(hmi::param::Param *flag = nullptr);

    // The label of the switch.
    QVariant header() const override;
    // Tool and status tips: the description of the switch; the alignment;
    // the user value under the user role; nothing else.
    QVariant data(hmi::param::Param *node, int role) const override;
    // Selectable and enabled.
    Qt::ItemFlags flags(hmi::param::Param *node) const override;
    // The label of the switch's group: the caption that the header draws
    // over the adjacent columns of one group.
    virtual QVariant userValue() const;

    hmi::param::Param *flag() const { return m_flag.data(); }

private:
    QPointer<hmi::param::Param> m_flag;
};
