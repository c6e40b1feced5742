#pragma once

#include "document/files/filefixture.h"

#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QVariant>

// Files in the list of open files whose configurations the checks judge.
class CheckFixture : public FileFixture
{
protected:
    FileNode *newFile()
    {
        hmi::param::ParamLocker locker;
        return static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }
};

namespace checkfixture {

// Sets a member by its key; the caller holds the lock.
inline void setMember(hmi::param::Param *node, const char *name, const QVariant &value)
{
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(node->child(QString::fromLatin1(name)));
    ASSERT_NE(leaf, nullptr) << name;
    leaf->setValueFromVariant(value);
    ASSERT_EQ(leaf->variantValue(), value) << name << " takes the value";
}

inline hmi::param::Param *probeAt(FileNode *file, int index)
{
    return file->configRoot()->probes()->childAt(index);
}

// Two phased-array probes of 32 elements from the first elements given; the
// second is added when the file has one.
inline void twoProbesFrom(FileNode *file, int firstOfFirst, int firstOfSecond)
{
    ProbeList *probes = file->configRoot()->probes();
    if (probes->childCount() < 2)
        probes->append(ProbeVariantAlpha::typeName());
    for (int i : {0, 1}) {
        setMember(probeAt(file, i), "nbElementsDim1", 32u);
        setMember(probeAt(file, i), "firstElement", unsigned(i == 0 ? firstOfFirst : firstOfSecond));
    }
}

} // namespace checkfixture
