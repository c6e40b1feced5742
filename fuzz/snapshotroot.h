#pragma once

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// The root as the program holds it, for whole snapshot documents: the list of
// open files, the preferences, a mixed tree ("tree") and a configuration
// with the inspection settings ("config") under the root, made
// for the object's life and deleted under the lock at its end.
class SnapshotRoot
{
public:
    SnapshotRoot();
    ~SnapshotRoot();

    SnapshotRoot(const SnapshotRoot &) = delete;
    SnapshotRoot &operator=(const SnapshotRoot &) = delete;

    hmi::param::Param *root() const { return m_root; }

private:
    hmi::param::Param *m_root;
    hmi::param::Param *m_tree;
    hmi::param::Param *m_config;
};
