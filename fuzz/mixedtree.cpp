#include "mixedtree.h"

#include "leafkinds.h"
#include "scopedbeamcountsolver.h"

#include "config/creatableclassf.h"
#include "config/layers/axispair.h"
#include "config/layers/layerproperties.h"
#include "config/part/partconfig.h"
#include "config/part/weldlist.h"
#include "config/preferences.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/referenceascanlist.h"
#include "config/registeredtypes.h"
#include "config/scan/autoselectreference.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/schemacreatorregistrations.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"

#include "param/catalogue/cursorentries.h"
#include "param/catalogue/processinggroup.h"
#include "param/catalogue/sectionlists.h"
#include "param/catalogue/smallregisterednodealpha.h"
#include "param/catalogue/viewlayerentries.h"
#include "param/core/computedparam.h"
#include "param/core/paramlist.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/typedparamlist.h"
#include "param/enums/viewtype.h"
#include "param/values/blobnode.h"
#include "param/values/childcountleaf.h"
#include "param/values/compressedblobnode.h"
#include "param/values/creatableclassa.h"
#include "param/values/creatorregistrations.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/realvalueleaves.h"
#include "param/values/registeredelementlist.h"
#include "param/values/stringleaf.h"

#include "tests/common/probewedge.h"

#include <QSet>

#include <algorithm>

using namespace hmi::param;

namespace mixedtree {

// An element named as the list names it, but numbered by its place in the
// list rather than by the process-wide counter: every tree made names its
// elements alike, so that the names in the seeds find the elements in every
// input, whatever inputs ran before.
Param *appendElement(ParamList *list, const QString &type)
{
    const QString base = classNameAsNodeName(type.isEmpty() ? list->defaultElementName() : type);
    return list->createElement(base + QStringLiteral("%1").arg(list->childCount(), 3, 10, QLatin1Char('0')), type);
}

// An element that the configuration's own code appended, numbered so.
void numberElement(ParamList *list, Param *element)
{
    const int place = list->children().indexOf(element);
    element->setObjectName(classNameAsNodeName(list->defaultElementName())
                           + QStringLiteral("%1").arg(place, 3, 10, QLatin1Char('0')));
}

template <typename T>
ParamList *makeTypedList(Param *parent, const QString &name, int elements)
{
    auto *list = new TypedParamList<T>(parent, name, 0, ParamList::NoLimit);
    for (int i = 0; i < elements; ++i)
        appendElement(list, T::typeName());
    return list;
}

template <typename T>
void makeRegisteredList(Param *parent, const QString &name, int elements)
{
    auto *list = new RegisteredElementList<T>(parent, name, 0, ParamList::NoLimit);
    for (int i = 0; i < elements; ++i)
        appendElement(list, T::typeName());
}

void makeValues(Param *tree)
{
    auto *values = new Param(tree, QStringLiteral("values"));
    const std::vector<LeafKind> &kinds = leafKinds();
    for (size_t i = 0; i < kinds.size(); ++i)
        kinds[i].make(values, QStringLiteral("v%1").arg(i));
}

void makePlainList(Param *tree)
{
    auto *list = new ParamList(tree, QStringLiteral("list"), 0, ParamList::NoLimit);
    appendElement(list, QString());
    appendElement(list, QString());
}

// A list of every class that lists re-create by type name.
void makeLists(Param *tree)
{
    auto *lists = new Param(tree, QStringLiteral("lists"));
    int row = 0;
#define QUILLON_FUZZ_LIST_ROW(Class) makeTypedList<Class>(lists, QStringLiteral("r%1").arg(row++), 2);
    QUILLON_CREATOR_REGISTRATIONS(QUILLON_FUZZ_LIST_ROW)
#undef QUILLON_FUZZ_LIST_ROW
#define QUILLON_FUZZ_SCHEMA_LIST_ROW(Class) makeRegisteredList<Class>(lists, QStringLiteral("s%1").arg(row++), 2);
    QUILLON_SCHEMA_CREATOR_REGISTRATIONS(QUILLON_FUZZ_SCHEMA_LIST_ROW)
#undef QUILLON_FUZZ_SCHEMA_LIST_ROW
    makeTypedList<CreatableClassA>(lists, QStringLiteral("creatables"), 3);
    for (Param *typed : lists->children()) {
        for (Param *element : typed->children()) {
            if (auto *nested = qobject_cast<ParamList *>(element))
                appendElement(nested, QString());
        }
    }
    makeTypedList<ParamRef>(lists, QStringLiteral("refs"), 1);
}

void makeTexts(Param *tree)
{
    auto *texts = new TypedParamList<StringLeaf>(tree, QStringLiteral("texts"), 1, 8);
    numberElement(texts, texts->childAt(0));
}

// The nodes that designate elements of the lists' "creatables".
void makeReferences(Param *tree)
{
    auto *creatables =
        qobject_cast<ParamList *>(tree->child(QStringLiteral("lists"))->child(QStringLiteral("creatables")));
    new ParamRef(tree, QStringLiteral("ref"), creatables, false, false);
    new ParamRef(tree, QStringLiteral("anyRef"), creatables, true, true);
    new ChildCountLeaf(tree, QStringLiteral("count"), creatables);
    new Parameter::AutoSelectReference(tree, QStringLiteral("autoRef"), creatables);
    new Parameter::AutoSelectReference(tree, QStringLiteral("looseAutoRef"));
}

void makeBlob(Param *tree)
{
    new BlobNode(tree, QStringLiteral("blob"));
}

// Law data as files carry it, compressed; the ceiling small enough that no
// input costs much.
void makeLawBlob(Param *tree)
{
    new CompressedBlobNode(tree, QStringLiteral("lawBlob"), 1 << 20);
}

void makeTagged(Param *tree)
{
    auto *tagged = new FirstChildTaggedList(tree, QStringLiteral("tagged"), 0, ParamList::NoLimit);
    appendElement(tagged, QString());
}

// The configuration's lists that make their elements by type name. One list
// holds only kinds that an instrument acquires together, so the scan types
// are spread over three.
void makeScanList(Param *tree, const QString &name, const QStringList &types)
{
    auto *scans = new ScanList(tree, name);
    for (const QString &type : types)
        appendElement(scans, type);
}

void makeScans(Param *tree)
{
    makeScanList(tree, QStringLiteral("scans"), {TfmScan::typeName(), ScanTypeOmega::typeName(), FmcScan::typeName()});
}

void makeArrayScans(Param *tree)
{
    makeScanList(tree, QStringLiteral("arrayScans"), {SecondaryTfmScan::typeName()});
}

void makeSingleScans(Param *tree)
{
    makeScanList(tree, QStringLiteral("singleScans"), {SettingsGroupAlpha::typeName()});
}

void makeProbes(Param *tree)
{
    auto *probes = new ProbeList(tree, QStringLiteral("probes"));
    for (const QString &type : {ProbeVariantBeta::typeName(), ProbeVariantGamma::typeName()})
        appendElement(probes, type);
    // The first probe's wedge, read with its upgrades from older versions.
    setProbeWedgeClass(probes->childAt(0), WedgeParams::typeName());
}

// A file's view collection: the layer lists, then the view list with one
// structure of each kind; the 2D view of type 27, whose options' upgrade
// depends on it.
void makeViewCollection(Param *tree)
{
    auto *collection = new Param(tree, QStringLiteral("viewCollection"));
    new ParamList(collection, QStringLiteral("layers"), 0, ParamList::NoLimit);
    new ParamList(collection, QStringLiteral("moreLayers"), 0, ParamList::NoLimit);
    auto *views = new ViewList(collection, QStringLiteral("views"));
    for (const QString &type : {ViewParams::typeName(), DataViewParams::typeName(), View3DParams::typeName()})
        appendElement(views, type);
    auto *encoded = static_cast<DataViewParams *>(views->childAt(1));
    static_cast<Parameter::EntryA029 *>(encoded->viewTypeLeaf())->setValue(CursorProjectionTopViewType);
}

// A file's configuration root with what a 3D view designates: a probe, one
// scan of four beams (computed as it is made), and the view collection with
// a 3D view, whose beam index the scan's beams bound.
class FileSectionRoot : public Param
{
public:
    using Param::Param;
    int kind() const override { return ConfigRootKind; }
};

const int fileSectionBeams = 4;

// A file's configuration root with a part, a probe and one scan of four
// beams. The part gives the laws of the probe's contact wedge their
// velocities.
Param *makeFileWithScan(Param *tree, const QString &name)
{
    auto *file = new FileSectionRoot(tree, name);
    auto *part = new PartConfig(file, QStringLiteral("part"));
    for (Param *weld : part->weldList()->children())
        numberElement(part->weldList(), weld);
    appendElement(new ProbeList(file, QStringLiteral("probes")), ProbeConfig::typeName());
    auto *scans = new ScanList(file, QStringLiteral("scans"));
    const ScopedBeamCountSolver solver(fileSectionBeams);
    auto *scan = static_cast<KindTaggedNode *>(appendElement(scans, BeamScan::typeName()));
    static_cast<ComputedParam *>(scan->scanParameters()->beamRecords())->updateIfNeeded();
    return file;
}

void makeFile(Param *tree)
{
    Param *file = makeFileWithScan(tree, QStringLiteral("file"));
    auto *collection = new Param(file, QStringLiteral("viewCollection"));
    new ParamList(collection, QStringLiteral("layers"), 0, ParamList::NoLimit);
    new ParamList(collection, QStringLiteral("moreLayers"), 0, ParamList::NoLimit);
    appendElement(new ViewList(collection, QStringLiteral("views")), View3DParams::typeName());
}

// A file whose view collection holds a cursor layer of two points: a layer
// reads a 2D data view that shows a scan. The layer is made as the document
// model makes layers, inside a structure snapshot of its list, with a fixed
// id rather than the process-wide one, so that every tree names it alike.
// The layer lists do not validate, as those of an open file do not.
void makeLayerFile(Param *tree)
{
    Param *file = makeFileWithScan(tree, QStringLiteral("layerFile"));
    auto *scan = static_cast<KindTaggedNode *>(file->child(QStringLiteral("scans"))->childAt(0));
    auto *collection = new Param(file, QStringLiteral("viewCollection"));
    auto *layers = new ParamList(collection, QStringLiteral("layers"), 0, ParamList::NoLimit);
    layers->setSecondEditState(Param::DoNotValidate);
    new ParamList(collection, QStringLiteral("moreLayers"), 0, ParamList::NoLimit);
    auto *view = static_cast<DataViewParams *>(
        appendElement(new ViewList(collection, QStringLiteral("views")), DataViewParams::typeName()));
    view->setScan(scan);
    const int layerId = 1;
    const int cursorKind = 1;
    layers->takeSnapshot();
    auto *layer = new LayerProperties(layers, QStringLiteral("layer000"), layerId, cursorKind, AxisPair(true),
                                      view->objectName());
    layers->commitStructure();
    layer->pointCount()->resize(2);
    for (Param *point : layer->points()->children())
        numberElement(layer->points(), point);
}

// The part section, with its own reading of older versions.
void makePart(Param *tree)
{
    auto *part = new PartConfig(tree, QStringLiteral("part"));
    for (Param *weld : part->weldList()->children())
        numberElement(part->weldList(), weld);
}

// Reference A-scans with and without samples, whose text is compressed.
void makeReferenceAScans(Param *tree)
{
    auto *references = new ReferenceAScanList(tree, QStringLiteral("referenceAScans"));
    addReferenceAScan(references, QStringLiteral("weld.csv"), {-32768, -1, 0, 1, 32767});
    addReferenceAScanAutoLabel(references, {});
    for (Param *reference : references->children())
        numberElement(references, reference);
}

struct Section
{
    // The tags of the children it makes.
    QStringList tags;
    // The tag of a section whose nodes it designates, made before it.
    QString needs;
    void (*make)(Param *tree);
};

// In the order of the children.
const std::vector<Section> &sections()
{
    static const std::vector<Section> table = {
        {{QStringLiteral("values")}, {}, makeValues},
        {{QStringLiteral("list")}, {}, makePlainList},
        {{QStringLiteral("lists")}, {}, makeLists},
        {{QStringLiteral("texts")}, {}, makeTexts},
        {{QStringLiteral("ref"), QStringLiteral("anyRef"), QStringLiteral("count"), QStringLiteral("autoRef"),
          QStringLiteral("looseAutoRef")},
         QStringLiteral("lists"),
         makeReferences},
        {{QStringLiteral("blob")}, {}, makeBlob},
        {{QStringLiteral("lawBlob")}, {}, makeLawBlob},
        {{QStringLiteral("tagged")}, {}, makeTagged},
        {{QStringLiteral("scans")}, {}, makeScans},
        {{QStringLiteral("arrayScans")}, {}, makeArrayScans},
        {{QStringLiteral("singleScans")}, {}, makeSingleScans},
        {{QStringLiteral("probes")}, {}, makeProbes},
        {{QStringLiteral("viewCollection")}, {}, makeViewCollection},
        {{QStringLiteral("file")}, {}, makeFile},
        {{QStringLiteral("layerFile")}, {}, makeLayerFile},
        {{QStringLiteral("part")}, {}, makePart},
        {{QStringLiteral("referenceAScans")}, {}, makeReferenceAScans}};
    return table;
}

// The part shows its lengths in the unit system of the program's
// preferences, and other sections read them too. As in the program they
// exist before any section: made under the root when it has none, they stay
// for the process, so that every tree finds them alike whatever inputs ran
// before.
void requirePreferences()
{
    Param *root = ParamSys::rootNode();
    if (!root->hasChild(StandardNames::prefs()))
        createPreferences(root, StandardNames::prefs());
}

bool isNamed(const Section &section, const QSet<QString> &tags)
{
    return std::any_of(section.tags.cbegin(), section.tags.cend(),
                       [&](const QString &tag) { return tags.contains(tag); });
}

} // namespace mixedtree

std::vector<QStringList> mixedTreeSections()
{
    std::vector<QStringList> tags;
    for (const mixedtree::Section &section : mixedtree::sections())
        tags.push_back(section.tags);
    return tags;
}

Param *makeMixedTree(Param *parent, const QString &name)
{
    QStringList all;
    for (const mixedtree::Section &section : mixedtree::sections())
        all += section.tags;
    return makeMixedTree(parent, name, all);
}

Param *makeMixedTree(Param *parent, const QString &name, const QStringList &tags)
{
    const std::vector<mixedtree::Section> &table = mixedtree::sections();
    QSet<QString> wanted(tags.cbegin(), tags.cend());
    // Backwards: a section needs only sections made before it.
    for (auto section = table.crbegin(); section != table.crend(); ++section) {
        if (!section->needs.isEmpty() && mixedtree::isNamed(*section, wanted))
            wanted.insert(section->needs);
    }
    mixedtree::requirePreferences();
    auto *tree = new Param(parent, name);
    for (const mixedtree::Section &section : table) {
        if (mixedtree::isNamed(section, wanted))
            section.make(tree);
    }
    return tree;
}
