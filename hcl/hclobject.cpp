/*
 * Enters each object in the shared registry on construction and takes it out on destruction, so no
 * entry outlives its object. The owner name doubles as the claim flag: empty means free. The
 * setters store a value before they signal it, and only when it differs, so slots read the new
 * value and objects that set each other come to rest.
 */
#include "hcl/hclobject.h"

#include "hcl/hclbusyexception.h"
#include "hcl/hclpaths.h"
#include "hcl/hclregistry_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QtDebug>

HclObject::HclObject(const QString &name, const QString &text)
    : m_text(text)
{
    setObjectName(name);
    hclWritableRegistry().insert(name, this);
}

HclObject::~HclObject()
{
    // By value rather than by name: the name may have changed since, and a
    // later object of the same name may have displaced this one.
    try {
        QHash<QString, HclObject *> &registry = hclWritableRegistry();
        // erase() already returns the next position, so the iterator advances by hand only when
        // the entry stays.
        for (auto it = registry.begin(); it != registry.end();) {
            if (it.value() == this)
                it = registry.erase(it);
            else
                ++it;
        }
    } catch (...) {
    }
}

QString HclObject::textRef() const
{
    return m_text;
}

QByteArray HclObject::text() const
{
    // The path is worked out at each call, so a user's copy added later is found by the next read.
    QFile file(hclDefinitionPath(m_text));
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical() << "Cannot read the hardware definition" << m_text << file.fileName() << file.errorString();
        return QByteArray();
    }
    return file.readAll();
}

void HclObject::claim(const QString &client)
{
    if (client.isEmpty())
        throw HException(
            QCoreApplication::translate("HclObject", "%1 cannot be claimed without a client name.").arg(objectName()),
            HException::Internal);
    // Names are not compared: a client that already holds the object is refused as well until it
    // is released.
    if (isClaimed())
        throw HclBusyException(objectName(), m_owner);
    setOwner(client);
}

void HclObject::release()
{
    // Does not ask who calls; releasing a free object emits nothing.
    setOwner(QString());
}

bool HclObject::isClaimed() const
{
    return !m_owner.isEmpty();
}

void HclObject::setOwner(const QString &owner)
{
    if (owner == m_owner)
        return;
    m_owner = owner;
    emit ownerChanged(m_owner);
}

void HclObject::setStatus(int status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(m_status);
}

void HclObject::setCapacity(int capacity)
{
    if (capacity == m_capacity)
        return;
    m_capacity = capacity;
    emit capacityChanged(m_capacity);
}

void HclObject::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged(m_active);
}

unsigned HclObject::bufferBytes() const
{
    return 64u * 1024u * 1024u;
}

quint64 HclObject::producedCount() const
{
    return 0;
}

int HclObject::availableCount() const
{
    return 0;
}

double HclObject::cycleTime() const
{
    return 0.0;
}
