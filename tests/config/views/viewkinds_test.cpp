// What a 2D data view structure answers about its kind, the cursors it
// takes and the views it follows through its cursors.

#include "config/views/viewdependency.h"

#include "viewcollectionfixture.h"

#include <set>

namespace {

using hmi::param::ParamLocker;

class ViewKindsTest : public ViewCollectionTest
{
};

TEST_F(ViewKindsTest, theKindPredicatesAnswerByViewType)
{
    const std::set<int> gateBound{3, 4, 5, 6, 12, 18, 25, 27};
    const std::set<int> setA{4, 17, 18, 19, 20, 21, 22};
    const std::set<int> setB{5, 11, 12, 13, 14, 15, 16};
    for (int type = 0; type < 34; ++type) {
        DataViewParams *view = appendDataView(QStringLiteral("view%1").arg(type), type);
        ParamLocker locker;
        EXPECT_EQ(view->viewType(), type);
        EXPECT_EQ(view->isGateBoundViewKind(), gateBound.count(type) == 1) << "type " << type;
        EXPECT_EQ(view->isViewKindInSetA(), setA.count(type) == 1) << "type " << type;
        EXPECT_EQ(view->isViewKindInSetB(), setB.count(type) == 1) << "type " << type;
        EXPECT_EQ(view->isViewKind27(), type == 27) << "type " << type;
    }
    EXPECT_FALSE(DataViewParams::isGateBoundViewType(28));
    EXPECT_FALSE(DataViewParams::isGateBoundViewType(40));
}

TEST_F(ViewKindsTest, aGateBoundViewTakesOnlyGateCursorsOfItsOwnScan)
{
    KindTaggedNode *ownScan = appendScan(QStringLiteral("own"), 1);
    KindTaggedNode *otherScan = appendScan(QStringLiteral("other"), 1);
    DataViewParams *gateBound = appendDataView(QStringLiteral("gateBound"), 3);
    DataViewParams *free = appendDataView(QStringLiteral("free"), 28);
    DataViewParams *source = appendDataView(QStringLiteral("source"), 1);
    DataViewParams *otherSource = appendDataView(QStringLiteral("otherSource"), 1);
    ParamLocker locker;
    gateBound->setScan(ownScan);
    free->setScan(ownScan);
    source->setScan(ownScan);
    otherSource->setScan(otherScan);
    const struct
    {
        const char *layer;
        int kind;
        const char *sourceView;
        bool gateBoundAccepts, freeAccepts, ownScanGate;
    } cases[] = {
        {"ownGate", 5, "source", true, true, true},
        {"otherGate", 5, "otherSource", false, true, false},
        {"ownCartesian", 1, "source", false, true, false},
        {"unresolvedGate", 5, "missing", false, true, false},
    };
    for (const auto &c : cases) {
        TestLayer *layer = appendLayer(QLatin1String(c.layer), c.kind, QLatin1String(c.sourceView));
        EXPECT_EQ(gateBound->acceptsCursor(layer), c.gateBoundAccepts) << c.layer;
        EXPECT_EQ(free->acceptsCursor(layer), c.freeAccepts) << c.layer << ": type 28 is not gate-bound";
        EXPECT_EQ(gateBound->acceptsOwnScanGateCursor(layer), c.ownScanGate) << c.layer;
        EXPECT_EQ(free->acceptsOwnScanGateCursor(layer), c.ownScanGate) << c.layer << ": whatever the type";
    }
}

// Views a to e; each row gives a view's master and reference cursor as the
// view that owns the designated layer ("" unset).
class ViewDependencyTest : public ViewKindsTest
{
protected:
    void link(const char *view, const char *master, const char *reference)
    {
        ParamLocker locker;
        auto *structure = static_cast<DataViewParams *>(views->typedChild(QLatin1String(view)));
        if (*master)
            structure->masterCursor()->setTargetName(layerOf(master));
        if (*reference)
            structure->referenceCursor()->setTargetName(layerOf(reference));
    }

    // The layer of the view, made on first use.
    QString layerOf(const char *view)
    {
        const QString name = QStringLiteral("layerOf_") + QLatin1String(view);
        if (!layers->findChild(name))
            appendLayer(name, 0, QLatin1String(view));
        return name;
    }

    DataViewParams *view(const char *name)
    {
        return static_cast<DataViewParams *>(views->typedChild(QLatin1String(name)));
    }
};

TEST_F(ViewDependencyTest, aViewDependsOnTheViewsItsCursorsLeadTo)
{
    for (const char *name : {"a", "b", "c", "d", "e", "f"})
        appendDataView(QLatin1String(name), 1);
    link("a", "a", "");  // a follows its own layer
    link("b", "a", "");  // b follows a
    link("c", "c", "b"); // c follows b by its reference cursor only
    link("d", "e", "");  // d and e follow each other
    link("e", "d", "");
    link("f", "d", "c"); // f reaches the cycle first, c through its reference

    // The walk follows one kind of link at a time, so it misses a view that
    // only a mix of master and reference links leads to.
    const struct
    {
        const char *view, *other;
        bool depends, follows;
    } cases[] = {
        {"a", "a", true, true},  {"a", "b", true, true},   {"b", "a", false, false}, {"a", "c", true, false},
        {"b", "c", true, true},  {"c", "b", false, false}, {"a", "d", false, false}, {"d", "e", true, true},
        {"a", "f", true, false}, {"d", "f", true, true},   {"f", "d", false, false},
    };
    ParamLocker locker;
    for (const auto &c : cases) {
        EXPECT_EQ(dependsOnView(view(c.view), view(c.other)), c.depends) << c.other << " on " << c.view;
        EXPECT_EQ(followsViewChain(view(c.view), view(c.other)), c.follows)
            << c.other << " on " << c.view << ", walked";
    }
    EXPECT_FALSE(dependsOnView(view("a"), nullptr));
    EXPECT_FALSE(followsViewChain(view("a"), nullptr));
    EXPECT_FALSE(dependsOnView(view("a"), layers)) << "a node that is no 2D view";
}

TEST_F(ViewDependencyTest, aViewWhoseReferenceCursorIsUnsetIsFollowedThroughItsMasterOnly)
{
    for (const char *name : {"a", "b", "c"})
        appendDataView(QLatin1String(name), 1);
    link("c", "b", "");
    {
        ParamLocker locker;
        EXPECT_FALSE(dependsOnView(view("a"), view("c")));
        EXPECT_TRUE(dependsOnView(view("b"), view("c")));
    }
    link("c", "", "a");
    ParamLocker locker;
    EXPECT_TRUE(dependsOnView(view("a"), view("c")));
    EXPECT_TRUE(followsViewChain(view("a"), view("c")));
}

} // namespace
