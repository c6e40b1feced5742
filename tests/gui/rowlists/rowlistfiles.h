#pragma once

// Open files as the document model makes them, with the menu definition
// that the program ships: each file has two probes and two scans, and the
// tests add 2-D views, 3-D views and cursor layers of any kind on them. The
// group entries' stored states are cleared before and after each test.

#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/menugroupentry.h"
#include "gui/settings/appsettings.h"

#include "config/configroot.h"
#include "config/layers/layerproperties.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "views/framework/axis.h"

#include "document/openfilesfixture.h"

#include <string>

// How often the part occurs in the text: the log lines of one kind.
inline int occurrences(const std::string &text, const std::string &part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class RowListFilesTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        AppSettings::instance().remove(hmi::gui::MenuGroupEntry::settingsKey(QString()));
        hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
        firstId = openFile();
        secondId = openFile();
    }

    void TearDown() override
    {
        AppSettings::instance().remove(hmi::gui::MenuGroupEntry::settingsKey(QString()));
        OpenFilesTest::TearDown();
    }

    // A new file with a second probe and a second scan of the first ones' types.
    static QString openFile()
    {
        hmi::param::ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        ConfigRoot *config = file->configRoot();
        config->probes()->append(config->probes()->childAt(0)->elementTypeName());
        config->scans()->append(config->scans()->childAt(0)->elementTypeName());
        return file->objectName();
    }

    static FileNode *file(const QString &id)
    {
        hmi::param::ParamLocker locker;
        return static_cast<FileNode *>(fileList()->child(id));
    }
    static ProbeConfig *probe(const QString &id, int index)
    {
        hmi::param::ParamLocker locker;
        return static_cast<ProbeConfig *>(file(id)->configRoot()->probes()->childAt(index));
    }
    static KindTaggedNode *scan(const QString &id, int index)
    {
        hmi::param::ParamLocker locker;
        return static_cast<KindTaggedNode *>(file(id)->configRoot()->scans()->childAt(index));
    }
    // A scan of the kind appended to the file.
    static KindTaggedNode *appendScan(const QString &id, int kind)
    {
        hmi::param::ParamLocker locker;
        return static_cast<KindTaggedNode *>(
            file(id)->configRoot()->scans()->append(ScanKindParam::typeNameOfKind(kind)));
    }
    static hmi::gui::MenuGroupEntry *entry(const QString &id, const QString &name)
    {
        hmi::param::ParamLocker locker;
        return dynamic_cast<hmi::gui::MenuGroupEntry *>(file(id)->misc()->findChild(name));
    }

    static DataViewParams *addDataView(const QString &id, const QString &key, int viewType, KindTaggedNode *shown)
    {
        hmi::param::ParamLocker locker;
        auto *view = static_cast<DataViewParams *>(
            file(id)->liveDataSource()->views()->createElement(key, DataViewParams::typeName()));
        view->viewTypeLeaf()->setValueFromVariant(uint(viewType));
        view->setScan(shown);
        return view;
    }
    static hmi::param::Param *add3dView(const QString &id, const QString &key)
    {
        hmi::param::ParamLocker locker;
        return file(id)->liveDataSource()->views()->createElement(key, View3DParams::typeName());
    }

    // A cursor layer of the kind on the data view of the key, as a view's
    // cursor makes it, with the axes and the number of points.
    static LayerProperties *addCursor(const QString &id, const QString &name, int kind, TenWayChoice first,
                                      TenWayChoice second, const QString &viewKey, int points)
    {
        hmi::param::ParamLocker locker;
        hmi::param::ParamList *cursors = file(id)->liveDataSource()->cursors();
        const AxisPair axes(Axis(first), Axis(second), false, false, false);
        cursors->takeSnapshot();
        LayerProperties *layer = nullptr;
        if (kind == GateLayerKind || kind == FreehandLayerKind)
            layer = new TwoPointCursorProperties(cursors, name, -1, kind, axes, viewKey);
        else
            layer = new LayerProperties(cursors, name, -1, kind, axes, viewKey);
        cursors->commitStructure();
        layer->pointCount()->resize(points);
        return layer;
    }

    QString firstId;
    QString secondId;
};
