#pragma once

// The layer of a rectangle box on the view tests' data file, the move of its
// corners and the check of its largest amplitude, shared by the views a box
// measures on.
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/tripleparam.h"

#include "param/core/paramlocker.h"

#include <gtest/gtest.h>

namespace rectanglebox {

inline RegionCursorProperties *layerOf(FileNode *file, const QString &key)
{
    hmi::param::ParamLocker locker;
    return dynamic_cast<RegionCursorProperties *>(file->liveDataSource()->cursors()->child(key));
}

// Corners 0 and 3 at the scan positions and the x given; the ties move the
// other two.
inline void place(RegionCursorProperties *box, double scan0, double x0, double scan1, double x1)
{
    hmi::param::ParamLocker locker;
    ASSERT_NE(box, nullptr);
    box->axes().first()->setValue(*box->point(0), scan0);
    box->axes().second()->setValue(*box->point(0), x0);
    box->axes().first()->setValue(*box->point(3), scan1);
    box->axes().second()->setValue(*box->point(3), x1);
}

// The reading and the annotation-table column show the percentage given;
// the caller holds the parameter lock.
inline void expectLargestAmplitude(RegionCursorProperties *box, double expected)
{
    ASSERT_FALSE(box->peakAmplitude()->isNotAvailable());
    EXPECT_NEAR(box->peakAmplitude()->value(), expected, 1e-9);
    EXPECT_TRUE(box->columnTextH().startsWith(QString::number(expected, 'f', box->peakAmplitude()->decimals())))
        << box->columnTextH().toStdString();
}

} // namespace rectanglebox
