#pragma once

#include "gui/annotations/annotationcells.h"  // the reading texts
#include "gui/annotations/annotationcolumn.h" // base class

// The columns of the annotation table. A cell of a node that is no layer is
// empty in the column's own roles; the readings and the texts show only on
// annotations (layer kind 6).

// The layer's name, left-aligned; role 46 gives the layer's key.
class AnnotationLabelColumn : public AnnotationColumn
{
public:
    QVariant header() const override;
    QVariant data(hmi::param::Param *node, int role) const override;
};

// A check box bound to the layer's lock switch.
class AnnotationCheckColumn : public AnnotationColumn
{
public:
    QVariant header() const override;
    QVariant data(hmi::param::Param *node, int role) const override;
    // Edit and check-state roles on a layer: checked exactly for the value
    // 2; a changed state is stored with a stamp unless another transaction
    // holds the switch. True for every such call, changed or not.
    bool setData(hmi::param::Param *node, const QVariant &value, int role) override;
    Qt::ItemFlags flags(hmi::param::Param *node) const override;
};

// The view on which the annotation was drawn, left-aligned.
class AnnotationViewColumn : public AnnotationColumn
{
public:
    using AnnotationColumn::AnnotationColumn;
    QVariant data(hmi::param::Param *node, int role) const override;
};

// The layer's kind, centred.
class AnnotationKindColumn : public AnnotationColumn
{
public:
    using AnnotationColumn::AnnotationColumn;
    QVariant data(hmi::param::Param *node, int role) const override;
};

// One reading of an annotation.
class AnnotationReadingColumn : public AnnotationColumn
{
public:
    AnnotationReadingColumn(hmi::param::Param *flag, annotationcells::ReadingText reading);
    QVariant data(hmi::param::Param *node, int role) const override;

private:
    annotationcells::ReadingText m_reading;
};

// One free text of an annotation, edited in place; headed by the label of
// the texts' switch group.
class AnnotationItemColumn : public AnnotationColumn
{
public:
    AnnotationItemColumn(hmi::param::Param *flag, qint32 index);

    QVariant header() const override;
    QVariant data(hmi::param::Param *node, int role) const override;
    bool setData(hmi::param::Param *node, const QVariant &value, int role) override;
    Qt::ItemFlags flags(hmi::param::Param *node) const override;

    qint32 index() const { return m_index; }

private:
    qint32 m_index;
};
