#include "mixedtree.h"

#include "leafkinds.h"

#include "config/creatableclassf.h"
#include "config/partconfig.h"
#include "config/probelist.h"
#include "config/referenceascanlist.h"
#include "config/registeredtypes.h"
#include "config/scanlist.h"
#include "config/schemacreatorregistrations.h"
#include "config/scantypes.h"
#include "config/views/dataviewparams.h"
#include "config/views/view3dparams.h"
#include "config/views/viewlist.h"

#include "param/catalogue/viewlayerentries.h"
#include "param/catalogue/cursorentries.h"
#include "param/catalogue/processinggroup.h"
#include "param/catalogue/smallregisterednodealpha.h"
#include "param/catalogue/sectionlists.h"
#include "param/core/paramlist.h"
#include "param/core/paramref.h"
#include "param/core/typedparamlist.h"
#include "param/values/blobnode.h"
#include "param/values/childcountleaf.h"
#include "param/values/creatableclassa.h"
#include "param/values/creatorregistrations.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/realvalueleaves.h"
#include "param/values/registeredelementlist.h"
#include "param/values/stringleaf.h"

using namespace hmi::param;

namespace {

template <typename T>
ParamList *makeTypedList(Param *parent, const QString &name, int elements)
{
    auto *list = new TypedParamList<T>(parent, name, 0, ParamList::NoLimit);
    for (int i = 0; i < elements; ++i)
        list->append(T::typeName());
    return list;
}

template <typename T>
void makeRegisteredList(Param *parent, const QString &name, int elements)
{
    auto *list = new RegisteredElementList<T>(parent, name, 0, ParamList::NoLimit);
    for (int i = 0; i < elements; ++i)
        list->append(T::typeName());
}

} // namespace

Param *makeMixedTree(Param *parent, const QString &name)
{
    auto *tree = new Param(parent, name);
    auto *values = new Param(tree, QStringLiteral("values"));
    const std::vector<LeafKind> &kinds = leafKinds();
    for (size_t i = 0; i < kinds.size(); ++i)
        kinds[i].make(values, QStringLiteral("v%1").arg(i));

    auto *list = new ParamList(tree, QStringLiteral("list"), 0, ParamList::NoLimit);
    list->append(QString());
    list->append(QString());

    // A list of every class that lists re-create by type name.
    auto *lists = new Param(tree, QStringLiteral("lists"));
    int row = 0;
#define QUILLON_FUZZ_LIST_ROW(Class) makeTypedList<Class>(lists, QStringLiteral("r%1").arg(row++), 2);
    QUILLON_CREATOR_REGISTRATIONS(QUILLON_FUZZ_LIST_ROW)
#undef QUILLON_FUZZ_LIST_ROW
#define QUILLON_FUZZ_SCHEMA_LIST_ROW(Class) makeRegisteredList<Class>(lists, QStringLiteral("s%1").arg(row++), 2);
    QUILLON_SCHEMA_CREATOR_REGISTRATIONS(QUILLON_FUZZ_SCHEMA_LIST_ROW)
#undef QUILLON_FUZZ_SCHEMA_LIST_ROW
    ParamList *creatables = makeTypedList<CreatableClassA>(lists, QStringLiteral("creatables"), 3);
    for (Param *typed : lists->children()) {
        for (Param *element : typed->children()) {
            if (auto *nested = qobject_cast<ParamList *>(element))
                nested->append(QString());
        }
    }
    makeTypedList<ParamRef>(lists, QStringLiteral("refs"), 1);

    new TypedParamList<StringLeaf>(tree, QStringLiteral("texts"), 1, 8);
    new ParamRef(tree, QStringLiteral("ref"), creatables, false, false);
    new ParamRef(tree, QStringLiteral("anyRef"), creatables, true, true);
    new ChildCountLeaf(tree, QStringLiteral("count"), creatables);
    new BlobNode(tree, QStringLiteral("blob"));
    auto *tagged = new FirstChildTaggedList(tree, QStringLiteral("tagged"), 0, ParamList::NoLimit);
    tagged->append(QString());

    // The configuration's lists that make their elements by type name.
    // One list holds only kinds that an instrument acquires together, so
    // the scan types are spread over three.
    const QStringList scanLists[][2] = {
        {{QStringLiteral("scans")}, {TfmScan::typeName(), ScanTypeOmega::typeName(), FmcScan::typeName()}},
        {{QStringLiteral("arrayScans")}, {SecondaryTfmScan::typeName()}},
        {{QStringLiteral("singleScans")}, {SettingsGroupAlpha::typeName()}}};
    for (const auto &list : scanLists) {
        auto *scans = new ScanList(tree, list[0].first());
        for (const QString &type : list[1])
            scans->append(type);
    }
    auto *probes = new ProbeList(tree, QStringLiteral("probes"));
    for (const QString &type : {ProbeVariantBeta::typeName(), ProbeVariantGamma::typeName()})
        probes->append(type);
    // The first probe's wedge, read with its upgrades from older versions.
    auto *wedges = new ParamList(probes->childAt(0), QStringLiteral("wedges"), 0, ParamList::NoLimit);
    new WedgeParams(wedges, QStringLiteral("wedge0"));
    // Its position on the part ("wedgePos", the probe's own), read with the
    // first version's offsets.

    // A file's view collection: the layer lists, then the view list with one
    // structure of each kind; the 2D view of type 27, whose options' upgrade
    // depends on it.
    auto *collection = new Param(tree, QStringLiteral("viewCollection"));
    new ParamList(collection, QStringLiteral("layers"), 0, ParamList::NoLimit);
    new ParamList(collection, QStringLiteral("moreLayers"), 0, ParamList::NoLimit);
    auto *views = new ViewList(collection, QStringLiteral("views"));
    for (const QString &type : {ViewParams::typeName(), DataViewParams::typeName(), View3DParams::typeName()})
        views->append(type);
    auto *encoded = static_cast<DataViewParams *>(views->childAt(1));
    static_cast<Parameter::EntryA029 *>(encoded->viewTypeLeaf())->setValue(ThirtyFourWayChoice(27));

    // The part section, with its own reading of older versions.
    new PartConfig(tree, QStringLiteral("part"));

    // Reference A-scans with and without samples, whose text is compressed.
    auto *references = new ReferenceAScanList(tree, QStringLiteral("referenceAScans"));
    addReferenceAScan(references, QStringLiteral("weld.csv"), {-32768, -1, 0, 1, 32767});
    addReferenceAScanAutoLabel(references, {});
    return tree;
}
