/*
 * Keeps a block of bytes beside its last committed copy and moves it between variants, base 64
 * text and the transaction. The variant and text setters end in setData, which stamps and marks a
 * real change; commit then adopts the bytes as the saved copy, and reject brings the saved copy
 * back.
 */
#include "param/values/blobnode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/values/typedleaf.h"
#include "param/values/valueholdernode.h"

#include "support/logging.h"
#include "support/stacktrace.h"

BlobNode::BlobNode(hmi::param::Param *parent, const QString &name)
    : Leaf(parent, name)
{
}

BlobNode::~BlobNode() = default;

QByteArray BlobNode::data() const
{
    hmi::param::ParamLocker locker;
    return m_data;
}

bool BlobNode::setData(const QByteArray &data)
{
    hmi::param::ParamLocker locker;
    if (isBeingDestroyed()) {
        logWarning(QStringLiteral("The byte array %1 is written while it is being destroyed:\n%2")
                       .arg(path(), stackTrace(10).join(QStringLiteral("\n"))));
    }
    // False therefore means either refused or already equal, and the setters built on this one
    // pass on the same answer.
    if (isLockedByOtherTransaction() || data == m_data)
        return false;
    m_data = data;
    setStamp(hmi::param::ParamSys::nextStamp());
    markChanged(false);
    return true;
}

void BlobNode::takeReadBytes(const QByteArray &data)
{
    hmi::param::ParamLocker locker;
    if (data == m_data)
        return;
    m_data = data;
    // The saved copy is left alone here, which is what lets reject undo a load.
    markChanged(false);
}

unsigned BlobNode::version() const
{
    return hmi::param::kValueHolderVersion;
}

QVariant BlobNode::variantValue() const
{
    return QVariant(data());
}

bool BlobNode::setValueFromVariant(const QVariant &value)
{
    return setVariant(value);
}

bool BlobNode::setVariant(const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray)
        return false;
    return setData(value.toByteArray());
}

bool BlobNode::setValueText(const QString &text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        // The log gets at most the first 40 characters, as the block can be long.
        hmi::param::typedleaf::logUnreadableText(*this, text.left(40));
        return false;
    }
    return setData(*decoded);
}

QString BlobNode::plainValueText() const
{
    return QString::fromLatin1(data().toBase64());
}

QString BlobNode::valueText() const
{
    return tr("%n bytes", nullptr, data().size());
}

int BlobNode::metaTypeId() const
{
    return QMetaType::QByteArray;
}

void BlobNode::commit()
{
    m_savedData = m_data;
    deliverChangeSignals();
}

void BlobNode::reject()
{
    // A node written from A to B and back to A is marked changed but already equals the saved
    // copy, so it keeps its stamp and only loses the mark.
    if (isChanged() && m_savedData != m_data) {
        m_data = m_savedData;
        setStamp(hmi::param::ParamSys::nextStamp());
    }
    clearChanged();
}
