#pragma once

// Sets a view's depthAmplitude option to depth (its value 1) or to
// amplitude (0) by the text of its choice, as a loaded layout does.
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumleaf.h"
#include "param/enums/enumtypes.h"

#include <gtest/gtest.h>

inline void setDepthAmplitude(DataViewParams *view, bool depth)
{
    hmi::param::ParamLocker locker;
    auto *leaf =
        static_cast<hmi::param::Leaf *>(view->options()->child(QLatin1String(dataviewoptionkeys::depthAmplitude)));
    const QString text = hmi::param::enumleaf::storedTexts(qMetaTypeId<TwoWayChoiceF>(), 2).value(depth ? 1 : 0);
    EXPECT_TRUE(leaf->setValueText(text) || leaf->integerValue() == (depth ? 1 : 0)) << qPrintable(text);
}
