#pragma once

#include <QObject> // base class
#include <QString>

class QByteArray;

// The base of every object of the hardware layer: a parentless named object
// that registers itself in hclRegistry() under the name it is built with and
// leaves it when destroyed. One client at a time holds it (claim, release);
// its status, owner, capacity and record counts are published through
// signals and properties. Used from the user-interface thread, except that
// worker threads of derived classes emit the count signals.
class HclObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint64 producedCount READ producedCount)
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString owner READ owner WRITE setOwner NOTIFY ownerChanged)
    Q_PROPERTY(double cycleTime READ cycleTime)
    Q_PROPERTY(int availableCount READ availableCount)

public:
    // An earlier object registered under the same name is displaced from
    // the registry, not deleted.
    HclObject(const QString &name, const QString &text);
    ~HclObject() override;

    // The text given at construction; for a device the base name of its
    // definition file.
    QString textRef() const;
    // The content of the object's definition file: the user's copy in
    // hclUserDefinitionFolder() when there is one, else the built-in file.
    // Empty, after a critical log line naming the file, when it cannot be read.
    QByteArray text() const;

    // Makes the client the owner. Throws HclBusyException (code 4) while
    // another client holds the object, and HException (code 5) for an empty
    // client name, which could not be told from a free object.
    virtual void claim(const QString &client);
    void release();
    bool isClaimed() const;
    QString owner() const { return m_owner; }
    void setOwner(const QString &owner);

    // 0 stopped, 1 running, 2 stopping.
    int status() const { return m_status; }
    void setStatus(int status);

    // Records that the object's ring holds; -1 when a record has no bytes.
    int capacity() const { return m_capacity; }
    virtual void setCapacity(int capacity);

    bool isActive() const { return m_active; }
    void setActive(bool active);

    // Writes the two axis positions; a null pointer is skipped.
    virtual void axisPositions(int *first, int *second) const = 0;
    // The kind of hardware, which the parameter tree maps to an entry kind.
    virtual QString typeName() const = 0;
    virtual QString versionText() const = 0;
    // Bytes of record buffer the object may fill: 64 MiB.
    virtual unsigned bufferBytes() const;

    // The record counts and the cycle time; an object without a worker has
    // produced nothing.
    virtual quint64 producedCount() const;
    virtual int availableCount() const;
    virtual double cycleTime() const;

signals:
    void statusChanged(int status);
    void ownerChanged(const QString &owner);
    void producedCountChanged(quint64 count);
    void capacityChanged(int capacity);
    void availableCountChanged(int count);
    void activeChanged(bool active);
    void errorOccurred(const QString &message);

private:
    QString m_text;
    int m_status = 0;
    QString m_owner;
    int m_capacity = 0;
    bool m_active = true;
};
