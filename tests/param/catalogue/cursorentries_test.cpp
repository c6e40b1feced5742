// The rows of the view and layer property structures, the computed cursor
// parameters and the cursor measurement group, walked through the objects
// they make; the owner flag that they read from their owner.

#include "catalogueentryrows.h"
#include "testlayer.h"
#include "testmeasurementgroup.h"

#include "common/paramtreefixture.h"

#include "param/catalogue/cursorentries.h"
#include "param/values/valueleaf.h"

#include "support/hexception.h"

namespace {

namespace rowsCursor = catalogueentryrows;
using hmi::param::Param;
using hmi::param::ParamLocker;
using rowsCursor::record;

using CursorEntriesTest = ParamTreeTest;

TEST_F(CursorEntriesTest, everyRowAnswersItsTypePathTextsAndConstants)
{
    using namespace Parameter;
    // The expected answers go by position, and trailing ones may be left out. A gap in the middle
    // needs a placeholder: EntryD004 writes nullptr, 0 and {} twice so that "focused" lands in the
    // sixth place.
    const std::vector<rowsCursor::Record> rows = {
        record<::ComputedDoubleUpsilonNodeParam>({"ComputedDoubleUpsilonNodeParam", nullptr, 31, {1}}),
        record<::ComputedDoubleUpsilonNodeParamA>({"ComputedDoubleUpsilonNodeParamA", "Distance A", 31, {1}}),
        record<::ComputedDoubleUpsilonNodeParamB>({"ComputedDoubleUpsilonNodeParamB", "Distance B", 31, {1}}),
        record<::ComputedDoubleUpsilonNodeParamC>({"ComputedDoubleUpsilonNodeParamC", "Distance C", 31, {1}}),
        record<::CreatableClassT>({"CreatableClassT"}),
        record<EntryD001>({"Parameter::EntryD001"}),
        record<EntryD002>({"Parameter::EntryD002"}),
        record<EntryD003>({"Parameter::EntryD003", "Layer kind"}),
        record<EntryD004>({"Parameter::EntryD004", nullptr, 0, {}, {}, {"focused"}}),
        record<EntryD005>({"Parameter::EntryD005", "Layer", 0, {0}}),
        record<EntryD006>({"Parameter::EntryD006", nullptr, 0, {0}, {}, {"moved"}}),
        record<EntryD007>({"Parameter::EntryD007", "Title", 16, {0}, {}, {"title"}}),
        record<EntryD008>({"Parameter::EntryD008"}),
        record<EntryD009>({"Parameter::EntryD009"}),
        record<EntryD010>({"Parameter::EntryD010", "Sound path", 31, {0, 1, 7}}),
        record<EntryD011>({"Parameter::EntryD011", "Surface distance", 31, {1, 6}}),
        record<EntryD012>({"Parameter::EntryD012", "Depth", 31}),
        record<EntryD013>({"Parameter::EntryD013", "In gate"}),
        record<EntryD014>({"Parameter::EntryD014", "Index offset", 0, {0}}),
        record<EntryD015>({"Parameter::EntryD015", nullptr, 0, {1}}),
        record<EntryD016>({"Parameter::EntryD016", "Cursor beam"}),
        record<EntryD017>({"Parameter::EntryD017", nullptr, 0, {0}}),
        record<EntryD018>({"Parameter::EntryD018", nullptr, 0, {1}}),
        record<EntryD019>({"Parameter::EntryD019", nullptr, 31, {1}}),
        record<EntryD020>({"Parameter::EntryD020"}),
        record<EntryD021>({"Parameter::EntryD021", "Beam angle", 31}),
        record<EntryD022>({"Parameter::EntryD022", nullptr, 0, {0}}),
        record<EntryD023>({"Parameter::EntryD023"}),
        record<EntryD024>({"Parameter::EntryD024", nullptr, 0, {1}}),
        record<EntryD025>({"Parameter::EntryD025"}),
        record<EntryD026>({"Parameter::EntryD026", nullptr, 0, {2}}),
        record<EntryD027>({"Parameter::EntryD027"}),
        record<EntryD028>({"Parameter::EntryD028"}),
        record<EntryD029>({"Parameter::EntryD029", "Ultrasound position", 31, {4}}),
        record<EntryD030>({"Parameter::EntryD030", "Distance A", 31, {1}}),
        record<EntryD031>({"Parameter::EntryD031", "Distance B", 31, {1}}),
        record<EntryD032>({"Parameter::EntryD032", "Distance C", 31, {1}}),
        record<EntryD033>({"Parameter::EntryD033", "Scan position", 31, {0, 1, 3}}),
        record<EntryD034>({"Parameter::EntryD034", "Amplitude ratio", 31, {5}}),
        record<EntryD035>({"Parameter::EntryD035", "Amplitude", 31, {4}}),
        record<EntryD036>({"Parameter::EntryD036", "Index position", 31, {0, 1, 8}}),
        record<EntryD037>({"Parameter::EntryD037", "Distance A", 31, {1}}),
        record<EntryD038>({"Parameter::EntryD038", "Distance B", 31, {1}}),
        record<EntryD039>({"Parameter::EntryD039", "Distance C", 31, {1}}),
    };
    // Five types outside the Parameter namespace and EntryD001 to EntryD039 make 44. A row that is
    // added or dropped has to change this number too.
    EXPECT_EQ(rows.size(), 44u);
    // The mirrors answer for members of their owner: the rows are made in
    // an owner that has them.
    ParamLocker locker;
    // Declared after the locker, so it is destroyed before the locker is.
    TestMeasurementGroup owner(root(), QStringLiteral("measurements"));
    // EntryD017 answers for the seventeenth member, so fewer than 17 would leave that row without
    // anything to mirror. The members are made before the rows are checked, because the position
    // among the owner's members decides which one is read.
    for (int i = 0; i < 20; ++i)
        new Param(&owner, QStringLiteral("m%1").arg(i + 1));
    rowsCursor::checkRecords(&owner, rows);
}

// A type path begins with the path of its base, so a prefix check shows the nesting without fixing
// the whole text.
TEST_F(CursorEntriesTest, pathsOfTheNodeParametersNestTheirBases)
{
    // Together with the next check this forms a chain: EntryD030 lies under the A node, the A node
    // under the common one, so the path of EntryD030 starts with both.
    EXPECT_TRUE(Parameter::EntryD030::typePath().startsWith(ComputedDoubleUpsilonNodeParamA::typePath()));
    EXPECT_TRUE(ComputedDoubleUpsilonNodeParamA::typePath().startsWith(ComputedDoubleUpsilonNodeParam::typePath()));
    EXPECT_TRUE(Parameter::EntryD039::typePath().startsWith(ComputedDoubleUpsilonNodeParamC::typePath()));
    // Equality instead of a prefix: the node that EntryD014 names is CreatableClassT itself, not a
    // type nested in it.
    EXPECT_EQ(Parameter::EntryD014::measurementNodePath(), CreatableClassT::typePath());
    // Fixes the form of one step: the base's path, then the class name in square brackets.
    EXPECT_EQ(CreatableClassT::typePath(), Param::typePath() + QStringLiteral("[CreatableClassT]"));
}

// The owner's computed flag, counting its computations.
class CountedFlagCursor : public ComputedFlagLeaf
{
public:
    using ComputedFlagLeaf::ComputedFlagLeaf;

    // Raised by recompute() alone, so it tells a fresh computation from an answer out of the
    // stored value.
    int computations = 0;
    // Takes effect at the next recompute(). Changing it leaves a value that was already computed
    // as it is.
    bool result = true;

protected:
    // The flag's value travels through setComputedValue(). The returned true is not that value:
    // with result set to false the method still returns true.
    bool recompute() override
    {
        ++computations;
        setComputedValue(result);
        return true;
    }
};

// The beam row holds no flag itself. It reads the one in its owner, which computes on demand and
// keeps the outcome until it is invalidated.
TEST_F(CursorEntriesTest, ownerFlagIsTheOwnersComputedFlagComputedOnce)
{
    ParamLocker locker;
    TestMeasurementGroup owner(root(), QStringLiteral("measurements"));
    // Ten plain members come first, which makes the flag the eleventh. With another count a plain
    // Param would stand in the flag's place.
    for (int i = 0; i < 10; ++i)
        new Param(&owner, QStringLiteral("m%1").arg(i + 1));
    auto *flag = new CountedFlagCursor(&owner, QStringLiteral("valid"));
    auto *beam = new rowsCursor::Computed<Parameter::EntryD016>(&owner, QStringLiteral("beam"));
    // The flag has not been computed yet, so this read triggers recompute() and the count goes
    // from 0 to 1.
    EXPECT_TRUE(beam->ownerFlag());
    EXPECT_EQ(flag->computations, 1);
    // Reading through the row also clears the dirty state, which is why the second read can use
    // the stored value.
    EXPECT_FALSE(flag->isDirty());
    EXPECT_TRUE(beam->ownerFlag());
    EXPECT_EQ(flag->computations, 1) << "not dirty: no second computation";
    // The new result alone would go unnoticed, as the stored true is still valid. Only after
    // invalidate() does the next read compute again, which gives false and a count of 2.
    flag->result = false;
    flag->invalidate();
    EXPECT_FALSE(beam->ownerFlag());
    EXPECT_EQ(flag->computations, 2);
}

// Three owners fail in turn: none at all, one of the wrong class, and a measurement group that
// lacks the flag. Each ends in an HException, not in a default answer of false.
TEST_F(CursorEntriesTest, ownerFlagNeedsAnOwnerWithTheFlag)
{
    ParamLocker locker;
    rowsCursor::Computed<Parameter::EntryD021> alone(nullptr, QStringLiteral("angle"));
    EXPECT_THROW(alone.ownerFlag(), HException);
    Param plain(root(), QStringLiteral("plain"));
    // Eleven flags fill the eleventh place as well, so a missing member cannot be the cause of the
    // exception, only the class of the owner.
    for (int i = 0; i < 11; ++i)
        new CountedFlagCursor(&plain, QStringLiteral("m%1").arg(i + 1));
    auto *outside = new rowsCursor::Computed<Parameter::EntryD021>(&plain, QStringLiteral("angle"));
    EXPECT_THROW(outside->ownerFlag(), HException) << "an owner that is no measurement group";
    TestMeasurementGroup owner(root(), QStringLiteral("measurements"));
    auto *angle = new rowsCursor::Computed<Parameter::EntryD021>(&owner, QStringLiteral("angle"));
    // The row itself is the only member that was added to this group, so there is no flag in the
    // eleventh place.
    EXPECT_THROW(angle->ownerFlag(), HException);
}

// A member of a measurement group with texts, flags and a value of its own.
class MirroredMemberCursor : public hmi::param::ValueLeaf<hmi::param::RealKindO>
{
public:
    // Each member starts at 2.5, the target as well as its neighbours. Until a test sets another
    // value, the value does not tell them apart; the texts and flags do.
    MirroredMemberCursor(Param *parent, const QString &name, const QString &label, int flags)
        : ValueLeaf(parent, name, 2.5)
        , m_label(label)
        , m_flags(flags)
    {
    }

    // The three texts differ for one label: "Scan position", "Scan position (short)" and "Scan
    // position (layer)". A mirror that forwards to the wrong one of them is noticed.
    QString displayName() const override { return m_label; }
    QString translatedSecondText() const override { return m_label + QStringLiteral(" (short)"); }
    QString translatedThirdText() const override { return m_label + QStringLiteral(" (layer)"); }
    int extraFlags() const override { return m_flags; }

private:
    QString m_label;
    int m_flags;
};

// Each case gets its own owner with twenty members, of which one differs from the rest in label
// and flags. A mirror that reads a neighbouring position would answer "Other" instead of "Scan
// position".
TEST_F(CursorEntriesTest, aMirrorAnswersWhatItsOwnersMemberAnswers)
{
    struct Case
    {
        const char *what;
        // Counted from 1, like the loop that fills the owner.
        int position;
        // A plain function pointer is enough, since the lambdas below capture nothing. It is
        // called only after the owner has been filled.
        Param *(*make)(Param *owner);
        bool flagsAndText; // whether the flags and the plain value are mirrored too
    };
    const Case cases[] = {
        {"EntryD015, the fifth member", 5,
         [](Param *owner) -> Param * {
             return new rowsCursor::Computed<Parameter::EntryD015>(owner, QStringLiteral("d15"));
         },
         true},
        {"EntryD017, the seventeenth", 17,
         [](Param *owner) -> Param * {
             return new rowsCursor::Computed<Parameter::EntryD017>(owner, QStringLiteral("d17"));
         },
         false},
        {"EntryD018, the fourth", 4,
         [](Param *owner) -> Param * {
             return new rowsCursor::Computed<Parameter::EntryD018>(owner, QStringLiteral("d18"));
         },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParamLocker locker;
        TestMeasurementGroup owner(root(), QStringLiteral("measurements"));
        MirroredMemberCursor *target = nullptr;
        // For position 4 the rounds 1 to 3 make neighbours, round 4 the target and rounds 5 to 20
        // neighbours again.
        for (int i = 1; i <= 20; ++i) {
            if (i == c.position)
                target =
                    new MirroredMemberCursor(&owner, QStringLiteral("target"), QStringLiteral("Scan position"), 23);
            else
                new MirroredMemberCursor(&owner, QStringLiteral("m%1").arg(i), QStringLiteral("Other"), 1);
        }
        // Made last, so the mirror stands behind the twenty members and shifts none of them.
        Param *mirror = c.make(&owner);
        EXPECT_EQ(mirror->displayName(), target->displayName());
        EXPECT_EQ(mirror->translatedSecondText(), target->translatedSecondText());
        EXPECT_EQ(mirror->translatedThirdText(), target->translatedThirdText());
        EXPECT_EQ(mirror->variantValue(), target->variantValue());
        // Set after the mirror has been made and read once. A mirror that had kept a copy would
        // still answer 2.5.
        target->setValue(4.0);
        EXPECT_EQ(mirror->variantValue(), QVariant(4.0)) << "at once";
        if (c.flagsAndText) {
            // The neighbours have 1, so 23 can only come from the target.
            EXPECT_EQ(mirror->extraFlags(), 23);
            // make() returns a Param, and valueText() is asked through Leaf. A case with
            // flagsAndText set therefore has to make a row that is a Leaf.
            EXPECT_EQ(qobject_cast<hmi::param::Leaf *>(mirror)->valueText(), target->valueText());
        } else {
            EXPECT_EQ(mirror->extraFlags(), 0) << "its own";
        }
    }
}

// The mirrored answers have no fallback: without an owner, or with one that lacks the member, each
// call throws.
TEST_F(CursorEntriesTest, theOwnerBasedMembersNeedAnOwnerWithTheMember)
{
    ParamLocker locker;
    rowsCursor::Computed<Parameter::EntryD015> alone(nullptr, QStringLiteral("d15"));
    EXPECT_THROW(alone.displayName(), HException);
    EXPECT_THROW(alone.extraFlags(), HException);
    EXPECT_THROW(alone.variantValue(), HException);
    EXPECT_THROW(alone.translatedThirdText(), HException);
    rowsCursor::Computed<Parameter::EntryD014> suffixed(nullptr, QStringLiteral("d14"));
    // The third text names the kind of the enclosing layer, and without an owner there is no layer
    // to start from.
    EXPECT_THROW(suffixed.translatedThirdText(), HException);
    TestMeasurementGroup owner(root(), QStringLiteral("measurements"));
    // One plain member and then the row itself: the fourth place stays empty.
    new Param(&owner, QStringLiteral("m1"));
    auto *short_ = new rowsCursor::Computed<Parameter::EntryD018>(&owner, QStringLiteral("d18"));
    EXPECT_THROW(short_->displayName(), HException) << "an owner without a fourth member";
    auto *offset = new rowsCursor::Computed<Parameter::EntryD014>(&owner, QStringLiteral("d14"));
    EXPECT_THROW(offset->translatedSecondText(), HException) << "an owner without the coordinate reading";
}

// Axis and index are both counted from 0, so the reading wanted here is the one at (1, 2).
TEST_F(CursorEntriesTest, theIndexOffsetTakesTheSecondTextOfTheThirdReadingOfTheSecondAxis)
{
    ParamLocker locker;
    TestMeasurementGroup owner(root(), QStringLiteral("measurements"));
    const struct
    {
        // The first entry is the one to be found. The others share either its axis or its index,
        // so a lookup that gets one of the two numbers wrong returns another text.
        int axis, index;
        const char *text;
    } readings[] = {{1, 2, "Depth"}, {1, 1, "Height"}, {2, 2, "Probe depth"}, {0, 2, "Data depth"}};
    QList<MirroredMemberCursor *> made;
    for (const auto &r : readings) {
        auto *reading =
            new MirroredMemberCursor(&owner, QStringLiteral("r%1").arg(made.size()), QLatin1String(r.text), 0);
        owner.setCoordinateReading(r.axis, r.index, reading);
        made << reading;
    }
    auto *offset = new rowsCursor::Computed<Parameter::EntryD014>(&owner, QStringLiteral("d14"));
    EXPECT_EQ(offset->translatedSecondText(), QStringLiteral("Depth (short)"));
    EXPECT_EQ(offset->displayName(), QStringLiteral("Index offset")) << "its own label";
    // Puts the "Height" reading where "Depth" stood. A text remembered from the first call would
    // still say "Depth (short)".
    owner.setCoordinateReading(1, 2, made.at(1));
    EXPECT_EQ(offset->translatedSecondText(), QStringLiteral("Height (short)")) << "asked afresh";
}

TEST_F(CursorEntriesTest, theLayerLabelsOfTheCursorMembersNameTheLayerKind)
{
    ParamLocker locker;
    TestLayer layer(root(), QStringLiteral("layer"), 4, 6);
    // The rows are made under a point, not directly under the layer, so the layer has to be found
    // from the point.
    Param *point = layer.addPoint();
    auto *offset = new rowsCursor::Computed<Parameter::EntryD014>(point, QStringLiteral("offset"));
    const QString layerLabel = EnclosingLayer::kindLabel(point, offset->displayName());
    EXPECT_EQ(layerLabel, QStringLiteral("Index offset (Rectangle box)"));
    // EntryD014 adds its own ending to the layer label, while the distance row below shows the
    // label with the layer kind alone.
    EXPECT_EQ(offset->translatedThirdText(), layerLabel + QStringLiteral(", along the index axis"));
    auto *distance = new rowsCursor::Computed<::ComputedDoubleUpsilonNodeParamB>(point, QStringLiteral("b"));
    EXPECT_EQ(distance->translatedThirdText(), QStringLiteral("Distance B (Rectangle box)"));
    auto *inherited = new rowsCursor::Computed<Parameter::EntryD037>(point, QStringLiteral("a"));
    EXPECT_EQ(inherited->layerLabel(), QStringLiteral("Distance A (Rectangle box)")) << "a row over a labelled row";
}

} // namespace
