#pragma once

// The value-holder node classes: one row per held type, each a class of its
// own directly below the root's type path. The 512-byte record is kept as
// plain bytes; its layout belongs to the classes that derive from it.

#include "param/values/valueholdernode.h" // base class

#include "support/doublelistvaluemap.h" // held by value

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QVector>

#include <array>

#define HMI_PARAM_VALUE_HOLDER_NODE(Name, Value)                                                                       \
    class Name : public ValueHolderNode<Value>                                                                         \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Param)                                                                                    \
                                                                                                                       \
    public:                                                                                                            \
        using ValueHolderNode<Value>::ValueHolderNode;                                                                 \
    };

namespace hmi {
namespace param {

using PlainRecord512 = std::array<quint8, 512>;

HMI_PARAM_VALUE_HOLDER_NODE(DoubleListMapNode, DoubleListValueMap)
HMI_PARAM_VALUE_HOLDER_NODE(ElementListNode, QList<qint32>)
HMI_PARAM_VALUE_HOLDER_NODE(VectorNode, QVector<double>)
HMI_PARAM_VALUE_HOLDER_NODE(RecordNode, PlainRecord512)

// The file's views read the held information in place.
class FileInfoNode : public ValueHolderNode<QFileInfo>
{
    HMI_PARAM_TYPE(FileInfoNode, Param)

public:
    using ValueHolderNode<QFileInfo>::ValueHolderNode;

    // The current value itself, neither locked nor copied: for readers only,
    // and only while the node lives.
    QFileInfo &valueRef() { return m_value; }
};

} // namespace param
} // namespace hmi

#undef HMI_PARAM_VALUE_HOLDER_NODE
