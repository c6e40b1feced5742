#pragma once

class QStringList;

namespace hmi {
namespace param {
class Param;
class XmlSnapshot;
} // namespace param
} // namespace hmi

// The root as the program holds it, for whole snapshot documents: the list of
// open files, the preferences, a mixed tree ("tree") and a configuration
// with the inspection settings ("config") under the root, made
// for the object's life and deleted under the lock at its end.
class SnapshotRoot
{
public:
    SnapshotRoot();
    // Only what the document addresses: the sections of the mixed tree that
    // its "tree" element names, the configuration when it has "config".
    explicit SnapshotRoot(const hmi::param::XmlSnapshot &document);
    ~SnapshotRoot();

    SnapshotRoot(const SnapshotRoot &) = delete;
    SnapshotRoot &operator=(const SnapshotRoot &) = delete;

    hmi::param::Param *root() const { return m_root; }

private:
    SnapshotRoot(bool wholeTree, const QStringList &treeTags, bool withConfig);

    hmi::param::Param *m_root;
    hmi::param::Param *m_tree = nullptr;
    hmi::param::Param *m_config = nullptr;
};
