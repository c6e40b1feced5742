/*
 * Hands out the corrections only after updateIfNeeded() has run.
 */
#include "config/extendedscan/correctionlist.h"

CorrectionList::~CorrectionList() = default;

QVector<double> CorrectionList::values()
{
    updateIfNeeded();
    return m_values;
}
