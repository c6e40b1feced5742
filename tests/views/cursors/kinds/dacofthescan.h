#pragma once

// The sub-curve base on the first DAC node of its view's scan, as the DAC
// cursor will stand on it.
#include "views/cursors/kinds/subcurvecursor.h"
#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/configroot.h"
#include "config/processing/dataprocessingnode.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

class DacOfTheScan : public SubCurveCursor
{
public:
    DacOfTheScan(HView *view, const AxisPair &axes)
        : SubCurveCursor(-1, view, axes, 13)
    {
    }
    DataProcessingNode *processingNode() const override
    {
        hmi::param::ParamLocker locker;
        return dynamic_cast<DataProcessingNode *>(view()
                                                      ->fileNode()
                                                      ->configRoot()
                                                      ->scans()
                                                      ->child(view()->scanKey())
                                                      ->child(QStringLiteral("processingNodeC")));
    }
};
