/*
 * Keeps two values derived from a curve family in step with it: the range of its non-zero keys and
 * a flag in the parent's first child. Changes go through setValue, which stores the family in the
 * base and then refreshes both; reset and readXml use the same route, while reject restores
 * through the base and recomputes the range.
 */
#include "config/structurenodes/refcountedpairnode.h"

#include "param/catalogue/catalogueparents.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"
#include "support/xmlvalueserializer.h"

#include <QDomElement>

#include <algorithm>

RefCountedPairNode::RefCountedPairNode(hmi::param::Param *parent, const QString &name)
    : DoubleListMapNode(parent, name)
{
}

RefCountedPairNode::~RefCountedPairNode() = default;

bool RefCountedPairNode::isEmpty() const
{
    hmi::param::ParamLocker locker;
    return m_value.isEmpty();
}

bool RefCountedPairNode::setValue(const DoubleListValueMap &family)
{
    hmi::param::ParamLocker locker;
    if (isLockedByOtherTransaction() || m_value == family)
        return false;
    // Tested before storing, since updateParentFlag dereferences the parent. An equal family has
    // already returned false above, so resetting an empty node without a parent does not throw.
    if (!parentParam()) {
        throw HException(QStringLiteral("%1: the curve family %2 has no parent to tell whether it holds curves")
                             .arg(path(), objectName()),
                         HException::MissingElement);
    }
    if (!DoubleListMapNode::setValue(family))
        return false;
    // Only after the base has stored, as both updates read m_value.
    updateKeyRange();
    updateParentFlag();
    return true;
}

void RefCountedPairNode::reset()
{
    setValue(DoubleListValueMap());
}

double RefCountedPairNode::minimumKey() const
{
    hmi::param::ParamLocker locker;
    return m_minimumKey;
}

double RefCountedPairNode::maximumKey() const
{
    hmi::param::ParamLocker locker;
    return m_maximumKey;
}

void RefCountedPairNode::updateKeyRange()
{
    bool found = false;
    m_minimumKey = 0.0;
    m_maximumKey = 0.0;
    // Keys 0, 5 and 12 give the range 5 to 12. An empty family, or one with only the key 0, leaves
    // both bounds at 0.
    for (auto it = m_value.keyBegin(); it != m_value.keyEnd(); ++it) {
        const double key = *it;
        if (isNearZero(key, zeroKeyTolerance))
            continue;
        // The first accepted key replaces the initial 0, which would otherwise win as minimum over
        // positive keys and as maximum over negative ones.
        m_minimumKey = found ? std::min(m_minimumKey, key) : key;
        m_maximumKey = found ? std::max(m_maximumKey, key) : key;
        found = true;
    }
}

void RefCountedPairNode::updateParentFlag()
{
    auto *flag = dynamic_cast<FlagLeaf *>(parentParam()->childAt(0));
    if (!flag || flag == static_cast<hmi::param::Param *>(this))
        return;
    // The flag is the family's to set: locked to everyone else.
    flag->setEditState(UnlockedEdit);
    const bool holds = !m_value.isEmpty();
    // Written only on a real change, so storing one non-empty family after another leaves the flag
    // untouched.
    if (!flag->isLockedByOtherTransaction() && flag->value() != holds)
        flag->setValue(holds);
    flag->setEditState(LockedEdit);
}

QDomElement RefCountedPairNode::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    hmi::param::ParamLocker locker;
    QDomElement element = writeXmlElement(snapshot);
    const QDomNode family = XmlValueSerializer().writeBinaryMapToXml(m_value);
    // An empty family still writes its (empty) text, so that reading the
    // element empties a family that the node held before.
    element.appendChild(snapshot.createTextNode(family.isNull() ? QString() : family.nodeValue()));
    return element;
}

void RefCountedPairNode::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    readChildrenXml(element);
    // Goes through setValue so that range and flag follow the family read; a changed family
    // therefore needs a parent here too.
    setValue(XmlValueSerializer().readBinaryMapFromXml(element.text()));
}

void RefCountedPairNode::reject()
{
    DoubleListMapNode::reject();
    // The range is not part of what the base restores, so it is derived again from the family now
    // in place.
    updateKeyRange();
}
