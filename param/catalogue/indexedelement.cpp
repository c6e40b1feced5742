#include "param/catalogue/indexedelement.h"

#include "param/catalogue/editflags.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>

namespace Parameter {

namespace {
constexpr const char kIndexedElementContext[] = "Parameter::IndexedElement";
} // namespace

IndexedElement::IndexedElement(hmi::param::Param *parent, const QString &name, qint32 position)
    : Param(parent, name)
    , m_position(position)
{
}

IndexedElement::~IndexedElement() = default;

qint32 IndexedElement::position() const
{
    hmi::param::ParamLocker locker;
    return m_position;
}

void IndexedElement::setPosition(qint32 position)
{
    hmi::param::ParamLocker locker;
    m_position = position;
}

// The number is written in full: the position of an element lies well
// inside the 32-bit range, and its successor with it.
QString IndexedElement::displayName() const
{
    return QCoreApplication::translate(kIndexedElementContext, "Element %1").arg(qint64(position()) + 1);
}

QString IndexedElement::translatedSecondText() const
{
    return QCoreApplication::translate(kIndexedElementContext, "Element number %1").arg(qint64(position()) + 1);
}

QString IndexedElement::translatedThirdText() const
{
    return QCoreApplication::translate(kIndexedElementContext, "Settings of element %1").arg(qint64(position()) + 1);
}

QString IndexedElement::descriptionText() const
{
    return QCoreApplication::translate(kIndexedElementContext, "One element of a numbered series");
}

int IndexedElement::extraFlags() const
{
    using namespace hmi::param;
    return EditFlags(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData);
}

} // namespace Parameter
