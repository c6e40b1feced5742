#pragma once

#include "param/model/paramtreecolumn.h" // base class

#include <QByteArray> // member
#include <QString>    // member

namespace hmi {
namespace param {

// The column of one Qt property of the nodes (the properties that Param and
// Leaf declare), read and written by name.
class ParamTreePropertyColumn : public ParamTreeColumn
{
public:
    // A null header shows the property name.
    explicit ParamTreePropertyColumn(const QByteArray &propertyName, const QString &header = QString());

    QByteArray propertyName() const { return m_propertyName; }

    QVariant header() const override;
    QVariant data(Param *node, int role) const override;
    bool setData(Param *node, const QVariant &value, int role) override;
    Qt::ItemFlags flags(Param *node) const override;

private:
    const QByteArray m_propertyName;
    const QString m_header;
};

} // namespace param
} // namespace hmi
