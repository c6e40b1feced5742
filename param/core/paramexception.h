#pragma once

#include "param/core/paramfwd.h"

#include "support/hexception.h" // base class

namespace hmi {
namespace param {

// Code 2: a child or index that the caller named does not exist. The message
// of a missing child is built when asked for, so it shows the path of the
// node at that time.
class ParamException : public HException
{
public:
    ParamException(Param *node, const QString &name);
    explicit ParamException(const QString &message);

    QString message() const override;
    Param *node() const { return m_node; }
    QString name() const { return m_name; }

private:
    Param *m_node;
    QString m_name;
    bool m_hasMessage;
};

} // namespace param
} // namespace hmi
