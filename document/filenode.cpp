#include "document/filenode.h"

FileNode::FileNode(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
}

FileNode::~FileNode() = default;
