/*
 * A boolean switch that takes its key and texts from a table row, translating the texts at each
 * call.
 */
#include "config/annotationcolumnflag.h"

#include <QCoreApplication>

namespace {

// Translations must be filed under this context, or the row's own text is shown.
const char kFlagContext[] = "AnnotationColumnFlag";

} // namespace

AnnotationColumnFlag::AnnotationColumnFlag(hmi::param::Param *parent, const AnnotationColumnRow &row)
    : TrueDefaultBoolLeaf(parent, QLatin1String(row.key))
    , m_row(row)
{
}

QString AnnotationColumnFlag::displayName() const
{
    return QCoreApplication::translate(kFlagContext, m_row.label);
}

QString AnnotationColumnFlag::descriptionText() const
{
    return QCoreApplication::translate(kFlagContext, m_row.description);
}
