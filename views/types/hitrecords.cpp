/*
 * Copies a view's file key and data source path into a fresh record for each requested axis kind;
 * no kinds give an empty list.
 */
#include "views/types/hitrecords.h"

#include "views/framework/hview.h"

QList<DataDimension> hitRecords(const HView &view, std::initializer_list<TenWayChoice> axisKinds)
{
    QList<DataDimension> records;
    const QString path = view.dataSourcePath();
    for (const TenWayChoice kind : axisKinds) {
        DataDimension record;
        record.shown = false;
        record.axisKind = kind;
        record.fileKey = view.fileKey();
        record.dataSourcePath = path;
        records.append(record);
    }
    return records;
}
