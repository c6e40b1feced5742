#include "param/core/nodeset.h"

#include <algorithm>

namespace hmi {
namespace param {

// Open addressing with linear probing: each slot holds the position of a
// member in the set's array, or -1. A removal shifts the slots that follow
// back, so no slot is ever left as a tombstone.
class NodeSet::Index
{
public:
    static constexpr int kSmallestCapacity = 4 * kIndexedSize;

    explicit Index(int capacity)
        : m_slots(new int[std::size_t(capacity)])
        , m_mask(capacity - 1)
        , m_shift(64 - __builtin_ctz(unsigned(capacity)))
    {
        std::fill(m_slots.get(), m_slots.get() + capacity, -1);
    }

    int capacity() const { return m_mask + 1; }

    // The slot of the node, or the empty slot where it would go.
    int slotOf(const Param *const *nodes, const void *node) const
    {
        int slot = home(node);
        while (m_slots[slot] >= 0 && nodes[m_slots[slot]] != node)
            slot = (slot + 1) & m_mask;
        return slot;
    }

    int positionAt(int slot) const { return m_slots[slot]; }
    void setPosition(int slot, int position) { m_slots[slot] = position; }

    void erase(const Param *const *nodes, int slot)
    {
        int hole = slot;
        for (int next = (hole + 1) & m_mask; m_slots[next] >= 0; next = (next + 1) & m_mask) {
            // A member may move back into the hole unless its home lies
            // after the hole, up to the member's own slot.
            const int wanted = home(nodes[m_slots[next]]);
            const bool homeBetween =
                hole <= next ? (hole < wanted && wanted <= next) : (hole < wanted || wanted <= next);
            if (homeBetween)
                continue;
            m_slots[hole] = m_slots[next];
            hole = next;
        }
        m_slots[hole] = -1;
    }

private:
    int home(const void *node) const { return int((quint64(quintptr(node)) * 0x9E3779B97F4A7C15ull) >> m_shift); }

    std::unique_ptr<int[]> m_slots;
    int m_mask;
    int m_shift;
};

namespace {

// The capacity that keeps the index at most half full.
int nodeSetIndexCapacity(int size)
{
    int capacity = NodeSet::kIndexedSize * 4;
    while (capacity < 2 * size)
        capacity *= 2;
    return capacity;
}

} // namespace

NodeSet::NodeSet() = default;

NodeSet::NodeSet(const NodeSet &other)
    : m_nodes(other.m_nodes)
{
    if (other.m_index)
        indexMembers();
}

NodeSet &NodeSet::operator=(const NodeSet &other)
{
    if (this != &other) {
        m_nodes = other.m_nodes;
        m_index.reset();
        if (other.m_index)
            indexMembers();
    }
    return *this;
}

NodeSet::~NodeSet() = default;

int NodeSet::positionOf(const void *node) const
{
    if (m_index)
        return m_index->positionAt(m_index->slotOf(m_nodes.constData(), node));
    const Param *const *first = m_nodes.constData();
    const Param *const *found = std::find(first, first + m_nodes.size(), node);
    return found == first + m_nodes.size() ? -1 : int(found - first);
}

bool NodeSet::insert(Param *node)
{
    if (!m_index) {
        if (contains(node))
            return false;
        m_nodes.append(node);
        if (m_nodes.size() >= kIndexedSize)
            indexMembers();
        return true;
    }
    const int slot = m_index->slotOf(m_nodes.constData(), node);
    if (m_index->positionAt(slot) >= 0)
        return false;
    m_nodes.append(node);
    if (2 * m_nodes.size() > m_index->capacity())
        indexMembers();
    else
        m_index->setPosition(slot, m_nodes.size() - 1);
    return true;
}

bool NodeSet::remove(const void *node)
{
    const int position = positionOf(node);
    if (position < 0)
        return false;
    const int last = m_nodes.size() - 1;
    if (m_index) {
        m_index->erase(m_nodes.constData(), m_index->slotOf(m_nodes.constData(), node));
        if (position != last)
            m_index->setPosition(m_index->slotOf(m_nodes.constData(), m_nodes[last]), position);
    }
    m_nodes[position] = m_nodes[last];
    dropLast();
    return true;
}

void NodeSet::clear()
{
    m_nodes.clear();
    m_index.reset();
}

void NodeSet::dropLast()
{
    m_nodes.removeLast();
    if (!m_index)
        return;
    // A set that empties gives its index back step by step.
    if (m_nodes.size() < kIndexedSize / 2)
        m_index.reset();
    else if (m_index->capacity() > Index::kSmallestCapacity && 8 * m_nodes.size() < m_index->capacity())
        indexMembers();
}

void NodeSet::indexMembers()
{
    m_index = std::make_unique<Index>(nodeSetIndexCapacity(m_nodes.size()));
    const Param *const *nodes = m_nodes.constData();
    for (int position = 0; position < m_nodes.size(); ++position)
        m_index->setPosition(m_index->slotOf(nodes, nodes[position]), position);
}

QSet<Param *> NodeSet::toSet() const
{
    QSet<Param *> set;
    set.reserve(m_nodes.size());
    for (Param *node : m_nodes)
        set.insert(node);
    return set;
}

bool operator==(const NodeSet &set, const QSet<Param *> &other)
{
    if (set.size() != other.size())
        return false;
    return std::all_of(set.begin(), set.end(), [&other](Param *node) { return other.contains(node); });
}

} // namespace param
} // namespace hmi
