// The value kind of the thin leaf classes: every thin class over an
// enumeration leaf or a value leaf answers the thin kind where the leaf it
// extends answers the leaf kind, and its type text names that kind. The rows
// come from the project's own tables of enumeration leaves, one per
// enumeration, and the thin classes over the other value kinds.

#include "common/paramtreefixture.h"

#include "param/catalogue/viewentryparents.h"
#include "param/core/paramlocker.h"
#include "param/core/typepath.h"
#include "param/enums/enumtyperegistry.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/enumleaffamilies.h"

#include <QSet>

#include <memory>
#include <vector>

using namespace hmi::param;

namespace {

// A thin class and the leaf class it extends, each made under a parent, and
// the type text of the thin one.
struct ThinRow
{
    const char *name;
    Leaf *(*makeThin)(Param *parent, const QString &name);
    Leaf *(*makeLeaf)(Param *parent, const QString &name);
    QString (*thinTypeText)(const Leaf *thin);
    QString (*leafTypeText)(const Leaf *leaf);
};

template <typename Thin, typename Base>
ThinRow thinRow(const char *name)
{
    return {name, [](Param *parent, const QString &key) -> Leaf * { return new Thin(parent, key); },
            [](Param *parent, const QString &key) -> Leaf * { return new Base(parent, key); },
            [](const Leaf *thin) { return static_cast<const Thin *>(thin)->typeSignature(); },
            [](const Leaf *leaf) { return static_cast<const Base *>(leaf)->typeSignature(); }};
}

#define QUILLON_THIN_ENUM_ROW(Name, count) thinRow<LeafParam<Name>, EnumLeaf<Name>>(#Name),
// The preferences' rows of the first table are rows of the preferences table too.
#define QUILLON_PREFERENCES_ROW(Name, count)
#define QUILLON_THIN_KIND_ROW(Kind, Base) thinRow<LeafParam<Kind>, Base>(#Kind),

const std::vector<ThinRow> &thinRows()
{
    static const std::vector<ThinRow> rows = {
        QUILLON_ENUM_LEAF_INSTANCES(QUILLON_THIN_ENUM_ROW, QUILLON_PREFERENCES_ROW)
            QUILLON_INSPECTION_CHOICES(QUILLON_THIN_ENUM_ROW) QUILLON_DATA_VIEW_CHOICES(QUILLON_THIN_ENUM_ROW)
                QUILLON_SCAN_LAYER_CHOICES(QUILLON_THIN_ENUM_ROW) QUILLON_PART_VIEW_CHOICES(QUILLON_THIN_ENUM_ROW)
                    QUILLON_SCAN_TFM_CHOICES(QUILLON_THIN_ENUM_ROW) QUILLON_SCAN_TYPE_CHOICES(QUILLON_THIN_ENUM_ROW)
                        QUILLON_PREFERENCE_CHOICES(QUILLON_THIN_ENUM_ROW) QUILLON_THIN_KIND_ROW(FlagKind, BoolValueLeaf)
                            QUILLON_THIN_KIND_ROW(TextKind, StringLeaf) QUILLON_THIN_KIND_ROW(UIntKindA, IntValueLeaf)
                                QUILLON_THIN_KIND_ROW(IntValueLeafBravo, IntValueLeafBravo)
                                    QUILLON_THIN_KIND_ROW(Vector2DKind, ValueLeaf<Vector2DKind>)
                                        QUILLON_THIN_KIND_ROW(RealKindP, ValueLeaf<RealKindP>)
                                            QUILLON_THIN_KIND_ROW(DoubleValueLeafBravo, DoubleValueLeafBravo)
                                                QUILLON_THIN_KIND_ROW(DoubleValueLeafDelta, DoubleValueLeafDelta)};
    return rows;
}

#undef QUILLON_THIN_KIND_ROW
#undef QUILLON_PREFERENCES_ROW
#undef QUILLON_THIN_ENUM_ROW

using ThinLeafValueKindTest = ParamTreeTest;

TEST_F(ThinLeafValueKindTest, everyThinLeafClassReportsTheThinKindAndItsLeafTheLeafKind)
{
    const QStringList *kinds = EnumTypeRegistry::labels(qMetaTypeId<SixWayChoiceD>());
    ASSERT_TRUE(kinds);
    ASSERT_EQ(kinds->size(), 6);
    const QString thinPrefix = kinds->at(ThinLeafValueKind) + QLatin1Char(':');
    const QString leafPrefix = kinds->at(LeafValueKind) + QLatin1Char(':');

    ParamLocker locker;
    QSet<QString> seen;
    for (const ThinRow &row : thinRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(seen.contains(QLatin1String(row.name))) << "each class once";
        seen.insert(QLatin1String(row.name));
        std::unique_ptr<Leaf> thin(row.makeThin(root(), QStringLiteral("thin")));
        std::unique_ptr<Leaf> leaf(row.makeLeaf(root(), QStringLiteral("leaf")));
        EXPECT_EQ(thin->typeCategory(), ThinLeafValueKind);
        EXPECT_EQ(leaf->typeCategory(), LeafValueKind);
        EXPECT_TRUE(row.thinTypeText(thin.get()).startsWith(thinPrefix)) << qPrintable(row.thinTypeText(thin.get()));
        EXPECT_TRUE(row.leafTypeText(leaf.get()).startsWith(leafPrefix)) << qPrintable(row.leafTypeText(leaf.get()));
    }
    EXPECT_EQ(seen.size(), 98) << "90 enumerations with leaves and 8 other value kinds";
}

TEST_F(ThinLeafValueKindTest, theOtherThinClassesOverTheEnumerationLeafKeepTheLeafKind)
{
    ParamLocker locker;
    std::unique_ptr<Leaf> plain(new EnumParam<TwoWayChoiceD>(root(), QStringLiteral("plain")));
    std::unique_ptr<Leaf> second(new LeafParamAlt<TenWayChoice>(root(), QStringLiteral("second")));
    EXPECT_EQ(plain->typeCategory(), LeafValueKind);
    EXPECT_EQ(second->typeCategory(), LeafValueKind);
}

} // namespace
