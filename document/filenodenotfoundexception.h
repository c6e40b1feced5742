#pragma once

#include "support/hexception.h" // base class

// No open file encloses a node (code 3); the message names the node's path.
class FileNodeNotFoundException : public HException
{
public:
    explicit FileNodeNotFoundException(const QString &nodePath);
    ~FileNodeNotFoundException() override;
};
