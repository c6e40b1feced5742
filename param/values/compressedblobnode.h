#pragma once

#include "param/values/blobnode.h" // base class

// A byte-array node for blocks that can be large (focal-law files): files
// carry it as the element's text, compressed and in base 64, marked by the
// element's version. The plain base-64 value of the first version still
// reads. A text that does not decode, or inflates past the node's ceiling,
// reads as empty with a warning naming the node.
class CompressedBlobNode : public BlobNode
{
    Q_OBJECT
    HMI_PARAM_TYPE(CompressedBlobNode, BlobNode)

public:
    // `mostBytes`: the largest value a file may give the node.
    CompressedBlobNode(hmi::param::Param *parent, const QString &name, qint64 mostBytes);

    unsigned version() const override;
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;
    void readXml(const QDomElement &element) override;

private:
    void readPlainText(const QString &text);
    void readCompressedText(const QString &text);

    qint64 m_mostBytes;
};
