#pragma once

#include <QSet>            // the form callers may copy the set into
#include <QVarLengthArray> // small sets live inline

#include <memory>

namespace hmi {
namespace param {

class Param;

// A set of nodes compared by identity: the observers of a node, the nodes
// it watches, the nodes alive. Iteration follows insertion, except that a
// removal moves the last member into the removed one's place. The first
// members live inline, so that the links of most nodes allocate nothing;
// from kIndexedSize members on, an index finds a member without a search,
// so that a node watched by thousands takes and drops each in constant time.
class NodeSet
{
public:
    using value_type = Param *;
    using const_iterator = Param *const *;
    using iterator = const_iterator;
    // A copy of the members, to call them while the set may change.
    using Members = QVarLengthArray<Param *, 8>;

    static constexpr int kIndexedSize = 16;

    NodeSet();
    NodeSet(const NodeSet &other);
    NodeSet &operator=(const NodeSet &other);
    ~NodeSet();

    bool contains(const void *node) const { return positionOf(node) >= 0; }
    // False when the node is a member already.
    bool insert(Param *node);
    // False when the node is no member.
    bool remove(const void *node);
    void clear();

    int size() const { return m_nodes.size(); }
    int count() const { return m_nodes.size(); }
    bool isEmpty() const { return m_nodes.isEmpty(); }
    bool empty() const { return m_nodes.isEmpty(); }
    const_iterator begin() const { return m_nodes.constData(); }
    const_iterator end() const { return m_nodes.constData() + m_nodes.size(); }
    // The member inserted last among those left; the set is not empty.
    Param *last() const { return m_nodes.last(); }

    Members members() const { return Members(begin(), end()); }
    QSet<Param *> toSet() const;
    // For callers that keep their copy as a QSet.
    operator QSet<Param *>() const { return toSet(); }

private:
    class Index;

    int positionOf(const void *node) const;
    void dropLast();
    void indexMembers();

    QVarLengthArray<Param *, 2> m_nodes;
    std::unique_ptr<Index> m_index;
};

bool operator==(const NodeSet &set, const QSet<Param *> &other);
inline bool operator==(const QSet<Param *> &other, const NodeSet &set)
{
    return set == other;
}
inline bool operator!=(const NodeSet &set, const QSet<Param *> &other)
{
    return !(set == other);
}
inline bool operator!=(const QSet<Param *> &other, const NodeSet &set)
{
    return !(set == other);
}

} // namespace param
} // namespace hmi
