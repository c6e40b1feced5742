/*
 * Spreads the sparse kind table into a dense list; kinds recorded at or beyond scanCount are
 * dropped.
 */
#include "layout/records/layoutscancodes.h"

#include "layout/records/layoutdocnode.h"

#include "param/enums/scankind.h"

QVector<int> layoutScanCodes(const LayoutDocNode &file)
{
    QVector<int> codes;
    for (int index = 0; index < file.scanCount; ++index)
        codes << file.scanKinds.value(index, PlainScanKind);
    return codes;
}
