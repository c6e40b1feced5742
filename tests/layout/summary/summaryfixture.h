#pragma once

#include "../items/itemfixture.h"

#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/leaf.h"
#include "param/enums/enumleaf.h"

// A choice by its index, through its stored text where the leaf takes no
// integer.
inline void setChoice(hmi::param::Param *owner, const char *key, int index)
{
    hmi::param::ParamLocker locker;
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(owner->child(QLatin1String(key)));
    ASSERT_NE(leaf, nullptr) << key;
    if (!leaf->setValueFromVariant(index)) {
        const QStringList texts = hmi::param::enumleaf::storedTexts(leaf->variantValue().userType(), index + 1);
        leaf->setValueText(texts.value(index));
    }
    ASSERT_EQ(leaf->integerValue(), index) << key;
}

// A tree with the preferences and the list of open files, for the summary of
// a file of that list.
class SummaryFixture : public OpenFilesItemFixture
{
protected:
    // A new open file: one probe and one sector scan.
    static FileNode *openFile()
    {
        hmi::param::ParamLocker locker;
        return static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }
};
