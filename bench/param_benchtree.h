#pragma once

// Trees of 100 000 integer leaves under the root. get() builds one tree of
// each shape once per process for the benchmarks to share, so that no timed
// region pays for building them.

#include <QString>

#include <vector>

class BenchLeaf;

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// The parameter root, made at the first call and kept for the whole run.
hmi::param::Param *benchRoot();

class BenchTree
{
public:
    enum Shape {
        // files/fileF/config/sectionS/valueV: 10 files of 100 sections of 100
        // values; 100 000 leaves, 101 021 nodes with the top node.
        Files,
        // wide/groupG/valueV: 100 groups of 1000 values; 100 000 leaves,
        // 100 101 nodes. Every group has ten times more children than its
        // name cache holds.
        Wide
    };

    // Builds a tree under the root, which must exist; the root owns it.
    BenchTree(Shape shape, const QString &topName);

    // The shared tree of the shape, under "files" or "wide".
    static const BenchTree &get(Shape shape);

    hmi::param::Param *top() const { return m_top; }
    const std::vector<BenchLeaf *> &leaves() const { return m_leaves; }

private:
    hmi::param::Param *m_top = nullptr;
    std::vector<BenchLeaf *> m_leaves;
};
