#pragma once

#include "param/core/param.h" // base class

#include <QVector>

class AnnotationColumnFlag;
class AnnotationColumnSet;
class AnnotationColumnSetA;
class SelectionFlagList;

// The optional columns of the annotation table, in the order in which the
// table, its CSV export and the report show them; the free-text entries
// follow them. Codes cross into the interface, which pairs each with its
// reading.
enum AnnotationColumnCode : int {
    ViewAnnotationColumn,
    KindAnnotationColumn,
    AnnotationColumnA,
    AnnotationColumnB,
    AnnotationColumnC,
    AreaAnnotationColumn,
    AnnotationColumnD,
    AnnotationColumnE,
    AnnotationColumnF,
    AnnotationColumnG,
    AnnotationColumnH,
    AnnotationColumnJ,
    AnnotationColumnI,
    AnnotationColumnK,
    AnnotationColumnL,
    AnnotationColumnM,
    AnnotationColumnN,
    AnnotationColumnO,
    AnnotationColumnP,
    AnnotationColumnQ,
    AnnotationColumnR,
    AnnotationColumnS,
    AnnotationColumnT,
    AnnotationColumnU,
    AnnotationColumnV,
    AnnotationColumnW,
    AnnotationColumnX,
    AnnotationColumnY,
    AnnotationColumnZ,
    AnnotationColumnAA,
    AnnotationColumnCodeCount
};

// The preferences' group of switches that choose the optional columns of
// the annotation table: four sets, the first with the annotation's free
// texts as entries. Every switch is true after construction; the
// preferences XML keeps them under their fixed keys.
class AnnotationColumnSelection : public hmi::param::Param
{
    Q_OBJECT

public:
    static const char *const key;

    explicit AnnotationColumnSelection(hmi::param::Param *parent);

    QString displayName() const override;

    // The switches in column order, indexed by AnnotationColumnCode; the
    // caller holds the lock.
    QVector<AnnotationColumnFlag *> columnFlags() const;
    // The switches of the free texts, in entry order.
    SelectionFlagList *itemFlags() const;

private:
    AnnotationColumnSetA *m_ptrSetA;
    AnnotationColumnSet *m_ptrSetB;
    AnnotationColumnSet *m_ptrSetC;
    AnnotationColumnSet *m_ptrSetD;
};

// Under the parameter lock, the column switches of the global preferences;
// null without preferences.
AnnotationColumnSelection *annotationColumnSettings();
