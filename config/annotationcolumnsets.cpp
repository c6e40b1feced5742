/*
 * Holds the fixed rows from which the annotation table's column switches are built, and the two
 * classes that build them. A set hands its rows to buildSwitches, which makes one switch per row
 * with the set as parent; the set keeps the returned list and gives it out unchanged. The tables
 * have 2, 8, 10 and 10 rows, together the 30 codes before AnnotationColumnCodeCount. Row order is
 * not column order, so a reader of the lists has to map row numbers to AnnotationColumnCode.
 */
#include "config/annotationcolumnsets.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Has to equal the context in which the tables below mark their labels, since a translation is
// looked up by context and source text together. The first set uses it too, although its class has
// another name.
const char kSetContext[] = "AnnotationColumnSet";

// The rows must number at least count; a count of 0 gives an empty list. Index i of the result is
// row i, and the mapping from rows to columns rests on that, so the list must not be sorted or
// filtered.
QVector<AnnotationColumnFlag *> buildSwitches(hmi::param::Param *set, const AnnotationColumnRow *rows, int count)
{
    // Held over the whole loop, so that no other user of the lock comes in between two switches of
    // a set.
    hmi::param::ParamLocker locker;
    QVector<AnnotationColumnFlag *> switches;
    for (int i = 0; i < count; ++i)
        switches.append(new AnnotationColumnFlag(set, rows[i]));
    return switches;
}

// Here the row numbers equal the codes ViewAnnotationColumn (0) and KindAnnotationColumn (1). In
// the tables below they differ: row 5 of kBoxRows, the height, is AnnotationColumnC with code 4,
// while row 0, the area, has code 5.
const AnnotationColumnRow kFirstRows[] = {
    {"viewColumnShown", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "View"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The view on which the annotation was drawn")},
    {"kindColumnShown", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Kind"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The kind of the annotation's cursor")},
};

// Rows 1 to 7 give the columns A, B, D, E, C, F and G; row 0 the area.
const AnnotationColumnRow kBoxRows[] = {
    {"area", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Area"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The area of the box")},
    {"extentA", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Scan length"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The extent of the box along the scan axis")},
    {"extentB", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Index length"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The extent of the box along the index axis")},
    {"boxScanPosition", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Scan position"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The scan position of the box")},
    {"boxIndexPosition", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Index position"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The index position of the box")},
    {"extentC", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Height"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The extent of the box in depth")},
    {"boxDepth", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Depth"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The depth of the box")},
    {"boxLeg", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Leg"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The leg in which the box lies")},
};

// Rows 1 to 9 give the columns H, J, I, K, L, N, O, P and M; row 0 gives Q.
const AnnotationColumnRow kPeakRows[] = {
    {"peakValueC", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Peak value 3"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The third value of the peak search")},
    {"peakAmplitude", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Amplitude"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The amplitude at the peak")},
    {"peakAmplitudeDb", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Amplitude (dB)"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The amplitude at the peak relative to the reference")},
    {"secondAmplitude", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Second amplitude"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The second amplitude of the peak search")},
    {"peakValueA", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Peak value 1"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The first value of the peak search")},
    {"peakDepth", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Peak depth"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The depth of the peak")},
    {"firstPeakDepth", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "First peak depth"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The depth of the first of two peaks")},
    {"secondPeakDepth", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Second peak depth"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The depth of the second of two peaks")},
    {"peakValueB", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Peak value 2"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The second value of the peak search")},
    {"peakLeg", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Peak leg"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The leg in which the peak lies")},
};

// Rows 2 to 9 give the columns R to Y; rows 0 and 1 give Z and AA.
const AnnotationColumnRow kRangeRows[] = {
    {"depthRangeSize", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Depth range"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The size of the depth range")},
    {"boxValue", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Box value"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The value of the box record")},
    {"scanRangeStart", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Scan start"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Where the box starts along the scan axis")},
    {"scanRangeEnd", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Scan end"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Where the box ends along the scan axis")},
    {"scanRangeSize", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Scan range"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The size of the scan range")},
    {"indexRangeStart", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Index start"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Where the box starts along the index axis")},
    {"indexRangeEnd", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Index end"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Where the box ends along the index axis")},
    {"indexRangeSize", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Index range"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "The size of the index range")},
    {"depthRangeStart", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Depth start"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Where the box starts in depth")},
    {"depthRangeEnd", QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Depth end"),
     QT_TRANSLATE_NOOP("AnnotationColumnFlag", "Where the box ends in depth")},
};

} // namespace

const char *const AnnotationColumnSetA::key = "viewAndItems";

// The base class is complete before m_switches is built, so the set can already serve as the
// parent of its switches.
AnnotationColumnSetA::AnnotationColumnSetA(hmi::param::Param *parent)
    : SelectionFlagList(parent, QLatin1String(key))
    , m_switches(buildSwitches(this, kFirstRows, int(std::size(kFirstRows))))
{
}

QString AnnotationColumnSetA::displayName() const
{
    return QCoreApplication::translate(kSetContext, "Annotation");
}

// The row count is measured, so a row added to the array gets its switch without a change here.
// One put in the middle shifts the row numbers after it, and with them the columns that those rows
// stand for.
const AnnotationColumnSet::Table AnnotationColumnSet::boxTable = {
    "boxMeasurement", QT_TRANSLATE_NOOP("AnnotationColumnSet", "Box"), kBoxRows, int(std::size(kBoxRows))};
// Row 1 has code 10 (H), but row 9, the peak leg, has code 15 (M) and row 0 code 19 (Q).
const AnnotationColumnSet::Table AnnotationColumnSet::peakTable = {
    "peakMeasurement", QT_TRANSLATE_NOOP("AnnotationColumnSet", "Peak"), kPeakRows, int(std::size(kPeakRows))};
// From row 2 on, the code is the row number plus 18: row 2 has code 20 (R), row 9 code 27 (Y).
// Rows 0 and 1 give the last two codes, 28 and 29.
const AnnotationColumnSet::Table AnnotationColumnSet::rangeTable = {
    "rangesAndValues", QT_TRANSLATE_NOOP("AnnotationColumnSet", "Ranges"), kRangeRows, int(std::size(kRangeRows))};

// The table is kept by reference and must outlive the set, as the three static tables do; with a
// temporary, displayName would read a dead object.
AnnotationColumnSet::AnnotationColumnSet(hmi::param::Param *parent, const Table &table)
    : Param(parent, QLatin1String(table.key))
    , m_table(table)
    , m_switches(buildSwitches(this, table.rows, table.rowCount))
{
}

QString AnnotationColumnSet::displayName() const
{
    // Translated at each call, so that the label follows the language in use.
    return QCoreApplication::translate(kSetContext, m_table.label);
}
