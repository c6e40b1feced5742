// Binarizing a split description: single children are taken over by their
// node (keeping the node's place and extent), more than two children are
// joined pairwise from the left into new nodes with fresh ids and summed
// extents, and every node ends with none or two children.
#include "layout/records/layoutdocsplit.h"

#include "config/layers/layerproperties.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace {

// Labels the nodes a test builds, so that the shape after binarizing names
// them; nodes made by the binarizing show as "+".
class Shapes
{
public:
    // The label is stored under the id that the new node brings with it, not under its place in
    // the tree. The children are copied into the vector with their ids, so a label is still found
    // after the binarizing has moved its node up or down.
    LayoutDocSplitChild node(const QString &label, int extent, int orientation = LayoutDocSplit::Leaf,
                             std::initializer_list<LayoutDocSplitChild> children = {})
    {
        LayoutDocSplitChild made;
        made.extent = extent;
        made.orientation = orientation;
        made.children.assign(children.begin(), children.end());
        m_labels.insert(made.id, label);
        return made;
    }

    // "R1[A:10 B:20]": label, orientation and the children with extents.
    QString shapeOf(const LayoutDocSplit &node) const
    {
        QString text = m_labels.value(node.id, QStringLiteral("+"));
        // A leaf shows its label alone, without orientation or extent. An extent is written by the
        // parent for its child, so the root's own extent never appears in the text and the test
        // has to check it separately.
        if (node.isLeaf())
            return text;
        QStringList children;
        for (const LayoutDocSplitChild &child : node.children)
            children << shapeOf(child) + QLatin1Char(':') + QString::number(child.extent);
        // The number right behind the label is the orientation: in "R1[A:4 B:6]" the node R has
        // orientation 1, and A and B have the extents 4 and 6.
        return text + QString::number(node.orientation) + QLatin1Char('[') + children.join(QLatin1Char(' '))
            + QLatin1Char(']');
    }

    // The ids of the nodes that the binarizing made, each once.
    void collectNewIds(const LayoutDocSplit &node, QList<int> &ids) const
    {
        // Ids are appended without looking for repeats, so two new nodes that shared an id would
        // make the list longer than the set built from it, which the test compares.
        if (!m_labels.contains(node.id))
            ids << node.id;
        for (const LayoutDocSplitChild &child : node.children)
            collectNewIds(child, ids);
    }

private:
    QHash<int, QString> m_labels;
};

TEST(LayoutDocSplitTest, binarizingLeavesNoneOrTwoChildrenOnEveryNode)
{
    // Being a constant expression, this can be read inside the lambdas below without a capture. A
    // capture would keep them from converting to the plain function pointer in Case.
    constexpr int maxExtent = std::numeric_limits<int>::max();
    struct Case
    {
        const char *what;
        // A function instead of a finished tree, so that the nodes are made when their case runs
        // and are labelled in that case's own Shapes.
        LayoutDocSplitChild (*build)(Shapes &);
        const char *shape;
        int newNodes;
    };
    const Case cases[] = {
        {"a leaf", [](Shapes &s) { return s.node("A", 1); }, "A", 0},
        {"one child", [](Shapes &s) { return s.node("R", 1, 2, {s.node("A", 5)}); }, "A", 0},
        {"two children",
         [](Shapes &s) {
             return s.node("R", 1, 2, {s.node("A", 1), s.node("B", 2)});
         },
         "R2[A:1 B:2]", 0},
        {"three children",
         [](Shapes &s) {
             // A and B are joined first, 10 + 20 = 30, and C stays the second child. The new node
             // takes the orientation of its parent, here 1.
             return s.node("R", 1, 1, {s.node("A", 10), s.node("B", 20), s.node("C", 30)});
         },
         "R1[+1[A:10 B:20]:30 C:30]", 1},
        {"five children",
         [](Shapes &s) {
             // The sums grow from the left: 1 + 2 = 3, 3 + 3 = 6, 6 + 4 = 10, and T stays outside.
             // Five children need 5 - 2 = 3 new nodes.
             return s.node("Z", 1, 2, {s.node("P", 1), s.node("Q", 2), s.node("R", 3), s.node("S", 4), s.node("T", 5)});
         },
         "Z2[+2[+2[+2[P:1 Q:2]:3 R:3]:6 S:4]:10 T:5]", 3},
        {"nested single children",
         [](Shapes &s) {
             return s.node("R", 1, 1, {s.node("N", 3, 1, {s.node("M", 4, 2, {s.node("A", 1), s.node("B", 1)})})});
         },
         "M2[A:1 B:1]", 0},
        {"a single child keeps its entry's extent",
         [](Shapes &s) {
             // N has B as its single child, so B takes N's place with N's extent 6, and its own 9
             // is dropped.
             return s.node("R", 1, 1, {s.node("A", 4), s.node("N", 6, 2, {s.node("B", 9)})});
         },
         "R1[A:4 B:6]", 0},
        {"single children below three children",
         [](Shapes &s) {
             // M replaces N but keeps N's extent 2 instead of its own 7, and that 2 goes into the
             // sum with A: 1 + 2 = 3.
             return s.node("R", 1, 2,
                           {s.node("A", 1), s.node("N", 2, 1, {s.node("M", 7, 1, {s.node("B", 1), s.node("C", 3)})}),
                            s.node("D", 3)});
         },
         "R2[+2[A:1 M1[B:1 C:3]:2]:3 D:3]", 1},
        {"four children below a single child",
         [](Shapes &s) {
             // Taking over N gives the root four children, which must still be joined afterwards.
             // The new nodes have N's orientation 2, not the 1 that R had.
             return s.node("R", 1, 1,
                           {s.node("N", 2, 2, {s.node("A", 1), s.node("B", 1), s.node("C", 1), s.node("D", 1)})});
         },
         "N2[+2[+2[A:1 B:1]:2 C:1]:3 D:1]", 2},
        {"extents at the limit of an int",
         [](Shapes &s) {
             // Adding 1 to the largest int would overflow, so the sum is expected to stay at
             // 2147483647.
             return s.node("R", 1, 1, {s.node("A", maxExtent), s.node("B", 1), s.node("C", 1)});
         },
         "R1[+1[A:2147483647 B:1]:2147483647 C:1]", 1},
    };
    for (const Case &c : cases) {
        Shapes shapes;
        LayoutDocSplitChild root = c.build(shapes);
        // Read after the tree is built, so that ids drawn while building do not count as ids of
        // the binarizing.
        const int lastIdBefore = LayerProperties::layerIdCounter();
        binarizeSplitDescription(root);
        EXPECT_EQ(shapes.shapeOf(root), QLatin1String(c.shape)) << c.what;
        EXPECT_EQ(root.extent, 1) << c.what << ": the root keeps its own extent";
        QList<int> newIds;
        shapes.collectNewIds(root, newIds);
        EXPECT_EQ(newIds.size(), c.newNodes) << c.what;
        EXPECT_EQ(LayerProperties::layerIdCounter(), lastIdBefore + c.newNodes)
            << c.what << ": the new nodes take their ids from the one counter";
        for (int id : newIds)
            EXPECT_GT(id, lastIdBefore) << c.what;
        // The counter's advance, the lower bound and this check belong together: they rule out an
        // unused id, the reuse of an older one and one id given to two new nodes.
        EXPECT_EQ(QSet<int>(newIds.begin(), newIds.end()).size(), newIds.size()) << c.what;
    }
}

} // namespace
