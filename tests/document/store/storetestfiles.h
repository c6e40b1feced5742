#pragma once

#include "document/store/framestore.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

// Byte-level helpers for the container tests: big-endian fields, whole files
// and the failure that an operation throws.
namespace storetest {

void appendInt32(QByteArray &bytes, quint32 value);
void appendInt64(QByteArray &bytes, qint64 value);
// A text as the container encodes it: byte length, then UTF-16 big-endian.
void appendText(QByteArray &bytes, const QString &text);

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);
qint64 int64At(const QByteArray &bytes, int offset);
void setInt64At(QByteArray &bytes, int offset, qint64 value);

// The record of a test frame: length bytes derived from the key.
QByteArray frameBytes(qint64 key, int length);

// A property table in the given order, encoded by the stream at the
// container's version.
QByteArray propertyTable(const QList<QPair<QString, QVariant>> &entries);

// The failure that code throws: its message, or an empty text when it throws
// none; code receives the exception's code.
QString thrownMessage(const std::function<void()> &code, int *exceptionCode = nullptr);

// A file of three frames of 100 bytes under keys 7, 3 and 9 and the property
// "doc", written with mode 1 and flushed: the small container of most tests.
void writeSmallContainer(const QString &path, const QString &doc = QStringLiteral("text"));
const qint64 kSmallRecordSize = 100;
const qint64 kSmallIndexOffset = 32 + 3 * kSmallRecordSize;

} // namespace storetest
