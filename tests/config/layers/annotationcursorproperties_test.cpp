// The annotation's structure: a box's structure with four free texts, read
// and written by index with out-of-range indexes falling back or ignored,
// and watched by the structure like every other member.

#include "layerfixture.h"

#include "config/layers/annotationcursorproperties.h"

#include "param/core/xmlsnapshot.h"
#include "param/values/stringleaf.h"

#include <climits>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// A node that counts the changes of the nodes it watches.
class ChangeCounter : public Param
{
public:
    using Param::Param;
    // Appends one entry per notification, repeats included, so the list shows how often a node
    // told its change as well as which node it was.
    void watchedParamChanged(Param *source) override { changed.append(source); }
    QList<Param *> changed;
};

class AnnotationCursorPropertiesTest : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        // The layer is added before the lock is taken. Its items then get the distinct texts "text
        // 0" to "text 3", so an access to the wrong index shows up in the text.
        note = addLayer<AnnotationCursorProperties>(QStringLiteral("note"), 6);
        ParamLocker locker;
        for (int i = 0; i < AnnotationCursorProperties::itemCount; ++i)
            note->setItem(i, QStringLiteral("text %1").arg(i));
    }

    AnnotationCursorProperties *note = nullptr;
};

TEST_F(AnnotationCursorPropertiesTest, fourEmptyNamedItemsAreAmongTheWatchedMembers)
{
    // A new layer is needed here, since the one from the set-up already has its texts filled in.
    AnnotationCursorProperties *fresh = addLayer<AnnotationCursorProperties>(QStringLiteral("fresh"), 6);
    ParamLocker locker;
    const QStringList expectedNames{QStringLiteral("item"), QStringLiteral("item2"), QStringLiteral("item3"),
                                    QStringLiteral("item4")};
    // The size is asserted first because the loop below indexes the items by the expected names.
    ASSERT_EQ(fresh->items().size(), expectedNames.size());
    for (int i = 0; i < expectedNames.size(); ++i) {
        StringLeaf *item = fresh->items().at(i);
        EXPECT_EQ(item->objectName(), expectedNames.at(i));
        EXPECT_EQ(item->parentParam(), fresh);
        EXPECT_TRUE(item->value().isEmpty());
        EXPECT_TRUE(item->defaultValue().isEmpty());
    }
    // Every member built before the items' end is watched: the layer's, the
    // box's and the items.
    for (int i = 0; i < fresh->childCount(); ++i)
        EXPECT_TRUE(fresh->watchedParams().contains(fresh->childAt(i)))
            << fresh->childAt(i)->objectName().toStdString();
    // These two are also asked for by their accessors, so the test does not rest on the walk over
    // the children alone.
    EXPECT_TRUE(fresh->watchedParams().contains(fresh->extentA()));
    EXPECT_TRUE(fresh->watchedParams().contains(fresh->points()));
}

TEST_F(AnnotationCursorPropertiesTest, indexesOutsideTheItemsReadTheFirstAndWriteNothing)
{
    // Both -1 and 4 lie just outside the four items and give "text 0", as does the largest int; 0
    // and 3 are the valid ends.
    const struct
    {
        int index;
        QString expected;
    } reads[] = {
        {-1, QStringLiteral("text 0")}, {0, QStringLiteral("text 0")},       {3, QStringLiteral("text 3")},
        {4, QStringLiteral("text 0")},  {INT_MAX, QStringLiteral("text 0")},
    };
    for (const auto &read : reads) {
        EXPECT_EQ(note->itemText(read.index), read.expected) << read.index;
        EXPECT_EQ(note->itemName(read.index), read.expected) << read.index;
    }
    // Reads fall back to the first item but writes must not. All four items are therefore compared
    // after each attempt, which would also show a write that landed on item 0.
    for (int index : {-1, 4, INT_MIN}) {
        note->setItem(index, QStringLiteral("lost"));
        ParamLocker locker;
        for (int i = 0; i < AnnotationCursorProperties::itemCount; ++i)
            EXPECT_EQ(note->items().at(i)->value(), QStringLiteral("text %1").arg(i)) << "written at " << index;
    }
}

TEST_F(AnnotationCursorPropertiesTest, settingAnItemTellsItsObserversTheStructureAmongThem)
{
    ChangeCounter *outside = nullptr;
    {
        ParamLocker locker;
        // The counter hangs under the root, not under the annotation, so it stands for an observer
        // that is no part of the structure.
        outside = new ChangeCounter(root(), QStringLiteral("outside"));
        outside->watch(note->items().at(0));
        // The structure must be among the observers of its own item, beside the counter added
        // above.
        EXPECT_TRUE(note->items().at(0)->observers()->contains(note));
    }
    note->setItem(0, QStringLiteral("crack at the weld root"));
    EXPECT_EQ(note->itemText(0), QStringLiteral("crack at the weld root"));
    ParamLocker locker;
    // Exactly one entry is expected, the item itself, so a single set tells its change once.
    EXPECT_EQ(outside->changed, QList<Param *>{note->items().at(0)});
    // The same value again is no change.
    note->setItem(0, QStringLiteral("crack at the weld root"));
    EXPECT_EQ(outside->changed.size(), 1);
    // The counter is deleted while the lock taken above is still held, as that lock lasts to the
    // end of the test.
    delete outside;
}

TEST_F(AnnotationCursorPropertiesTest, theItemsOfAWrittenAnnotationReadBack)
{
    // The layer read into starts with empty items, so any text found in it afterwards came from
    // the snapshot.
    AnnotationCursorProperties *read = addLayer<AnnotationCursorProperties>(QStringLiteral("read"), 6);
    ParamLocker locker;
    const hmi::param::XmlSnapshot snapshot(note);
    snapshot.restoreInto(read);
    for (int i = 0; i < AnnotationCursorProperties::itemCount; ++i)
        EXPECT_EQ(read->itemText(i), QStringLiteral("text %1").arg(i));
}

} // namespace
