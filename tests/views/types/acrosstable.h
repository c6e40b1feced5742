#pragma once

// The index table across the scan axis of a view on a scan line: laid out
// in the mode at the size, with count things (samples or lines) to show,
// entry i names thing trunc(i * count / the pixels across).
#include "views/framework/hviewlock.h"

#include <QVector>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

template <class View>
void expectAcrossTableSpreads(View &view, int mode, int width, int height, int count,
                              const std::function<void(View &)> &setCount)
{
    view.applyLayoutMode(quint32(mode), true);
    HViewLock lock(&view);
    view.geometry().width = width;
    view.geometry().height = height;
    setCount(view);
    view.rebuildIndexTable();
    const QVector<qint32> &table = view.picture().acrossTable();
    const int across = mode < 2 ? height : width;
    ASSERT_EQ(table.size(), across);
    for (int i = 0; i < across; ++i)
        ASSERT_EQ(table.at(i), int(std::trunc(double(i) * count / across))) << i;
}
