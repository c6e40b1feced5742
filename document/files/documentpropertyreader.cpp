/*
 * Fetches properties from a frame store and converts them to the requested type. An invalid
 * QVariant means that the property is absent; a present value that fails to convert goes to
 * refuse, which throws.
 */
#include "document/files/documentpropertyreader.h"

#include "document/store/framestore.h"

#include "support/hexception.h"

#include <QCoreApplication>
#include <QVariant>

#include <limits>

// Keeps a reference to the store, which must outlive the reader; the file name serves the error
// messages.
DocumentPropertyReader::DocumentPropertyReader(const FrameStore &store, const QString &fileName)
    : m_store(store)
    , m_fileName(fileName)
{
}

bool DocumentPropertyReader::has(const QString &key) const
{
    return m_store.property(key).isValid();
}

QString DocumentPropertyReader::text(const QString &key) const
{
    // Every type the container stores has a text form.
    return m_store.property(key).toString();
}

QByteArray DocumentPropertyReader::bytes(const QString &key) const
{
    QVariant value = m_store.property(key);
    if (!value.isValid())
        return QByteArray();
    // convert changes the variant in place, hence the copy that is not const.
    if (!value.convert(QMetaType::QByteArray))
        refuse(key, QStringLiteral("byte array"));
    return value.toByteArray();
}

unsigned DocumentPropertyReader::version(const QString &key, unsigned absent) const
{
    const QVariant value = m_store.property(key);
    if (!value.isValid())
        return absent;
    bool ok = false;
    // Goes through a signed 64-bit number so that out-of-range values show: "11" gives 11, while
    // "-1" and 4294967296 are refused instead of wrapping round.
    const qlonglong number = value.toLongLong(&ok);
    // An unsigned value beyond the signed range reads back negative.
    if (!ok || number < 0 || number > qlonglong(std::numeric_limits<unsigned>::max())
        || (value.userType() == QMetaType::ULongLong && value.toULongLong() > std::numeric_limits<unsigned>::max()))
        refuse(key, QStringLiteral("version number"));
    return unsigned(number);
}

QDateTime DocumentPropertyReader::dateTime(const QString &key) const
{
    QVariant value = m_store.property(key);
    if (!value.isValid())
        return QDateTime();
    if (!value.convert(QMetaType::QDateTime))
        refuse(key, QStringLiteral("date and time"));
    return value.toDateTime();
}

// Only absence is refused here; a property that is present but empty gives empty bytes.
QByteArray DocumentPropertyReader::requiredBytes(const QString &key) const
{
    if (!has(key)) {
        throw HException(
            QCoreApplication::translate("FileNode", "The file \"%1\" has no property \"%2\".").arg(m_fileName, key),
            HException::FileFormat);
    }
    return bytes(key);
}

// Never returns, so the callers need no branch after it.
void DocumentPropertyReader::refuse(const QString &key, const QString &expected) const
{
    throw HException(QCoreApplication::translate("FileNode", "The property \"%1\" of the file \"%2\" is not a %3.")
                         .arg(key, m_fileName, expected),
                     HException::FileFormat);
}
