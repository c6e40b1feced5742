// The palettes of the 2-D views of two open files kept in step: which views a
// palette reaches by kind, view type and applicability, the repaint of every
// applicable palette, and the relay of a watched palette's changes, which the
// synchroniser's own writes never set off.
#include "testview.h"

#include "views/framework/palettesync.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/catalogue/catalogueentryclass.h"
#include "param/core/leaf.h"
#include "param/core/paramsys.h"

#include "common/loggederrors.h"

#include <QCoreApplication>

#include <vector>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

namespace {

// The file is an index into the fixture's files. Applicable says whether the view's palette option
// is shown; a view with a hidden one must be neither written nor watched.
struct ViewSetup
{
    int file;
    int viewType;
    int kind;
    bool applicable;
};

// Two files; in each, views of two types and both palette kinds, one of
// them showing no palette, all painting "start".
const ViewSetup kViews[] = {
    {0, 6, AmplitudePaletteKind, true},  {0, 6, DepthPaletteKind, true},     {0, 9, AmplitudePaletteKind, true},
    {0, 9, AmplitudePaletteKind, false}, {1, 6, AmplitudePaletteKind, true}, {1, 9, DepthPaletteKind, true},
};
constexpr int kViewCount = int(sizeof kViews / sizeof kViews[0]);
const QString kStart = QStringLiteral("start");

class PaletteSyncTest : public OpenFileTest
{
protected:
    // Every view gets its type, kind, visibility and palette, and these are committed before any
    // palette is watched, so the setup itself is not relayed as an edit.
    void SetUp() override
    {
        OpenFileTest::SetUp();
        ParamLocker locker;
        // The base fixture's file becomes index 0, a newly appended one index 1.
        files = {file, static_cast<FileNode *>(fileList()->append(FileNode::typeName()))};
        for (const ViewSetup &setup : kViews) {
            auto *view = static_cast<DataViewParams *>(
                files[setup.file]->liveDataSource()->views()->append(DataViewParams::typeName()));
            view->viewTypeLeaf()->setValueFromVariant(uint(setup.viewType));
            // The expected tables below rest on these values, so the setup stops if a leaf did not
            // take its value.
            ASSERT_EQ(view->viewType(), setup.viewType);
            option(view, keys::depthAmplitude)->setValueFromVariant(uint(setup.kind));
            ASSERT_EQ(option(view, keys::depthAmplitude)->integerValue(), setup.kind);
            // The cast to a reference throws if the palette leaf is no ShownOption, where a
            // pointer cast would give null.
            dynamic_cast<hmi::param::ShownOption &>(*palette(view)).setShown(setup.applicable);
            palette(view)->setVariant(kStart);
            views.push_back(view);
        }
        hmi::param::ParamSys::commitOrRejectPending();
        // The hidden view is offered for watching as well; the tests expect that this has no
        // effect on it.
        for (DataViewParams *view : views)
            watchPaletteForSync(view);
    }

    void TearDown() override
    {
        // The synchroniser goes first, while the leaves it watches still exist, and its watches do
        // not reach the next test.
        PaletteSync::deleteInstance();
        OpenFileTest::TearDown();
    }

    // Gives null if the view has no such option or it is no Leaf. Callers use the result
    // unchecked, so the key must exist.
    static Leaf *option(DataViewParams *view, const char *key)
    {
        return qobject_cast<Leaf *>(view->options()->child(QLatin1String(key)));
    }
    static Leaf *palette(DataViewParams *view) { return option(view, keys::palette); }

    // The names come in the order of kViews, so a result can be compared with a list written by
    // view index.
    std::vector<QString> names() const
    {
        ParamLocker locker;
        std::vector<QString> found;
        for (DataViewParams *view : views)
            found.push_back(palette(view)->valueText());
        return found;
    }

    // A user's edit of a view's palette, committed.
    void edit(int index, const QString &name)
    {
        ParamLocker locker;
        palette(views[index])->setVariant(name);
        hmi::param::ParamSys::commitOrRejectPending();
    }

    // What the synchroniser relays, taken once every queued call has run.
    struct Relay
    {
        Param *leaf;
        int kind;
    };
    // Listens from its construction until its end. The connection is bound to m_context, so it
    // ends with the recorder and the captured this is never used after it. The QObject member also
    // rules out copying.
    class RelayRecorder
    {
    public:
        RelayRecorder()
        {
            QObject::connect(PaletteSync::instance(), &PaletteSync::viewPaletteChanged, &m_context,
                             [this](Param *leaf, int kind) {
                                 m_relays.push_back({leaf, kind});
                             });
        }
        std::vector<Relay> take()
        {
            // Relays arrive through queued calls, so the event loop has to run before the list is
            // read.
            QCoreApplication::processEvents();
            std::vector<Relay> taken;
            // The swap empties the member, so each call returns only the relays since the one
            // before.
            taken.swap(m_relays);
            return taken;
        }

    private:
        QObject m_context;
        std::vector<Relay> m_relays;
    };

    std::vector<FileNode *> files;
    std::vector<DataViewParams *> views;
};

TEST_F(PaletteSyncTest, aPaletteReachesTheApplicableViewsOfItsKindAndTypeAndSetsOffNoRelay)
{
    const QString p = QStringLiteral("new");
    const struct
    {
        const char *name;
        int viewType; // -1: any
        int kind;
        // One name per view, in the order of kViews. For the amplitude kind with any type, views
        // 0, 2 and 4 take the new name; view 3 has the same kind but is not applicable and keeps
        // the old one.
        std::vector<QString> expected;
    } cases[] = {
        {"ordinary, any type", -1, AmplitudePaletteKind, {p, kStart, p, kStart, p, kStart}},
        {"depth, any type", -1, DepthPaletteKind, {kStart, p, kStart, kStart, kStart, p}},
        {"ordinary, type 6", 6, AmplitudePaletteKind, {p, kStart, kStart, kStart, p, kStart}},
        {"depth, type 9", 9, DepthPaletteKind, {kStart, kStart, kStart, kStart, kStart, p}},
        {"a type no view has", 21, AmplitudePaletteKind, std::vector<QString>(kViewCount, kStart)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RelayRecorder relays;
        if (c.viewType < 0)
            PaletteSync::instance()->applyToViews(p, c.kind);
        else
            PaletteSync::instance()->applyToViewsOfType(p, c.viewType, c.kind);
        EXPECT_EQ(names(), c.expected);
        // The synchroniser's own writes must not come back as relays, or two views could go on
        // setting each other off.
        EXPECT_TRUE(relays.take().empty());

        // Every applicable view is watched again afterwards, the others not.
        for (int i = 0; i < kViewCount; ++i) {
            // Neither the new nor the start name, so this is a real change for every view.
            edit(i, QStringLiteral("edited"));
            const std::vector<Relay> calls = relays.take();
            if (!kViews[i].applicable) {
                EXPECT_TRUE(calls.empty()) << i;
                continue;
            }
            // Exactly one relay: none would mean the watch was not restored after the write, two
            // that it was added twice. The assertion also guards the access to calls[0].
            ASSERT_EQ(calls.size(), 1) << i;
            EXPECT_EQ(calls[0].leaf, palette(views[i]));
            EXPECT_EQ(calls[0].kind, kViews[i].kind);
        }
        // Puts the start name back for the next case. These calls pass over view 3, which is not
        // applicable, so it is written directly below.
        PaletteSync::instance()->applyToViews(kStart, AmplitudePaletteKind);
        PaletteSync::instance()->applyToViews(kStart, DepthPaletteKind);
        {
            ParamLocker locker;
            palette(views[3])->setVariant(kStart);
            hmi::param::ParamSys::commitOrRejectPending();
        }
        // Discards whatever the restoring set off, so the next case starts with nothing queued.
        relays.take();
    }
}

TEST_F(PaletteSyncTest, aRefreshTellsTheObserversOfEveryApplicablePaletteOnceAndKeepsTheNames)
{
    // One counter per view, raised by the affected signal of its palette leaf, which is how a
    // repaint reaches the observers.
    std::vector<int> told(kViewCount, 0);
    for (int i = 0; i < kViewCount; ++i)
        QObject::connect(palette(views[i]), &Param::affected, [&told, i] { ++told[i]; });
    RelayRecorder relays;

    PaletteSync::instance()->refreshAllPalettes();

    for (int i = 0; i < kViewCount; ++i)
        EXPECT_EQ(told[i], kViews[i].applicable ? 1 : 0) << i;
    // The signal is sent although no name changed, so observers cannot take it as proof of a new
    // choice.
    EXPECT_EQ(names(), std::vector<QString>(kViewCount, kStart));
    EXPECT_TRUE(relays.take().empty());
}

TEST_F(PaletteSyncTest, anEditedPaletteRepaintsTheViewsThatPaintItAndNoOtherAndChangesNoChoice)
{
    // Two applicable views and a view that shows no palette paint "weld".
    for (int index : {0, 3, 4})
        edit(index, QStringLiteral("weld"));
    const std::vector<QString> before = names();
    std::vector<int> told(kViewCount, 0);
    for (int i = 0; i < kViewCount; ++i)
        QObject::connect(palette(views[i]), &Param::affected, [&told, i] { ++told[i]; });
    RelayRecorder relays;
    // The edits above may still have relays queued. They are run and dropped here, so that the
    // later check sees only what the refresh causes.
    relays.take();

    PaletteSync::instance()->refreshPalette(QStringLiteral("weld"));

    // Views 0 and 4 paint the palette and are told once. View 3 has the name too but shows no
    // palette, and the others paint another one.
    EXPECT_EQ(told, std::vector<int>({1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(names(), before);
    EXPECT_TRUE(relays.take().empty()) << "no palette choice to copy";
    // Both are watched again.
    edit(4, QStringLiteral("edited"));
    EXPECT_EQ(relays.take().size(), 1);
}

TEST_F(PaletteSyncTest, aPaletteIsRelayedOnceHoweverOftenItIsWatchedAndNotAtAllOnceUnwatched)
{
    RelayRecorder relays;
    // With the watch from SetUp this makes three for the same view, yet the edit below must give a
    // single relay.
    watchPaletteForSync(views[0]);
    watchPaletteForSync(views[0]);
    edit(0, QStringLiteral("once"));
    EXPECT_EQ(relays.take().size(), 1);

    // One call undoes all three watches, and a second call on an unwatched view does no harm.
    unwatchPaletteForSync(views[0]);
    unwatchPaletteForSync(views[0]);
    edit(0, QStringLiteral("unwatched"));
    EXPECT_TRUE(relays.take().empty());

    // A view that shows no palette is never watched.
    watchPaletteForSync(views[3]);
    edit(3, QStringLiteral("hidden"));
    EXPECT_TRUE(relays.take().empty());
}

TEST_F(PaletteSyncTest, aPaletteOptionOutsideEveryViewIsLoggedAndNotRelayed)
{
    DataViewOptions *loose = nullptr;
    {
        ParamLocker locker;
        // The options hang directly under a file, so the search from the palette leaf to its view
        // finds none.
        loose = new DataViewOptions(files[0], QStringLiteral("looseOptions"));
        // Connected to the slot by hand, because watchPaletteForSync takes a view and there is
        // none here.
        qobject_cast<Leaf *>(loose->child(QLatin1String(keys::palette)))
            ->connectAffected(PaletteSync::instance(), SLOT(onPaletteLeafAffected()));
        qobject_cast<Leaf *>(loose->child(QLatin1String(keys::palette)))->setVariant(QStringLiteral("loose"));
        hmi::param::ParamSys::commitOrRejectPending();
    }
    RelayRecorder relays;
    // take() runs the queued calls first, so a relay still waiting from the commit would be
    // recorded.
    EXPECT_TRUE(relays.take().empty());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("belongs to no 2-D view")));
}

} // namespace
