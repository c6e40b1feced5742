#include "param/catalogue/listelementcaptions.h"

#include "param/core/paramlist.h"
#include "param/units/valuetext.h"

#include <QCoreApplication>

namespace hmi {
namespace param {

ListElementCaptions::ListElementCaptions(Param *parent, const QString &name, ParamList *list)
    : Param(parent, name)
    , m_ptrList(list)
{
}

void ListElementCaptions::setList(ParamList *list)
{
    m_ptrList = list;
}

QString ListElementCaptions::displayName() const
{
    return QCoreApplication::translate(kValueTextContext, "Elements of type %1")
        .arg(listElementTypeName(), 0, QLatin1Char(' '));
}

QString ListElementCaptions::translatedSecondText() const
{
    return QCoreApplication::translate(kValueTextContext, "%1 elements")
        .arg(listElementTypeName(), 0, QLatin1Char(' '));
}

QString ListElementCaptions::listElementTypeName() const
{
    return m_ptrList ? m_ptrList->defaultElementTypeName() : QString();
}

} // namespace param
} // namespace hmi
