#pragma once

#include "config/annotationcolumnselection.h" // the column codes

#include <QString>

class AnnotationCursorProperties;
class LayerProperties;
class RegionCursorProperties;

// The texts of the annotation table's cells, which its CSV export writes
// too, so that the two never differ. The caller holds the parameter lock.
namespace annotationcells {

using ReadingText = QString (*)(const RegionCursorProperties &box);

// The layer's name: its key in the file's list, which every annotation
// has of its own (the short texts of new layers are all alike).
QString nameText(const LayerProperties &layer);
// The key of the view that the layer's data-source link names, when that
// view exists; empty otherwise.
QString viewText(const LayerProperties &layer);
// The translated name of the layer's kind.
QString kindText(const LayerProperties &layer);
// The area with its unit: the reading between the extents and the box
// point's columns.
QString areaText(const RegionCursorProperties &box);
// The reading of a code from AnnotationColumnA to AnnotationColumnAA
// (the area among them); null for the view and kind codes.
ReadingText readingOf(AnnotationColumnCode code);
// The cell of any column code.
QString cellText(const AnnotationCursorProperties &annotation, AnnotationColumnCode code);

} // namespace annotationcells
