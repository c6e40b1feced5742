/*
 * Serves the laws of a single ESBT text, stored or on disk, as a focal-law source. The device
 * source supplies the text and the file's name; read() and lawAt() both go through
 * readEsbtLawFile, which parses the text anew at each call, so nothing is cached between them.
 */
#include "compute/laws/esbtlawsource.h"

#include "compute/laws/devicesource.h"
#include "compute/laws/esbtfocallawset.h"
#include "compute/laws/esbtsequencelaw.h"
#include "compute/laws/readalltext.h"

#include "config/scan/esbtlawset.h"

#include <QCoreApplication>

EsbtLawSource::EsbtLawSource(BlobNode *content)
    : m_device(std::make_unique<StoredDeviceSource>(content))
{
}

EsbtLawSource::EsbtLawSource(const QString &path)
    : m_device(std::make_unique<FileDeviceSource>(path))
{
}

// The device is cloned, so each copy owns its own and clone() can rely on this constructor.
EsbtLawSource::EsbtLawSource(const EsbtLawSource &other)
    : FocalLawSource()
    , m_device(other.m_device->clone())
{
}

// Defined here because the header only declares DeviceSource, whose full type the unique_ptr needs
// to delete it.
EsbtLawSource::~EsbtLawSource() = default;

std::unique_ptr<FocalLawSource> EsbtLawSource::clone() const
{
    return std::make_unique<EsbtLawSource>(*this);
}

std::unique_ptr<FocalLawSet> EsbtLawSource::read(int) const
{
    return std::make_unique<EsbtFocalLawSet>(readEsbtLawFile(*this));
}

std::unique_ptr<SequenceLaw> EsbtLawSource::lawAt(int sequence) const
{
    // Checked before the file is read.
    if (sequence != 0)
        throw EsbtFormatError(QCoreApplication::translate("EsbtLawSource", "%1 holds one sequence, not sequence %2.")
                                  .arg(m_device->name())
                                  .arg(sequence)
                                  .toStdString());
    EsbtFocalLawSet laws(readEsbtLawFile(*this));
    // read() returns an empty set for such a file.
    if (laws.lawCount() == 0)
        throw EsbtFormatError(
            QCoreApplication::translate("EsbtLawSource", "%1 holds no law.").arg(m_device->name()).toStdString());
    return std::make_unique<EsbtSequenceLaw>(std::move(laws));
}

EsbtLawSet readEsbtLawFile(const EsbtLawSource &source)
{
    const DeviceSource &device = source.deviceSource();
    // Only format errors gain the file's name; others pass through unchanged.
    try {
        return EsbtLawSet::read(readAllText(device).toLatin1());
    } catch (const EsbtFormatError &error) {
        throw EsbtFormatError(
            QStringLiteral("%1: %2").arg(device.name(), QString::fromStdString(error.what())).toStdString());
    }
}
