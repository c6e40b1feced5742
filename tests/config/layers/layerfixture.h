#pragma once

// A file's configuration and views node with a scan shown by a 2D data
// view, and layers of the view model that read that view: layers are made
// as the document model makes them, inside a structure snapshot of their
// list. The layer lists do not validate, as those of an open file do not:
// unplaced peak points never fail a transaction.

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/sourcescan.h"

#include "config/probe/partgeometryboundlist.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scancomputednode.h"
#include "config/wedge/wedgeparams.h"

#include "param/values/intvalueleaf.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/encoders/encodersleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "config/wedge/wedgepositionparams.h"

#include "param/core/computedparam.h"
#include "param/core/paramlist.h"
#include "param/core/preferencesnode.h"

#include "common/paramtreefixture.h"

#include "../scan/fixedbeamssolver.h"
#include "common/probewedge.h"

// The members of a counted scan that differ from the plain scan's: the
// range at its default, the beams those the installed solver gives and the
// sample count a plain leaf that the test sets.
namespace countedscan {

struct Range : ScanConfig::MemberFactory
{
    hmi::param::Param *create(hmi::param::Param *parent, const QString &name, ScanConfig *) override
    {
        auto *range = new ScanConfig::ScanBoundDoubleParam(parent, name);
        range->setValue(range->defaultValue());
        return range;
    }
};
struct Laws : ScanConfig::MemberFactory
{
    hmi::param::Param *create(hmi::param::Param *parent, const QString &name, ScanConfig *) override
    {
        return new ScanComputedNode(parent, name);
    }
};
struct Beams : ScanConfig::MemberFactory
{
    hmi::param::Param *create(hmi::param::Param *parent, const QString &name, ScanConfig *scan) override
    {
        return new BeamRecordTable(parent, name, scan);
    }
};
struct Samples : ScanConfig::MemberFactory
{
    hmi::param::Param *create(hmi::param::Param *parent, const QString &name, ScanConfig *) override
    {
        return new hmi::param::IntValueLeaf(parent, name, 0u);
    }
};

} // namespace countedscan

// A scan whose sample count is a plain leaf that the test sets, the scan
// structure's own count having no rule yet; its other members are those of
// the plain scan.
class CountedScan : public ScanKindNode
{
    HMI_PARAM_TYPE(CountedScan, ScanKindNode)

public:
    CountedScan(hmi::param::Param *parent, const QString &name)
        : ScanKindNode(parent, name)
        , m_parameters(this, false, m_range, m_laws, m_beams, m_samples)
    {
    }

    int scanKind() const override { return 0; }
    ScanConfig *scanParameters() override { return &m_parameters; }

private:
    countedscan::Range m_range;
    countedscan::Laws m_laws;
    countedscan::Beams m_beams;
    countedscan::Samples m_samples;
    ScanConfig m_parameters;
};

class LayerTest : public ParamTreeTest
{
protected:
    static constexpr int kBeams = 4;
    static constexpr int kSamples = 200;
    static constexpr double kRange = 40.0;
    // Where every beam of the scan enters and ends (x, z).
    static constexpr double kBeamEnd[2] = {10.0, 20.0};
    // Both encoder axes run over [kAxisStart, kAxisStart + kAxisLength] in
    // steps of kAxisStep: the view positions of points lie within them.
    static constexpr double kAxisStart = -1000.0;
    static constexpr double kAxisLength = 2000.0;
    static constexpr double kAxisStep = 1.0;

    // A file with its configuration and, beside it, its views node: the
    // layer list, a second layer list and the view list. The reference
    // coordinates of points are their part coordinates.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        hmi::param::ParamLocker locker;
        new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        const FileParts first = makeFile(QStringLiteral("file"));
        file = first.file;
        config = first.config;
        collection = first.collection;
        layers = first.layers;
        views = first.views;
        scan = appendCountedScan(QStringLiteral("scan1"), kSamples, kRange);
        view = appendDataView(QStringLiteral("view1"));
        view->setScan(scan);
    }

    void TearDown() override
    {
        {
            hmi::param::ParamLocker locker;
            delete file;
            qDeleteAll(otherFiles);
        }
        ParamTreeTest::TearDown();
    }

    // What layers of a file live in and read.
    struct FileParts
    {
        hmi::param::Param *file = nullptr;
        ConfigRoot *config = nullptr;
        hmi::param::Param *collection = nullptr;
        hmi::param::ParamList *layers = nullptr;
        ViewList *views = nullptr;
    };

    // A file of the fixture's shape, without scans or views.
    FileParts makeFile(const QString &name)
    {
        hmi::param::ParamLocker locker;
        FileParts made;
        made.file = new hmi::param::Param(root(), name);
        made.config = new ConfigRoot(made.file, QStringLiteral("config"), QStringLiteral("P1"));
        made.config->inspection()->encodedAxisReference()->setValueFromVariant(1);
        shapeEncoders(made.config, TwoAxisEncoderSetup, kAxisStart, kAxisStep);
        made.collection = new hmi::param::Param(made.file, QStringLiteral("views"));
        made.layers =
            new hmi::param::ParamList(made.collection, QStringLiteral("layers"), 0, hmi::param::ParamList::NoLimit);
        made.layers->setSecondEditState(hmi::param::Param::DoNotValidate);
        new hmi::param::ParamList(made.collection, QStringLiteral("moreLayers"), 0, hmi::param::ParamList::NoLimit);
        made.views = new ViewList(made.collection, QStringLiteral("views"));
        return made;
    }

    // A second file beside the first, with a scan and a data view of the
    // first file's names: layers of the two read equally named scans.
    FileParts addOtherFile(const QString &name)
    {
        FileParts other = makeFile(name);
        otherFiles.append(other.file);
        KindTaggedNode *otherScan = appendCountedScan(QStringLiteral("scan1"), kSamples, kRange, nullptr, other.config);
        hmi::param::ParamLocker locker;
        appendDataView(QStringLiteral("view1"), other.views)->setScan(otherScan);
        return other;
    }

    // The encoders' set-up with both axes from the start in steps of the
    // length, over kAxisLength.
    void shapeEncoders(int setup, double start, double step) { shapeEncoders(config, setup, start, step); }
    static void shapeEncoders(ConfigRoot *target, int setup, double start, double step)
    {
        hmi::param::ParamLocker locker;
        EncodersConfig *encoders = target->encoders();
        encoders->setup()->setValue(FourWayChoiceK(setup));
        for (EncoderAxisConfig *axis : {encoders->scanAxis(), encoders->indexAxis()}) {
            axis->start()->setValue(start);
            axis->step()->setValue(step);
            axis->distance()->setValue(kAxisLength);
        }
    }

    // In the first file's view list unless another is given.
    DataViewParams *appendDataView(const QString &name, ViewList *list = nullptr)
    {
        hmi::param::ParamLocker locker;
        return static_cast<DataViewParams *>((list ? list : views)->createElement(name, DataViewParams::typeName()));
    }

    // A scan of kBeams beams, each from (0, 0) to kBeamEnd, at the angles
    // 0, 2, 4 ... degrees; or of the beams that the solver gives. In the
    // first file's configuration unless another is given.
    KindTaggedNode *appendCountedScan(const QString &name, int samples, double range, RayPathSolver *beams = nullptr,
                                      ConfigRoot *target = nullptr)
    {
        hmi::param::ParamLocker locker;
        if (!target)
            target = config;
        ProbeList *probes = target->probes();
        if (probes->children().isEmpty())
            probes->createElement(QStringLiteral("probe"), ProbeConfig::typeName());
        // With its wedge: the probe coordinates of points read through it.
        auto *probe = static_cast<ProbeConfig *>(probes->childAt(0));
        setProbeWedgeClass(probe, WedgeParams::typeName());
        FixedBeamsSolver solver;
        solver.setBeamCount(kBeams);
        solver.prototype.receive.endPoint[0] = kBeamEnd[0];
        solver.prototype.receive.endPoint[2] = kBeamEnd[1];
        const ScopedRayPathSolver installed(beams ? beams : &solver);
        ScanList *scans = target->scans();
        scans->takeSnapshot();
        auto *made = new CountedScan(scans, name);
        scans->commitStructure();
        made->child(QStringLiteral("amplitudesPerBeamPulser"))->setValueFromVariant(samples);
        made->scanParameters()->rangePath()->setValueFromVariant(range);
        static_cast<hmi::param::ComputedParam *>(made->scanParameters()->beamRecords())->updateIfNeeded();
        return made;
    }

    // A layer of the class at the end of the list, the first file's unless
    // another is given; an id of -1 takes the next id.
    template <typename Layer = LayerProperties>
    Layer *addLayer(const QString &name, int kind, const QString &viewKey = QStringLiteral("view1"), int id = -1,
                    bool snapsToData = true, hmi::param::ParamList *list = nullptr)
    {
        hmi::param::ParamLocker locker;
        if (!list)
            list = layers;
        list->takeSnapshot();
        Layer *layer = nullptr;
        try {
            layer = new Layer(list, name, id, kind, AxisPair(snapsToData), viewKey);
        } catch (...) {
            list->commitStructure();
            throw;
        }
        list->commitStructure();
        return layer;
    }

    // Gives the layer points at the end of its point list.
    static void resizePoints(LayerProperties *layer, int count)
    {
        hmi::param::ParamLocker locker;
        layer->pointCount()->resize(count);
    }

    hmi::param::Param *file = nullptr;
    ConfigRoot *config = nullptr;
    hmi::param::Param *collection = nullptr;
    hmi::param::ParamList *layers = nullptr;
    ViewList *views = nullptr;
    KindTaggedNode *scan = nullptr;
    DataViewParams *view = nullptr;
    QList<hmi::param::Param *> otherFiles;
};

// The fixture's file with a real TOFD scan beside the counted one, shown by a
// data view of its own, and a gate and a free cursor on that view: the scan's
// receiving probe stands kTofdSpacing from its transmitting one along the
// scan axis, it is of the kind that receives for the transmitter, both
// wedges refract below the critical angle, and the scan takes
// kTofdSamples samples over kTofdRange from its start. Its one beam is that
// of a solver installed for the test, as no ray computation is.
class TofdLayerTest : public LayerTest
{
protected:
    static constexpr double kTofdSpacing = 40.0;
    static constexpr int kTofdSamples = 500;
    static constexpr double kTofdRange = 60.0;
    static constexpr double kTofdCutAngle = 20.0;
    // The probe kind that receives for the fixture's transmitter.
    static constexpr int kTofdReceiverKind = 2;

    void SetUp() override
    {
        LayerTest::SetUp();
        solver.setBeamCount(1);
        RayPathSolver::install(&solver);
        hmi::param::ParamLocker locker;
        auto *transmitter = static_cast<ProbeConfig *>(config->probes()->childAt(0));
        const QString receiving = QStringLiteral("receiver");
        static_cast<ProbeConfig *>(config->probes()->createElement(receiving, transmitter->elementTypeName()))
            ->kindMember()
            ->setValue(FiveWayChoiceD(kTofdReceiverKind));
        // A probe of another kind is made anew under its name.
        receiver = static_cast<ProbeConfig *>(config->probes()->child(receiving));
        setProbeWedgeClass(receiver, WedgeParams::typeName());
        for (ProbeConfig *probe : {transmitter, receiver})
            probe->wedge()->cutAngle()->setValue(kTofdCutAngle);
        setSpacing(kTofdSpacing);
        tofdScan = static_cast<KindTaggedNode *>(
            config->scans()->createElement(QStringLiteral("tofd"), SettingsGroupAlpha::typeName()));
        tofd = static_cast<TofdScanConfig *>(tofdScan->scanParameters());
        tofd->separateRxProbe()->setValue(true);
        tofd->probeNameRx()->setValue(receiver->objectName());
        tofd->rangePath()->setValueFromVariant(kTofdRange);
        tofdScan->child(QStringLiteral("manualSampleCount"))->setValueFromVariant(kTofdSamples);
        tofdView = appendDataView(QStringLiteral("tofdView"));
        tofdView->setScan(tofdScan);
        tofdGate = addLayer(QStringLiteral("tofdGate"), LayerProperties::gateKind, tofdView->objectName());
        resizePoints(tofdGate, 2);
        tofdFree = addLayer(QStringLiteral("tofdFree"), 1, tofdView->objectName(), -1, false);
        resizePoints(tofdFree, 1);
    }

    void TearDown() override
    {
        RayPathSolver::install(nullptr);
        LayerTest::TearDown();
    }

    // Moves the receiving probe along the scan axis, away from the
    // transmitting one.
    void setSpacing(double spacing)
    {
        hmi::param::ParamLocker locker;
        receiver->wedgePosition()->child(QStringLiteral("scanOffset"))->setValueFromVariant(spacing);
    }

    FixedBeamsSolver solver;
    ProbeConfig *receiver = nullptr;
    KindTaggedNode *tofdScan = nullptr;
    TofdScanConfig *tofd = nullptr;
    DataViewParams *tofdView = nullptr;
    LayerProperties *tofdGate = nullptr;
    LayerProperties *tofdFree = nullptr;
};
