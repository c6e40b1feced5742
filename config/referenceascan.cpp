/*
 * Keeps a reference's samples and label under the parameter lock and converts the samples to and
 * from their stored forms. setValue saves the last committed samples before the first change;
 * commit then makes the new samples the saved ones, and reject puts the saved ones back. Writing
 * packs the samples into little-endian bytes, compresses them and encodes them in base 64. Reading
 * runs the same steps backwards, or parses decimal text for version 1.
 */
#include "config/referenceascan.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "support/compressedbytes.h"
#include "support/logging.h"
#include "support/stacktrace.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QtEndian>

#include <limits>

namespace referenceascan {

const QString &labelAttribute()
{
    static const QString name = QStringLiteral("label");
    return name;
}

// The attribute that version 1 kept the samples in.
const QString &samplesAttribute()
{
    static const QString name = QStringLiteral("samples");
    return name;
}

// What qUncompress gives for the bytes, inflated only as far as the stream
// really reaches: empty for data that does not inflate to exactly its length.
QByteArray inflated(const QByteArray &compressed)
{
    return inflateCompressedBytes(compressed, std::numeric_limits<int>::max()).value_or(QByteArray());
}

ReferenceAScan::Samples samplesFromBytes(const QByteArray &bytes)
{
    // Two bytes make a sample, low byte first: 34 12 reads as 0x1234. The division drops an odd
    // last byte, so five bytes give two samples and the loop stays within the data.
    ReferenceAScan::Samples samples(bytes.size() / 2);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(bytes.constData() + 2 * i);
    return samples;
}

QByteArray bytesFromSamples(const ReferenceAScan::Samples &samples)
{
    QByteArray bytes(samples.size() * 2, Qt::Uninitialized);
    for (int i = 0; i < samples.size(); ++i)
        qToLittleEndian<qint16>(samples.at(i), bytes.data() + 2 * i);
    return bytes;
}

// Version 1: decimal numbers separated by commas; one that is no 16-bit
// number reads as 0.
ReferenceAScan::Samples samplesFromText(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(',');
    ReferenceAScan::Samples samples;
    samples.reserve(parts.size());
    for (const QByteArray &part : parts) {
        // Empty parts are skipped, not read as 0: "1,,-5" gives the two samples 1 and -5, and
        // empty text gives none.
        if (!part.isEmpty())
            samples.append(part.toShort());
    }
    return samples;
}

} // namespace referenceascan

ReferenceAScan::ReferenceAScan(hmi::param::Param *parent, const QString &name)
    : Leaf(parent, name)
{
}

ReferenceAScan::~ReferenceAScan() = default;

ReferenceAScan::Samples ReferenceAScan::samples() const
{
    // The copy is taken under the lock, so the caller can go on using it after the lock is
    // released.
    hmi::param::ParamLocker locker;
    return m_samples;
}

bool ReferenceAScan::setValue(const Samples &samples)
{
    hmi::param::ParamLocker locker;
    if (isBeingDestroyed()) {
        logWarning(QStringLiteral("The reference A-scan %1 takes samples while it is being destroyed:\n%2")
                       .arg(path(), stackTrace(10).join(QStringLiteral("\n"))));
    }
    // The first change of a transaction keeps what a reject restores.
    if (!isChanged())
        m_committedSamples = m_samples;
    m_samples = samples;
    setStamp(hmi::param::ParamSys::nextStamp());
    // Marked only after the old samples are kept: the isChanged() test above has to see the state
    // before this write, or the committed samples would not be saved.
    markChanged(false);
    return true;
}

QString ReferenceAScan::label() const
{
    hmi::param::ParamLocker locker;
    return m_label;
}

void ReferenceAScan::setLabel(const QString &label)
{
    hmi::param::ParamLocker locker;
    m_label = label;
    setKeyBytes(label);
}

QVariant ReferenceAScan::variantValue() const
{
    return QVariant::fromValue(samples());
}

bool ReferenceAScan::setValueFromVariant(const QVariant &value)
{
    return setVariant(value);
}

bool ReferenceAScan::setVariant(const QVariant &value)
{
    // The type must match exactly; a variant holding a number or a text is refused and nothing is
    // converted.
    if (value.userType() != qMetaTypeId<Samples>())
        return false;
    return setValue(value.value<Samples>());
}

QString ReferenceAScan::valueText() const
{
    return QCoreApplication::translate("ReferenceAScan", "%n samples", nullptr, samples().size());
}

int ReferenceAScan::metaTypeId() const
{
    return qMetaTypeId<Samples>();
}

QDomElement ReferenceAScan::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    hmi::param::ParamLocker locker;
    QDomElement element = writeXmlElement(snapshot);
    if (m_samples.isEmpty())
        return element;
    const QByteArray compressed = qCompress(referenceascan::bytesFromSamples(m_samples), 1);
    element.appendChild(snapshot.createTextNode(QString::fromLatin1(compressed.toBase64())));
    element.setAttribute(referenceascan::labelAttribute(), m_label);
    return element;
}

void ReferenceAScan::readXml(const QDomElement &element)
{
    using namespace referenceascan;
    hmi::param::ParamLocker locker;
    readChildrenXml(element);
    if (!element.isElement())
        return;
    const QString stored = element.attribute(samplesAttribute());
    switch (hmi::param::readXmlVersion(element)) {
    case 1:
        m_samples = samplesFromText(inflated(QByteArray::fromBase64(stored.toLatin1())));
        break;
    case 2:
        // An element without text has a null first child, whose node value is empty, so it reads
        // as no samples.
        m_samples = samplesFromBytes(inflated(QByteArray::fromBase64(element.firstChild().nodeValue().toLatin1())));
        break;
    // Another version leaves the samples as they are; the label is still read and the node still
    // marked as changed.
    default:
        break;
    }
    setLabel(element.attribute(labelAttribute()));
    setStamp(hmi::param::ParamSys::nextStamp());
    markChanged(false);
}

void ReferenceAScan::commit()
{
    m_committedSamples = m_samples;
    deliverChangeSignals();
}

void ReferenceAScan::reject()
{
    // Only a changed node gets a new stamp; an untouched one keeps both its samples and its stamp.
    if (isChanged()) {
        m_samples = m_committedSamples;
        setStamp(hmi::param::ParamSys::nextStamp());
    }
    clearChanged();
}
