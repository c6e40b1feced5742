#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>

class BlobNode;
class QIODevice;

// Where an imported focal-law file's bytes come from: each request makes a
// new device, not yet opened, that the caller owns.
class DeviceSource
{
public:
    virtual ~DeviceSource();

    virtual std::unique_ptr<QIODevice> makeDevice() const = 0;
    virtual std::unique_ptr<DeviceSource> clone() const = 0;
    // Whether there is anything to read.
    virtual bool isPresent() const { return true; }
    // What the messages call it: the file's path, the node's path.
    virtual QString name() const = 0;
};

// A file on disk, present while it exists.
class FileDeviceSource : public DeviceSource
{
public:
    explicit FileDeviceSource(const QString &path);

    std::unique_ptr<QIODevice> makeDevice() const override;
    std::unique_ptr<DeviceSource> clone() const override;
    bool isPresent() const override;
    QString name() const override { return m_path; }

private:
    QString m_path;
};

// The bytes a configuration keeps of a file, read from the node each time;
// a node that has gone reads as no bytes.
class StoredDeviceSource : public DeviceSource
{
public:
    explicit StoredDeviceSource(BlobNode *node);

    std::unique_ptr<QIODevice> makeDevice() const override;
    std::unique_ptr<DeviceSource> clone() const override;
    QString name() const override;

private:
    QPointer<BlobNode> m_node;
};

// Opens a new device of the source read-only in text mode; throws
// std::runtime_error with the source's name and the device's own error
// text when it cannot.
std::unique_ptr<QIODevice> openTextDeviceOrThrow(const DeviceSource &source);
