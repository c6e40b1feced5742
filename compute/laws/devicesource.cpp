/*
 * Hands out unopened devices over a file on disk or over bytes held by a configuration node, and
 * opens them as text on request. A clone refers to the same path or node rather than to a copy of
 * the content, so it reads what is there when its device is used or made.
 */
#include "compute/laws/devicesource.h"

#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

DeviceSource::~DeviceSource() = default;

FileDeviceSource::FileDeviceSource(const QString &path)
    : m_path(path)
{
}

std::unique_ptr<QIODevice> FileDeviceSource::makeDevice() const
{
    return std::make_unique<QFile>(m_path);
}

std::unique_ptr<DeviceSource> FileDeviceSource::clone() const
{
    return std::make_unique<FileDeviceSource>(m_path);
}

bool FileDeviceSource::isPresent() const
{
    return QFileInfo::exists(m_path);
}

StoredDeviceSource::StoredDeviceSource(BlobNode *node)
    : m_node(node)
{
}

std::unique_ptr<QIODevice> StoredDeviceSource::makeDevice() const
{
    QByteArray bytes;
    // The QPointer turns null when the node is destroyed, which leaves the bytes empty.
    if (m_node) {
        // The lock covers only the fetch; the buffer then works on its own QByteArray, without the
        // lock.
        hmi::param::ParamLocker locker;
        bytes = m_node->data();
    }
    auto buffer = std::make_unique<QBuffer>();
    // Must come before the device is opened, since QBuffer ignores setData() while open.
    buffer->setData(bytes);
    return buffer;
}

std::unique_ptr<DeviceSource> StoredDeviceSource::clone() const
{
    return std::make_unique<StoredDeviceSource>(m_node.data());
}

QString StoredDeviceSource::name() const
{
    hmi::param::ParamLocker locker;
    return m_node ? m_node->pathText() : QString();
}

std::unique_ptr<QIODevice> openTextDeviceOrThrow(const DeviceSource &source)
{
    std::unique_ptr<QIODevice> device = source.makeDevice();
    // Text mode turns "\r\n" into "\n" on reading.
    if (!device->open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(source.name(), device->errorString()).toStdString());
    return device;
}
