/*
 * Groups the switches of the annotation table's columns into four child sets and presents them as
 * one list in column order. The sets are created with the node; columnFlags picks their switches
 * by position, so it relies on the order inside each set.
 */
#include "config/annotationcolumnselection.h"

#include "config/annotationcolumnsets.h"
#include "config/preferences.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <QCoreApplication>

const char *const AnnotationColumnSelection::key = "annotationTable";

AnnotationColumnSelection::AnnotationColumnSelection(hmi::param::Param *parent)
    : Param(parent, QLatin1String(key))
{
    hmi::param::ParamLocker locker;
    m_ptrSetA = new AnnotationColumnSetA(this);
    m_ptrSetB = new AnnotationColumnSet(this, AnnotationColumnSet::boxTable);
    m_ptrSetC = new AnnotationColumnSet(this, AnnotationColumnSet::peakTable);
    m_ptrSetD = new AnnotationColumnSet(this, AnnotationColumnSet::rangeTable);
}

QString AnnotationColumnSelection::displayName() const
{
    return QCoreApplication::translate("AnnotationColumnSelection", "Annotation table columns");
}

QVector<AnnotationColumnFlag *> AnnotationColumnSelection::columnFlags() const
{
    // Each set's rows are in construction order; the columns take them in
    // the order of the readings they show.
    const QVector<AnnotationColumnFlag *> &a = m_ptrSetA->switches();
    const QVector<AnnotationColumnFlag *> &b = m_ptrSetB->switches();
    const QVector<AnnotationColumnFlag *> &c = m_ptrSetC->switches();
    const QVector<AnnotationColumnFlag *> &d = m_ptrSetD->switches();
    // Adding or moving a row in a set shifts the columns here. The sets must hold at least 2, 8,
    // 10 and 10 switches, 30 columns in all.
    return {a[0], a[1], b[1], b[2], b[5], b[0], b[3], b[4], b[6], b[7], c[1], c[2], c[3], c[4], c[5],
            c[9], c[6], c[7], c[8], c[0], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[0], d[1]};
}

SelectionFlagList *AnnotationColumnSelection::itemFlags() const
{
    return m_ptrSetA;
}

AnnotationColumnSelection *annotationColumnSettings()
{
    hmi::param::ParamLocker locker;
    // A missing node or one of another type gives null, so callers must test the result.
    auto *prefs = qobject_cast<Preferences *>(hmi::param::ParamSys::rootNode()->findChild(QStringLiteral("prefs")));
    return prefs ? prefs->annotationColumnSelection() : nullptr;
}
