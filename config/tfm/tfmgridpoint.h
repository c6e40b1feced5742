#pragma once

#include <QPointF>

// One point of the grid of a TFM box: its row (depth) and column (index),
// its position (x, z) and the row count of the box it belongs to.
struct TfmGridPoint
{
    int row = 0;
    int column = 0;
    QPointF position;
    int rowCount = 0;
};
