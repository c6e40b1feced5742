#pragma once

// The views' data file, open as the current file of every exporter's
// window, with a 2D data view "view0" of its scan and annotations made as a
// view makes them, in the file's annotation list.

#include "../export/exportfixture.h"

#include "config/annotationcolumnflag.h"
#include "config/annotationcolumnselection.h"
#include "config/layers/annotationcursorproperties.h"
#include "config/selectionflaglist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

class AnnotationFixture : public ExportFixture
{
protected:
    static constexpr const char *kViewKey = "view0";

    void SetUp() override
    {
        ExportFixture::SetUp();
        hmi::param::ParamLocker locker;
        auto *view = static_cast<DataViewParams *>(
            live()->views()->createElement(QLatin1String(kViewKey), DataViewParams::typeName()));
        view->setScan(scan());
    }

    LiveDataSource *live() const { return file->liveDataSource(); }
    hmi::param::ParamList *annotations() const { return live()->moreCursors(); }

    // A layer of the kind in the annotation list: an annotation for kind 6.
    LayerProperties *addLayer(const QString &name, int kind = RectangleBoxLayerKind)
    {
        hmi::param::ParamLocker locker;
        hmi::param::ParamList *list = annotations();
        list->takeSnapshot();
        LayerProperties *made = nullptr;
        if (kind == RectangleBoxLayerKind)
            made = new AnnotationCursorProperties(list, name, -1, kind, AxisPair(false), QLatin1String(kViewKey));
        else
            made = new LayerProperties(list, name, -1, kind, AxisPair(false), QLatin1String(kViewKey));
        list->commitStructure();
        return made;
    }
    AnnotationCursorProperties *addAnnotation(const QString &name)
    {
        return static_cast<AnnotationCursorProperties *>(addLayer(name));
    }

    static QVector<AnnotationColumnFlag *> columnFlags()
    {
        hmi::param::ParamLocker locker;
        return annotationColumnSettings()->columnFlags();
    }
    static SelectionFlagList *itemFlags()
    {
        hmi::param::ParamLocker locker;
        return annotationColumnSettings()->itemFlags();
    }
    // Every switch, the items' with them, set to the value in one
    // transaction.
    static void setEverySwitch(bool value)
    {
        hmi::param::ParamLocker locker;
        for (AnnotationColumnFlag *flag : columnFlags())
            flag->setValue(value);
        for (int i = 0; i < itemFlags()->count(); ++i)
            itemFlags()->itemAt(i)->setValue(value);
    }
};
