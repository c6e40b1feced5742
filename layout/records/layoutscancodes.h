#pragma once

#include <QVector>

struct LayoutDocNode;

// The scan kinds that a layout's file record asks for, one per scan index
// below its scan count. An index that no item shows asks for none: it gets
// the plain scan's code, as general views do.
QVector<int> layoutScanCodes(const LayoutDocNode &file);
