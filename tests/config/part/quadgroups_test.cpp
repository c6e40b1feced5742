// The welds of a part: every weld class keeps every member's value through
// the XML of its configuration; choosing another weld type replaces the weld
// by the class made for it and keeps the members of the same keys; the
// variants tie their bevels together; the derived lengths follow the bevels
// and the part; the bounds, the direction's enabled rule and the bevel labels.

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/quadgroups.h"
#include "config/part/welddirectionleaf.h"
#include "config/part/weldlist.h"
#include "config/part/weldtypeleaf.h"
#include "config/probe/probeconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/standardnames.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/partgeometry.h"
#include "param/enums/weldtype.h"

#include "support/hexception.h"

#include "common/configfilefixture.h"
#include "common/loggederrors.h"
#include "common/testfilenode.h"

#include <QDomDocument>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// Works on the one weld of the configuration's part. weldOf() puts a weld of the wanted class in
// its place, commit() writes and judges values, and read() fetches derived lengths that are known
// by key alone.
class QuadGroupsTest : public ConfigFileTest
{
protected:
    PartConfig *part() const { return config->part(); }

    // The part's weld, replaced by one of the class as the list replaces it.
    template <typename Weld = QuadGroupBase>
    Weld *weldOf(const QString &typeName)
    {
        ParamLocker locker;
        WeldList *list = part()->weldList();
        // Through the weld without bevels, so that the new weld keeps no
        // bevel of the last one.
        Param *plain = list->replace(list->childAt(0), QuadGroupBase::typeName());
        // Null when the class made for the name is not a Weld. The part's list holds the result,
        // and the next call replaces it, so a pointer from an earlier call must not be used
        // afterwards.
        return dynamic_cast<Weld *>(list->replace(plain, typeName));
    }

    // Stores the values in one transaction; false when a member of the part
    // is invalid afterwards.
    bool commit(const std::function<void()> &write)
    {
        ParamLocker locker;
        write();
        // The result is worked out before the locker is destroyed, so the members are judged while
        // the transaction is still open.
        return allValid(part());
    }

    // Walks the tree depth first and stops at the first invalid member. The node passed in is not
    // judged itself, only what lies below it. The failure is recorded here with path and reason,
    // so it counts even if a caller ignores the result.
    static bool allValid(Param *node)
    {
        ParamLocker locker;
        for (int i = 0; i < node->childCount(); ++i) {
            Param *child = node->childAt(i);
            QString message = QStringLiteral("");
            if (!child->isValid(&message)) {
                ADD_FAILURE() << child->path().toStdString() << ": " << message.toStdString();
                return false;
            }
            if (!allValid(child))
                return false;
        }
        return true;
    }

    // Goes through the variant because child() hands out a plain Param. A value that is no number
    // would read as 0.
    static double read(Param *member)
    {
        ParamLocker locker;
        return member->variantValue().toDouble();
    }
};

// Every leaf below the node by its path from the node, with its value.
std::map<QString, QVariant> weldLeafValues(Param *node)
{
    ParamLocker locker;
    std::map<QString, QVariant> values;
    // A std::function captured by reference, since a lambda has no name by which it could call
    // itself.
    std::function<void(Param *)> visit = [&](Param *parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            Param *child = parent->childAt(i);
            // Keys are relative to the node, so the maps of two welds in different configurations
            // can be compared. A leaf's own children are visited as well.
            if (auto *leaf = qobject_cast<Leaf *>(child))
                values[Param::relativePath(child, node)] = leaf->variantValue();
            visit(child);
        }
    };
    visit(node);
    return values;
}

// Distinct values on every member a user edits, within the bounds of the
// default part (thickness 10).
void editEveryWeldMember(QuadGroupBase *weld)
{
    // Only an enabled member holds a value of its own in a file.
    if (weld->direction()->isEnabled())
        weld->direction()->setValue(ThreeWayChoiceJ(2));
    if (auto *alpha = dynamic_cast<QuadGroupAlpha *>(weld)) {
        // Comes before the bevels, whose least width is half the root gap: 3.0 gives 1.5, well
        // below the widths that follow.
        alpha->rootGap()->setValue(3.0);
        for (int i = 0; i < 4; ++i) {
            // A bevel the variant's rule fills is not offered.
            if (!alpha->bevel(BevelSide(i))->isEnabled())
                continue;
            // Each side gets its own numbers, widths 4.0, 4.5, 5.0, 5.5 and angles 20 to 23, so
            // two bevels swapped on the way through the file would be noticed.
            alpha->bevel(BevelSide(i))->width()->setValue(4.0 + 0.5 * i);
            alpha->bevel(BevelSide(i))->angle()->setValue(20.0 + i);
        }
    } else if (auto *beta = dynamic_cast<QuadGroupBeta *>(weld)) {
        beta->rootGap()->setValue(3.0);
        for (int i = 0; i < 4; ++i) {
            QuadGroupBeta::Slot *bevel = beta->bevel(BevelSide(i));
            if (!bevel->isEnabled())
                continue;
            bevel->radius()->setValue(4.0 + 0.25 * i);
            bevel->offset()->setValue(0.5 + 0.1 * i);
            bevel->offsetX()->setValue(0.2 * i);
            // Written last, from the values just stored, because the width has to reach beyond the
            // offset. For i = 2 the radius is 4.5 and the offset 0.4, which makes a width of 5.9.
            bevel->width()->setValue(bevel->radius()->value() + bevel->offsetX()->value() + 1.0);
        }
    }
}

TEST_F(QuadGroupsTest, aPartWithAWeldOfEachKindKeepsEveryMembersValueThroughItsConfigurationsXml)
{
    // Several classes report the same type: QuadGroupAlphaY and QuadGroupAlphaZ both give
    // AlphaZWeldType. The type therefore cannot tell which class to make, and the class name is
    // checked separately. Two members are the type and the direction; a bevelled weld adds nine,
    // which makes 11.
    const struct
    {
        QString typeName;
        int weldType;
        int members;
    } cases[] = {
        {QuadGroupBase::typeName(), NoBevelWeldType, 2},   {QuadGroupAlpha::typeName(), AlphaWeldType, 11},
        {QuadGroupAlphaX::typeName(), AlphaXWeldType, 11}, {QuadGroupAlphaY::typeName(), AlphaZWeldType, 11},
        {QuadGroupAlphaZ::typeName(), AlphaZWeldType, 11}, {QuadGroupBeta::typeName(), BetaXWeldType, 11},
        {QuadGroupBetaW::typeName(), BetaWWeldType, 11},   {QuadGroupBetaX::typeName(), BetaXWeldType, 11},
        {QuadGroupBetaY::typeName(), BetaZWeldType, 11},   {QuadGroupBetaZ::typeName(), BetaZWeldType, 11},
    };
    // On a curved part a bevelled weld's direction is enabled, so the 2 set by
    // editEveryWeldMember() is written to the file. On a flat part it would not be set at all.
    ASSERT_TRUE(commit([&] { part()->partGeometry()->setValue(FirstCurvedPartGeometry); })) << "a curved part";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typeName.toStdString());
        QuadGroupBase *weld = weldOf(c.typeName);
        ASSERT_TRUE(weld);
        ASSERT_TRUE(commit([&] { editEveryWeldMember(weld); }));
        const std::map<QString, QVariant> before = weldLeafValues(weld);
        const QByteArray written = hmi::param::XmlSnapshot(config).bytes();

        std::unique_ptr<TestFileNode> otherFile;
        ConfigRoot *other = nullptr;
        {
            ParamLocker locker;
            // A second configuration next to the first. Its new part starts with a weld without
            // bevels, so a bevelled weld found there after loading was made from the XML.
            otherFile.reset(new TestFileNode(root(), QStringLiteral("other")));
            other = new ConfigRoot(otherFile.get(), QStringLiteral("config"), QStringLiteral("P1"));
        }
        hmi::param::XmlSnapshot loaded;
        loaded.setContent(written);
        loaded.restoreInto(other);
        auto *loadedWeld = dynamic_cast<QuadGroupBase *>(other->part()->firstWeld());
        ASSERT_TRUE(loadedWeld);
        EXPECT_EQ(loadedWeld->elementTypeName(), c.typeName);
        EXPECT_EQ(loadedWeld->childCount(), c.members);
        EXPECT_EQ(other->part()->firstWeldType(), c.weldType);
        // The weld without bevels has its direction disabled even on a curved part, so it keeps
        // the default 1.
        EXPECT_EQ(other->part()->firstWeldDirection(), c.weldType == NoBevelWeldType ? 1 : 2);
        const std::map<QString, QVariant> after = weldLeafValues(loadedWeld);
        // Equal sizes together with the lookup of each earlier key mean that neither side has a
        // leaf the other lacks.
        EXPECT_EQ(after.size(), before.size());
        for (const auto &[key, value] : before) {
            const auto found = after.find(key);
            ASSERT_NE(found, after.end()) << key.toStdString();
            EXPECT_EQ(found->second, value) << key.toStdString();
        }
        if (auto *alpha = dynamic_cast<QuadGroupAlpha *>(loadedWeld)) {
            // Fixed numbers guard against an edit that never took effect: two welds left at their
            // defaults would pass the comparison above. 20.0 and 4.0 are the values for i = 0.
            EXPECT_EQ(alpha->rootGap()->value(), 3.0);
            EXPECT_EQ(alpha->bevel(BevelSide::TopLeft)->angle()->value(), 20.0);
        }
        if (auto *beta = dynamic_cast<QuadGroupBeta *>(loadedWeld)) {
            EXPECT_EQ(beta->bevel(BevelSide::TopLeft)->radius()->value(), 4.0);
        }
        ParamLocker locker;
        // Done by hand because the locker, declared later, is destroyed before the pointer; left
        // to the pointer, the tree would be deleted without the lock.
        otherFile.reset();
    }
}

TEST_F(QuadGroupsTest, aStoredWeldOfAnotherClassIsRefusedAndTheWeldStays)
{
    // The class attribute names a probe configuration, a real class but no weld, in the place
    // where the weld is stored.
    const QString text = QStringLiteral("<part ver=\"5\"><weld><w %1=\"%2\"/></weld></part>")
                             .arg(hmi::param::StandardNames::classAttribute(), ProbeConfig::typeName());
    QDomDocument document;
    ASSERT_TRUE(document.setContent(text));
    ParamLocker locker;
    EXPECT_THROW(part()->readXml(document.documentElement()), HException);
    EXPECT_TRUE(dynamic_cast<QuadGroupBase *>(part()->firstWeld()));
    // Drops what the interrupted read may have left pending before the lock is released.
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(QuadGroupsTest, choosingAWeldTypeReplacesTheWeldAndKeepsTheMembersOfTheSameKeys)
{
    ParamLocker locker;
    QuadGroupBase *weld = part()->weldList()->childAt(0) ? static_cast<QuadGroupBase *>(part()->firstWeld()) : nullptr;
    ASSERT_TRUE(weld);
    EXPECT_EQ(weld->weldTypeLeaf()->value(), NoBevelWeldType) << "a new part's weld has no bevels";
    EXPECT_EQ(weld->direction()->value(), ThreeWayChoiceJ(1));
    EXPECT_FALSE(weld->weldTypeLeaf()->setValue(NoBevelWeldType)) << "the current type changes nothing";
    // Neither the default 1 nor the value used by the other tests, so finding 0 on each new weld
    // shows it was carried over.
    weld->direction()->setValue(ThreeWayChoiceJ(0));

    // The first step starts from type 0 and each step differs from the one before, because
    // choosing the current type changes nothing and setValue() would return false.
    const struct
    {
        int code;
        QString typeName;
    } steps[] = {
        {2, QuadGroupAlphaX::typeName()}, {3, QuadGroupAlpha::typeName()}, {1, QuadGroupAlphaZ::typeName()},
        {4, QuadGroupBetaZ::typeName()},  {5, QuadGroupBetaW::typeName()}, {6, QuadGroupBetaX::typeName()},
        {0, QuadGroupBase::typeName()},
    };
    // Raised by 0.5 each time the weld about to be replaced is a QuadGroupAlpha: 3.0 before code
    // 3, 3.5 before code 1 and 4.0 before code 4. A value left from an earlier step would not
    // match.
    double rootGap = 2.5;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.code);
        if (auto *alpha = dynamic_cast<QuadGroupAlpha *>(part()->firstWeld()))
            alpha->rootGap()->setValue(rootGap += 0.5);
        if (auto *alpha = dynamic_cast<QuadGroupAlpha *>(part()->firstWeld()))
            alpha->bevel(BevelSide::BottomLeft)->angle()->setValue(40.0);
        const QString name = part()->firstWeld()->objectName();
        EXPECT_TRUE(
            static_cast<QuadGroupBase *>(part()->firstWeld())->weldTypeLeaf()->setValue(SevenWayChoiceD(step.code)));
        // Fetched again because the weld that owned the leaf has just been replaced; the earlier
        // pointers are no longer the part's weld.
        auto *made = dynamic_cast<QuadGroupBase *>(part()->firstWeld());
        ASSERT_TRUE(made);
        EXPECT_EQ(part()->weldList()->childCount(), 1);
        EXPECT_EQ(made->objectName(), name);
        EXPECT_EQ(made->elementTypeName(), step.typeName);
        EXPECT_EQ(made->weldTypeLeaf()->value(), SevenWayChoiceD(step.code));
        EXPECT_EQ(made->direction()->value(), ThreeWayChoiceJ(0)) << "the direction is kept";
        // Code 2 is left out because it follows the weld without bevels, which has no root gap to
        // hand on.
        if (auto *alpha = dynamic_cast<QuadGroupAlpha *>(made); alpha && step.code != 2) {
            EXPECT_EQ(alpha->rootGap()->value(), rootGap) << "the root gap is kept";
            // Checked for code 3 alone: QuadGroupAlphaX and QuadGroupAlpha both leave the bottom
            // left bevel to the user, whereas the QuadGroupAlphaZ made for code 1 fills it by its
            // rule.
            if (step.code == 3) {
                EXPECT_EQ(alpha->bevel(BevelSide::BottomLeft)->angle()->value(), 40.0) << "so are the bevels";
            }
        }
    }
    EXPECT_EQ(QuadGroupBase::weldClassTypeName(1), QuadGroupAlphaZ::typeName()) << "never the single-sided class";
    // The types run from 0 to 6, so 7 has no class. Asked directly, the function throws; through
    // the leaf below, the same code gives false, one logged error and an unchanged weld.
    EXPECT_THROW(QuadGroupBase::weldClassTypeName(7), HException);

    Param *before = part()->firstWeld();
    EXPECT_FALSE(static_cast<QuadGroupBase *>(before)->weldTypeLeaf()->setValue(SevenWayChoiceD(7)));
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("weldtype"))) << errors.first().toStdString();
    EXPECT_EQ(part()->firstWeld(), before) << "the old weld stays";
}

TEST_F(QuadGroupsTest, theVariantsTieTheirBevelsAndTheDerivedLengthsFollow)
{
    const double thickness = part()->thickness()->value();
    // The height of a bevel is the tangent of 90 degrees minus its angle, times the width beyond
    // half the root gap. With 45 degrees, width 5 and gap 2 that is 1 * (5 - 1) = 4. The tangent
    // is rounded to float because EXPECT_DOUBLE_EQ allows a few last digits only, and a double
    // tangent would differ by more.
    const double defaultHeight = double(std::tan(float(qDegreesToRadians(90.0 - weldconstants::kBevelAngle))))
        * (weldconstants::kBevelWidth - weldconstants::kRootGap / 2);
    {
        auto *alpha = weldOf<QuadGroupAlpha>(QuadGroupAlpha::typeName());
        ParamLocker locker;
        EXPECT_EQ(read(alpha->child(weldkeys::topWidth())), 2 * weldconstants::kBevelWidth);
        EXPECT_DOUBLE_EQ(alpha->bevel(BevelSide::BottomLeft)->height()->value(), defaultHeight);
        // What remains of the thickness between the top and the bottom bevel. All four bevels
        // still have their defaults, so two equal heights are taken off and the left and right
        // faces agree.
        EXPECT_DOUBLE_EQ(read(alpha->child(weldkeys::faceLeft())), thickness - 2 * defaultHeight);
        EXPECT_EQ(read(alpha->child(weldkeys::faceLeft())), read(alpha->child(weldkeys::faceRight())));
        // At 90 degrees the formula takes the tangent of 0, so the height is exactly 0 whatever
        // the width.
        alpha->bevel(BevelSide::TopLeft)->angle()->setValue(90.0);
        EXPECT_EQ(alpha->bevel(BevelSide::TopLeft)->height()->value(), 0.0) << "an upright bevel has no height";
    }
    for (const QString &typeName : {QuadGroupAlphaY::typeName(), QuadGroupAlphaZ::typeName()}) {
        SCOPED_TRACE(typeName.toStdString());
        auto *alpha = weldOf<QuadGroupAlpha>(typeName);
        ParamLocker locker;
        // The bottom bevels of these two classes shrink to the gap: each is 4.0 / 2 = 2.0 wide
        // with no height, the bottom width is 2.0 + 2.0 = 4.0, and the top left bevel alone
        // shortens the left face.
        alpha->rootGap()->setValue(4.0);
        for (BevelSide side : {BevelSide::BottomLeft, BevelSide::BottomRight}) {
            EXPECT_EQ(alpha->bevel(side)->width()->value(), 2.0);
            EXPECT_EQ(alpha->bevel(side)->height()->value(), 0.0);
        }
        EXPECT_EQ(read(alpha->child(weldkeys::bottomWidth())), 4.0);
        EXPECT_DOUBLE_EQ(read(alpha->child(weldkeys::faceLeft())),
                         thickness - alpha->bevel(BevelSide::TopLeft)->height()->value());
        alpha->bevel(BevelSide::TopLeft)->width()->setValue(7.0);
        EXPECT_EQ(alpha->bevel(BevelSide::TopRight)->width()->value(),
                  typeName == QuadGroupAlphaZ::typeName() ? 7.0 : weldconstants::kBevelWidth)
            << "only the symmetric kind copies the top left bevel";
    }
    {
        auto *alpha = weldOf<QuadGroupAlpha>(QuadGroupAlphaX::typeName());
        ParamLocker locker;
        // One value at the top and one at the bottom: the right side must copy its left neighbour
        // in both pairs, not the top left bevel everywhere.
        alpha->bevel(BevelSide::TopLeft)->angle()->setValue(30.5);
        alpha->bevel(BevelSide::BottomLeft)->width()->setValue(3.0);
        EXPECT_EQ(alpha->bevel(BevelSide::TopRight)->angle()->value(), 30.5);
        EXPECT_EQ(alpha->bevel(BevelSide::BottomRight)->width()->value(), 3.0);
        // The tie runs one way, from left to right. Writing to the right bevel must not reach back
        // to the left one.
        alpha->bevel(BevelSide::TopRight)->angle()->setValue(25.0);
        EXPECT_EQ(alpha->bevel(BevelSide::TopLeft)->angle()->value(), 30.5) << "a copy is no source";
    }
    {
        auto *beta = weldOf<QuadGroupBeta>(QuadGroupBetaY::typeName());
        ParamLocker locker;
        beta->rootGap()->setValue(4.0);
        for (BevelSide side : {BevelSide::BottomLeft, BevelSide::BottomRight}) {
            // With a root gap of 4.0 the rule gives half of it as width and as radius, and the
            // same amount negative as offsetX.
            EXPECT_EQ(beta->bevel(side)->width()->value(), 2.0);
            EXPECT_EQ(beta->bevel(side)->radius()->value(), 2.0);
            EXPECT_EQ(beta->bevel(side)->offsetX()->value(), -2.0);
        }
        QuadGroupBeta::Slot *topLeft = beta->bevel(BevelSide::TopLeft);
        topLeft->radius()->setValue(4.0);
        topLeft->offset()->setValue(4.0);
        // Radius and offset are both 4.0. With no height at the top left, the bottom left bevel is
        // the one thing taken off the thickness in the face checked next.
        EXPECT_EQ(topLeft->height()->value(), 0.0) << "equal dimensions give no height";
        EXPECT_DOUBLE_EQ(read(beta->child(weldkeys::faceLeft())),
                         thickness - beta->bevel(BevelSide::BottomLeft)->height()->value());
        // The values the rule fills in, among them the negative offsetX, have to pass the members'
        // own bounds.
        EXPECT_TRUE(allValid(beta));
    }
    for (const QString &typeName : {QuadGroupBetaW::typeName(), QuadGroupBetaZ::typeName()}) {
        SCOPED_TRACE(typeName.toStdString());
        auto *beta = weldOf<QuadGroupBeta>(typeName);
        ParamLocker locker;
        // Both classes copy the top left bevel to the right. They differ at the bottom:
        // QuadGroupBetaW copies 0.5 across, while QuadGroupBetaZ leaves the bottom right offset at
        // 0.0.
        beta->bevel(BevelSide::TopLeft)->offsetX()->setValue(1.0);
        beta->bevel(BevelSide::TopLeft)->width()->setValue(8.0);
        EXPECT_EQ(beta->bevel(BevelSide::TopRight)->offsetX()->value(), 1.0);
        EXPECT_EQ(beta->bevel(BevelSide::TopRight)->width()->value(), 8.0);
        beta->bevel(BevelSide::BottomLeft)->offset()->setValue(0.5);
        EXPECT_EQ(beta->bevel(BevelSide::BottomRight)->offset()->value(),
                  typeName == QuadGroupBetaW::typeName() ? 0.5 : 0.0)
            << "the bottom pair is tied in the kind symmetric at top and bottom";
    }
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(QuadGroupsTest, bevelBoundsFollowTheirMembersAndSayWhatWasRefused)
{
    auto *alpha = weldOf<QuadGroupAlpha>(QuadGroupAlpha::typeName());
    QuadGroupAlpha::Slot *bevel = alpha->bevel(BevelSide::TopLeft);
    QString message = QStringLiteral("");
    {
        ParamLocker locker;
        EXPECT_EQ(bevel->width()->minimum(), weldconstants::kRootGap / 2);
        // Moves the bevel's lower bound to 20.0 / 2 = 10, above its width, without touching the
        // width itself.
        alpha->rootGap()->setValue(20.0);
        EXPECT_FALSE(bevel->width()->isValid(&message)) << "the width now ends inside the gap";
        EXPECT_TRUE(message.contains(QStringLiteral("half the root gap"))) << message.toStdString();
        // The width was not written, yet it must be pending, since otherwise a root gap that makes
        // it invalid would go through without the bevel being looked at.
        EXPECT_TRUE(hmi::param::ParamSys::isPending(bevel->width())) << "the bevel is judged again";
        // Called while the lock is held, so the invalid width is never committed; the root gap
        // returns to its default with it.
        hmi::param::ParamSys::rejectPendingChanges();
    }
    EXPECT_EQ(alpha->rootGap()->value(), weldconstants::kRootGap) << "the refused change is undone";

    // Replaces the weld tested above, so alpha and bevel must not be used from here on.
    auto *beta = weldOf<QuadGroupBeta>(QuadGroupBeta::typeName());
    QuadGroupBeta::Slot *curved = beta->bevel(BevelSide::TopLeft);
    ParamLocker locker;
    // The bounds of one member come from others: the greatest offset is what the thickness leaves
    // beyond the default bevel dimension, and the limits of offsetX and width are equally derived.
    EXPECT_EQ(curved->offset()->maximum(), part()->thickness()->value() - weldconstants::kBevelWidth);
    EXPECT_EQ(curved->offsetX()->maximum(), weldconstants::kBevelWidth);
    EXPECT_EQ(curved->width()->minimum(), weldconstants::kBevelWidth);
    // Breaks two rules at once: the offset exceeds its own maximum, and the untouched width no
    // longer reaches beyond it. Both members have to report it.
    curved->offsetX()->setValue(7.0);
    message = QStringLiteral("");
    EXPECT_FALSE(curved->offsetX()->isValid(&message));
    EXPECT_TRUE(message.contains(QStringLiteral("dimensions"))) << message.toStdString();
    EXPECT_FALSE(curved->width()->isValid()) << "the width must reach beyond the offset";
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(QuadGroupsTest, theDirectionIsEnabledOnlyForABevelledWeldOnACurvedPart)
{
    // Neither a curved part nor a bevelled weld is enough alone; the rows with one of them expect
    // false, and those with both expect true.
    const struct
    {
        unsigned geometry;
        QString typeName;
        bool enabled;
    } cases[] = {
        {0, QuadGroupBase::typeName(), false}, {0, QuadGroupAlpha::typeName(), false},
        {1, QuadGroupBase::typeName(), false}, {1, QuadGroupAlpha::typeName(), true},
        {1, QuadGroupBetaW::typeName(), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typeName.toStdString() + " on geometry " + std::to_string(c.geometry));
        QuadGroupBase *weld = weldOf(c.typeName);
        // Set after the weld is in place, so the direction has to follow a change of the part and
        // not just the state in which the weld was made.
        ASSERT_TRUE(commit([&] { part()->partGeometry()->setValueFromVariant(c.geometry); }));
        ParamLocker locker;
        EXPECT_EQ(weld->direction()->isEnabled(), c.enabled);
        EXPECT_EQ(weld->direction()->isEditable(), c.enabled);
        // The default is 1 in every row, whether or not the direction is enabled.
        EXPECT_EQ(weld->direction()->defaultValue(), ThreeWayChoiceJ(1));
    }
}

TEST_F(QuadGroupsTest, bevelLabelsNameTheirBevelsSide)
{
    auto *alpha = weldOf<QuadGroupAlpha>(QuadGroupAlpha::typeName());
    auto *beta = weldOf<QuadGroupBeta>(QuadGroupBeta::typeName());
    ASSERT_TRUE(beta);
    // Making the beta weld replaced this one in the part, so the old pointer is given up before a
    // new weld is assigned to it.
    alpha = nullptr;
    {
        ParamLocker locker;
        // Stands outside any part, which shows that the labels need no more than the bevel and
        // lets both families exist at the same time. It is deleted at the end of the test.
        alpha = new QuadGroupAlpha(root(), QStringLiteral("detachedWeld"));
    }
    const QString sideTwo = hmi::param::enumValueName(FourWayChoiceI(2));
    ParamLocker locker;
    QuadGroupAlpha::Slot *bottomLeft = alpha->bevel(BevelSide::BottomLeft);
    EXPECT_TRUE(bottomLeft->height()->displayName().contains(sideTwo))
        << bottomLeft->height()->displayName().toStdString();
    EXPECT_EQ(bottomLeft->height()->displayName(), beta->bevel(BevelSide::BottomLeft)->height()->displayName())
        << "the twins of the two families read alike";
    EXPECT_EQ(beta->bevel(BevelSide::BottomLeft)->index()->value(), FourWayChoiceI(2));
    // The label has to follow the index, not the bevel's place in the weld: this is still the
    // bottom left bevel, but it now reads as side 3.
    bottomLeft->index()->setValue(FourWayChoiceI(3));
    EXPECT_TRUE(bottomLeft->width()->displayName().contains(hmi::param::enumValueName(FourWayChoiceI(3))));
    // The index leaf's default is 0, although this bevel was made with 2. Resetting the leaf
    // therefore changes the label to side 0 instead of bringing side 2 back.
    bottomLeft->index()->setValue(bottomLeft->index()->defaultValue());
    EXPECT_TRUE(bottomLeft->angle()->displayName().contains(hmi::param::enumValueName(FourWayChoiceI(0))));
    hmi::param::ParamSys::rejectPendingChanges();

    Param *height = bottomLeft->height();
    height->detachFromParent();
    // A try block instead of EXPECT_THROW, because the error's code is checked as well as its
    // type.
    try {
        height->displayName();
        ADD_FAILURE() << "a member outside a bevel has no side";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
    }
    // Put back under its bevel so that deleting the weld deletes it too; left detached, it would
    // have no owner.
    height->setParentParam(bottomLeft);
    delete alpha;
}

} // namespace

namespace {

// The members a variant's rule fills are not offered, nor are their own
// members: the weld's nine members by creation order are the root gap, the
// four bevels, the right and left root faces and the bottom and top widths.
TEST_F(QuadGroupsTest, eachVariantOffersNoneOfTheMembersItsRuleFills)
{
    const char *const members[] = {"rootGap",   "topLeftBevel", "topRightBevel", "bottomLeftBevel", "bottomRightBevel",
                                   "faceRight", "faceLeft",     "bottomWidth",   "topWidth"};
    struct Case
    {
        QString typeName;
        // Numbers of the members that are not offered, counted from 1 in the order of creation, so
        // number n is members[n - 1].
        std::vector<int> disabled;
    };
    // The numbers 3, 5, 6 and 8 are the two right bevels, the right face and the bottom width; 4,
    // 5 and 8 are the two bottom bevels and the bottom width. QuadGroupAlphaZ joins both sets.
    // Corresponding beta classes have the same lists, while QuadGroupBetaX fills nothing.
    const Case cases[] = {
        {QuadGroupAlpha::typeName(), {}},
        {QuadGroupAlphaX::typeName(), {3, 5, 6, 8}},
        {QuadGroupAlphaY::typeName(), {4, 5, 8}},
        {QuadGroupAlphaZ::typeName(), {3, 4, 5, 6, 8}},
        {QuadGroupBeta::typeName(), {}},
        {QuadGroupBetaW::typeName(), {3, 5, 6, 8}},
        {QuadGroupBetaX::typeName(), {}},
        {QuadGroupBetaY::typeName(), {4, 5, 8}},
        {QuadGroupBetaZ::typeName(), {3, 4, 5, 6, 8}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typeName.toStdString());
        QuadGroupBase *weld = weldOf(c.typeName);
        ASSERT_NE(weld, nullptr);
        ParamLocker locker;
        // Checked first so that a member found disabled below owes it to the variant's rule and
        // not to a disabled weld.
        ASSERT_TRUE(weld->isEnabled());
        for (int number = 1; number <= 9; ++number) {
            SCOPED_TRACE(members[number - 1]);
            Param *member = weld->child(QLatin1String(members[number - 1]));
            ASSERT_NE(member, nullptr);
            // Counted from the root gap because the weld has other children before it, such as its
            // type and direction. The numbers in the table hold only while this order does, so a
            // member inserted or moved fails here first.
            ASSERT_EQ(weld->children().indexOf(member)
                          - weld->children().indexOf(weld->child(QStringLiteral("rootGap"))),
                      number - 1)
                << "the members count in their order of creation";
            const bool offered = std::find(c.disabled.begin(), c.disabled.end(), number) == c.disabled.end();
            EXPECT_EQ(member->isEnabled(), offered);
            // The bevels' own members ask their bevel, which asks the weld.
            if (member->childCount() > 0) {
                // The first child stands for the rest. Members without children, such as the root
                // gap and the widths, have nothing further to ask.
                EXPECT_EQ(member->childAt(0)->isEnabled(), offered);
            }
        }
        // Must hold for the variants too: a weld whose type were disabled along with its filled
        // members could not be changed to another kind.
        EXPECT_TRUE(weld->weldTypeLeaf()->isEnabled()) << "the weld's type stays offered";
    }
}

} // namespace
