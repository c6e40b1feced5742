#include "common/loggederrors.h"
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/sectionlists.h"
#include "param/core/preferencesnode.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/unitsystemchoice.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/blobnode.h"

#include <QDomElement>
#include <QSignalSpy>

using namespace hmi::param;
using testing_leaves::CountingObserver;

namespace {

// Computed leaves whose value is a fixed number.
class FrameIndex : public CursorParam
{
public:
    using CursorParam::CursorParam;
    int computed = 4;

protected:
    bool recompute() override
    {
        setComputedValue(computed);
        return true;
    }
};

class Radius : public ComputedDoubleLeafAlpha
{
public:
    using ComputedDoubleLeafAlpha::ComputedDoubleLeafAlpha;

protected:
    bool recompute() override
    {
        setComputedValue(25.4);
        return true;
    }
};

class LinkableComputedLeafTest : public ParamTreeTest
{
protected:
    template <typename T>
    T *make(const QString &name, bool linked)
    {
        ParamLocker locker;
        return new T(root(), name, linked);
    }
};

TEST_F(LinkableComputedLeafTest, linkedLeafOwnsOneCompanionChildNamedAfterIt)
{
    auto *plain = make<FrameIndex>(QStringLiteral("plain"), false);
    auto *linked = make<FrameIndex>(QStringLiteral("linked"), true);
    ParamLocker locker;
    EXPECT_EQ(plain->traits(), plain);
    EXPECT_EQ(plain->companion(), nullptr);
    EXPECT_EQ(plain->childCount(), 1) << "the trigger alone";

    ASSERT_NE(linked->companion(), nullptr);
    EXPECT_EQ(linked->traits(), linked->companion());
    EXPECT_EQ(linked->childAt(0), linked->companion()) << "the companion comes before the trigger";
    EXPECT_EQ(linked->childCount(), 2);
    EXPECT_TRUE(linked->companion()->objectName().startsWith(QStringLiteral("linked")));
    EXPECT_EQ(linked->companion()->owner(), linked);
    EXPECT_EQ(linked->companion()->value(), 4);
}

TEST_F(LinkableComputedLeafTest, refusedWriteLogsPathTypeAndValue)
{
    auto *leaf = make<FrameIndex>(QStringLiteral("frame"), false);
    ParamLocker locker;
    EXPECT_FALSE(leaf->setValue(5));
    EXPECT_EQ(leaf->value(), 4);
    const QStringList errors = takeLoggedErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(leaf->path())) << qPrintable(errors[0]);
    EXPECT_TRUE(errors[0].contains(ComputedLeaf<CursorLeaf>::typeName())) << qPrintable(errors[0]);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("5"))) << qPrintable(errors[0]);
}

TEST_F(LinkableComputedLeafTest, setOwnerMovesTheWatchAndTheCurrentOwnerChangesNothing)
{
    auto *first = make<FrameIndex>(QStringLiteral("first"), true);
    auto *second = make<FrameIndex>(QStringLiteral("second"), false);
    ParamLocker locker;
    CursorParamCompanion *companion = first->companion();
    companion->value();
    const quint64 stamp = companion->modificationStamp();
    companion->setOwner(first);
    EXPECT_EQ(companion->modificationStamp(), stamp);
    EXPECT_FALSE(companion->isDirty());

    second->computed = 11;
    companion->setOwner(second);
    EXPECT_TRUE(companion->isDirty());
    EXPECT_EQ(companion->value(), 11);
    first->invalidate();
    EXPECT_FALSE(companion->isDirty()) << "the old owner is no longer watched";
    second->invalidate();
    EXPECT_TRUE(companion->isDirty());
}

TEST_F(LinkableComputedLeafTest, writeThroughACompanionGoesToTheOwner)
{
    ParamLocker locker;
    auto *owner = new DoubleValueLeafDelta(root(), QStringLiteral("rate"), 25.0);
    auto *companion = new ComputedDoubleLeafEcho::Companion(owner);
    owner->setTraits(companion);
    CountingObserver observer(nullptr, QStringLiteral("observer"));
    observer.watch(companion);
    EXPECT_TRUE(companion->setValue(12.5));
    EXPECT_EQ(owner->value(), 12.5);
    EXPECT_EQ(observer.calls, 1) << "the companion heard of its owner's change";
    EXPECT_EQ(companion->value(), 12.5);
}

TEST_F(LinkableComputedLeafTest, unitSystemCompanionShowsInchesOnlyWhileImperial)
{
    ParamLocker locker;
    auto *prefs = new PreferencesNode(root(), QStringLiteral("prefs"));
    auto *radius = new Radius(root(), QStringLiteral("radius"), true);
    ComputedDoubleLeafAlpha::Companion *shown = radius->companion();
    EXPECT_DOUBLE_EQ(shown->value(), 25.4) << "metric by default: the value unchanged";
    EXPECT_EQ(shown->unitCode(), int(Unit::Millimetre));

    prefs->unitSystem()->setValue(ImperialUnitSystem);
    EXPECT_TRUE(shown->isDirty()) << "the companion watches the unit system";
    EXPECT_DOUBLE_EQ(shown->value(), 1.0);
    EXPECT_EQ(shown->unitCode(), int(Unit::Inch));
    EXPECT_DOUBLE_EQ(radius->value(), 25.4) << "the stored value never changes with the units";
}

TEST_F(LinkableComputedLeafTest, blobKeepsItsBytesThroughXmlAndRestoresThemOnReject)
{
    Param *group;
    BlobNode *blob;
    {
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        blob = new BlobNode(group, QStringLiteral("law"));
    }
    const QByteArray bytes("\x00\x01law\xff", 6);
    EXPECT_TRUE(blob->setData(bytes));
    EXPECT_FALSE(blob->setData(bytes));
    const XmlSnapshot snapshot(group);
    blob->setData(QByteArray());
    snapshot.restoreInto(group);
    EXPECT_EQ(blob->data(), bytes);

    auto *guard = new testing_leaves::IntLeaf(group, QStringLiteral("guard"));
    guard->setRange(0, 0);
    {
        ParamLocker locker;
        blob->setData(QByteArray("other"));
        guard->setValue(1);
    }
    EXPECT_EQ(blob->data(), bytes);
    EXPECT_FALSE(blob->setValueText(QStringLiteral("not base 64 !")));
    EXPECT_EQ(takeLoggedErrors().size(), 1);
    EXPECT_EQ(blob->data(), bytes);
}

TEST_F(LinkableComputedLeafTest, firstChildTaggedListReadsAnElementOfAnotherTag)
{
    FirstChildTaggedList *list;
    {
        ParamLocker locker;
        list = new FirstChildTaggedList(root(), QStringLiteral("welds"), 0, ParamList::NoLimit);
        new Param(list, QStringLiteral("weld"));
    }
    QDomDocument document;
    QDomElement stored = document.createElement(QStringLiteral("oldWelds"));
    document.appendChild(stored);
    list->readXml(stored);
    EXPECT_EQ(stored.tagName(), QStringLiteral("oldWelds")) << "the stored element stays as it was";
}

} // namespace
