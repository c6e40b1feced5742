#include "param/enums/enumvalue.h"

#include "param/enums/enumtyperegistry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMetaType>
#include <QStringList>
#include <QVariant>

namespace hmi {
namespace param {

namespace {

// Translation context of enumeration labels; the label catalogue marks its
// texts for translation in the same context.
const char kTranslationContext[] = "EnumValue";

} // namespace

bool EnumValue::isValid() const
{
    const QStringList *labels = EnumTypeRegistry::labels(typeId);
    return labels && value >= 0 && value < labels->size();
}

const QString &EnumValue::label() const
{
    static const QString empty;
    return isValid() ? EnumTypeRegistry::labels(typeId)->at(value) : empty;
}

QString EnumValue::translatedLabel() const
{
    return QCoreApplication::translate(kTranslationContext, label().toUtf8().constData());
}

void EnumValue::fromVariant(const QVariant &variant)
{
    typeId = variant.userType();
    value = 0;
    if (variant.type() != QVariant::UserType || !EnumTypeRegistry::isRegistered(typeId))
        return;
    // Every registered enumeration streams as one trailing 32-bit integer, so
    // the value is the last four bytes of the variant's stream form, whatever
    // the name and header before it.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::ReadWrite);
    stream << variant;
    stream.device()->seek(stream.device()->pos() - 4);
    QMetaType::load(stream, typeId, &value);
}

} // namespace param
} // namespace hmi
