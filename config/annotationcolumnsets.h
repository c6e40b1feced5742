#pragma once

#include "config/annotationcolumnflag.h" // the switches
#include "config/selectionflaglist.h"    // base class of the first set

#include <QVector>

// The switches of the annotation columns come in four sets, each a group of
// the preferences with a label of its own. The first holds the annotation's
// free texts (its entries) and the view and kind switches; the other three
// hold the box, peak and range readings. A set builds its switches from its
// rows, in row order.

// The entries, then the view and kind switches.
class AnnotationColumnSetA : public SelectionFlagList
{
    Q_OBJECT

public:
    static const char *const key;
    AnnotationColumnSetA(hmi::param::Param *parent);

    QString displayName() const override;
    const QVector<AnnotationColumnFlag *> &switches() const { return m_switches; }

private:
    QVector<AnnotationColumnFlag *> m_switches;
};

// A set of reading switches: one of the three tables below.
class AnnotationColumnSet : public hmi::param::Param
{
    Q_OBJECT

public:
    struct Table
    {
        const char *key;
        const char *label;
        const AnnotationColumnRow *rows;
        int rowCount;
    };
    // The box's extents, area and point; the peak's amplitudes, values and
    // points; the ranges and the box value. Their first rows are the
    // switches the set starts with (one, one and two).
    static const Table boxTable;
    static const Table peakTable;
    static const Table rangeTable;

    AnnotationColumnSet(hmi::param::Param *parent, const Table &table);

    QString displayName() const override;
    const QVector<AnnotationColumnFlag *> &switches() const { return m_switches; }

private:
    const Table &m_table;
    QVector<AnnotationColumnFlag *> m_switches;
};
