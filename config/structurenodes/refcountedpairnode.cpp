#include "config/structurenodes/refcountedpairnode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "support/xmlvalueserializer.h"

#include <QDomElement>

RefCountedPairNode::RefCountedPairNode(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
}

RefCountedPairNode::~RefCountedPairNode() = default;

DoubleListValueMap RefCountedPairNode::value() const
{
    hmi::param::ParamLocker locker;
    return m_current;
}

DoubleListValueMap RefCountedPairNode::committedValue() const
{
    hmi::param::ParamLocker locker;
    return m_committed;
}

bool RefCountedPairNode::isEmpty() const
{
    hmi::param::ParamLocker locker;
    return m_current.isEmpty();
}

bool RefCountedPairNode::setValue(const DoubleListValueMap &family)
{
    hmi::param::ParamLocker locker;
    if (isLockedByOtherTransaction() || m_current == family)
        return false;
    m_current = family;
    setStamp(hmi::param::ParamSys::nextStamp());
    markChanged(false);
    return true;
}

QDomElement RefCountedPairNode::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    hmi::param::ParamLocker locker;
    QDomElement element = writeXmlElement(snapshot);
    const QDomNode family = XmlValueSerializer().writeBinaryMapToXml(m_current);
    // An empty family still writes its (empty) text, so that reading the
    // element empties a family that the node held before.
    element.appendChild(snapshot.createTextNode(family.isNull() ? QString() : family.nodeValue()));
    return element;
}

void RefCountedPairNode::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    readChildrenXml(element);
    setValue(XmlValueSerializer().readBinaryMapFromXml(element.text()));
}

void RefCountedPairNode::commit()
{
    // Only a map that is not the committed one is shared anew.
    if (!m_current.isSharedWith(m_committed))
        m_committed = m_current;
    deliverChangeSignals();
}

void RefCountedPairNode::reject()
{
    if (isChanged() && !m_current.isSharedWith(m_committed)) {
        m_current = m_committed;
        setStamp(hmi::param::ParamSys::nextStamp());
    }
    clearChanged();
}
