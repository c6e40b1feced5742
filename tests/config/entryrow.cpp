/*
 * Compares nodes with the rows of a catalogue table. Both table walks end in checkEntry: one looks
 * the nodes up among a structure's children, the other makes each node and destroys it after its
 * check. A failed ASSERT leaves just the function it stands in, so a missing child ends the walk,
 * while one inside checkEntry ends that row alone.
 */
#include "entryrow.h"

#include "param/core/paramlocker.h"

#include "common/qtprinters.h"

#include <memory>

namespace entryrow {

void checkEntry(hmi::param::Param *node, const EntryRow &r)
{
    EXPECT_EQ(node->elementTypeName(), r.typeName);
    EXPECT_EQ(r.typePath(), r.parentTypePath() + QLatin1Char('[') + r.typeName + QLatin1Char(']'));
    if (r.label) {
        EXPECT_EQ(node->displayName(), QLatin1String(r.label));
    }
    EXPECT_EQ(node->extraFlags(), r.flags);
    EXPECT_EQ(node->version(), r.version);
    auto *leaf = qobject_cast<hmi::param::Leaf *>(node);
    // A valid minimum promises a leaf, and an invalid one promises the contrary.
    ASSERT_EQ(leaf != nullptr, r.minimum.isValid());
    if (!leaf)
        return;
    const hmi::param::Leaf::Traits traits = leaf->traits(false).value<hmi::param::Leaf::Traits>();
    ASSERT_EQ(traits.size(), 5);
    EXPECT_EQ(traits.at(0), r.minimum);
    EXPECT_EQ(traits.at(1), r.maximum);
    EXPECT_EQ(traits.at(2), r.defaultValue);
    EXPECT_EQ(traits.at(3), r.step);
    EXPECT_EQ(traits.at(4), QVariant(r.decimals));
    EXPECT_EQ(leaf->unitCode(), r.unit);
}

void checkEntries(hmi::param::Param *structure, const std::vector<EntryRow> &rows)
{
    for (const EntryRow &r : rows) {
        SCOPED_TRACE(r.key);
        hmi::param::Param *node = structure->findChild(QLatin1String(r.key));
        ASSERT_NE(node, nullptr);
        checkEntry(node, r);
    }
}

void checkMadeEntries(hmi::param::Param *parent, const std::vector<EntryRow> &rows)
{
    hmi::param::ParamLocker locker;
    for (const EntryRow &r : rows) {
        SCOPED_TRACE(r.key);
        ASSERT_NE(r.make, nullptr);
        // Declared after the locker, so the node is destroyed while the lock is still held.
        std::unique_ptr<hmi::param::Param> node(r.make(parent, QLatin1String(r.key)));
        checkEntry(node.get(), r);
    }
}

} // namespace entryrow
