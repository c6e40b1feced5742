#pragma once

// A file's view collection in a configuration root: a scan list and a probe
// list beside the collection, which holds a layer list, a second layer list
// and the view list, as the document model lays them out; layers that name
// their source view; the preferences' default number of skips. The tree
// holds the preferences, as the program's does: view positions show lengths
// in its unit system.

#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3doptions.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"

#include "param/core/computedparam.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/enums/viewtype.h"
#include "param/values/intvalueleaf.h"
#include "param/values/valueleaf.h"

#include "common/configtreefixture.h"
#include "common/testconfigroot.h"

#include "../scan/fixedbeamssolver.h"

#include <QDomElement>
#include <QTextStream>

// A layer: its kind and the link to the view structure it reads.
class TestLayer : public LayerPropertiesEntry
{
public:
    TestLayer(hmi::param::Param *parent, const QString &name, int kind, hmi::param::Param *views,
              const QString &sourceView)
        : LayerPropertiesEntry(parent, name)
    {
        new hmi::param::ValueLeaf<hmi::param::IntKindA>(this, QStringLiteral("kind"), kind);
        auto *source = new hmi::param::ParamRef(this, QStringLiteral("source"), views, true, true);
        source->setTargetName(sourceView);
    }
};

// The text of an element's children: what a structure wrote of its members,
// whatever its own name.
inline QString childrenText(const QDomElement &element)
{
    QString text;
    QTextStream stream(&text);
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        child.save(stream, 1);
    return text;
}

class ViewCollectionTest : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        config = new TestConfigRoot(root(), QStringLiteral("config"));
        scans = new ScanList(config, QStringLiteral("scans"));
        probes = new ProbeList(config, QStringLiteral("probes"));
        collection = new hmi::param::Param(config, QStringLiteral("viewCollection"));
        layers = new hmi::param::ParamList(collection, QStringLiteral("layers"), 0, hmi::param::ParamList::NoLimit);
        new hmi::param::ParamList(collection, QStringLiteral("moreLayers"), 0, hmi::param::ParamList::NoLimit);
        views = new ViewList(collection, QStringLiteral("views"));
    }

    DataViewParams *appendDataView(const QString &name, int viewType = SceneViewType)
    {
        hmi::param::ParamLocker locker;
        auto *view = static_cast<DataViewParams *>(views->createElement(name, DataViewParams::typeName()));
        static_cast<Parameter::EntryA029 *>(view->viewTypeLeaf())->setValue(ThirtyFourWayChoice(viewType));
        return view;
    }

    TestLayer *appendLayer(const QString &name, int kind, const QString &sourceView)
    {
        hmi::param::ParamLocker locker;
        auto *layer = new TestLayer(nullptr, name, kind, views, sourceView);
        layers->adoptElement(layer);
        return layer;
    }

    KindTaggedNode *appendScan(const QString &name, int beams)
    {
        hmi::param::ParamLocker locker;
        // Array scans (a file holds several of them); the beams are computed
        // for a probe, once, as the scan is made.
        if (probes->children().isEmpty())
            probes->createElement(QStringLiteral("probe"), ProbeConfig::typeName());
        FixedBeamsSolver solver;
        solver.setBeamCount(beams);
        const ScopedRayPathSolver installed(&solver);
        auto *scan = static_cast<KindTaggedNode *>(scans->createElement(name, BeamScan::typeName()));
        static_cast<hmi::param::ComputedParam *>(scan->scanParameters()->beamRecords())->updateIfNeeded();
        return scan;
    }

    // The preferences node with the default number of skips.
    hmi::param::Leaf *makeSkipPreference(unsigned skips)
    {
        hmi::param::ParamLocker locker;
        return new hmi::param::IntValueLeaf(prefs, QString::fromLatin1(View3DOptions::skipCountPreferenceKey), skips);
    }

    hmi::param::Param *config = nullptr;
    ScanList *scans = nullptr;
    ProbeList *probes = nullptr;
    hmi::param::Param *collection = nullptr;
    hmi::param::ParamList *layers = nullptr;
    ViewList *views = nullptr;
};
