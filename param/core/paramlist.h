#pragma once

#include "param/core/param.h"
#include "param/core/typepath.h"

#include <QList>

namespace hmi {
namespace param {

class ParamFactory;

// A node whose children are its elements, created at run time by type name
// through a factory. Membership takes part in transactions: an element that
// existed at the last commit and is removed stays alive, detached and
// suspended, until the commit deletes it or a reject puts it back; elements
// created in the transaction are deleted by a reject.
class ParamList : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(ParamList, Param)

public:
    static constexpr quint32 NoLimit = 0xffffffffu;

    ParamList(Param *parent, const QString &name, quint32 minimumCount, quint32 maximumCount);
    ~ParamList() override;

    int kind() const override;
    void commit() override;
    void reject() override;
    void childRemoved(Param *child) override;
    QDomElement writeXml(XmlSnapshot &snapshot) override;
    // Both readers refuse a document of more elements than the reading
    // limit (HException, code 4) before they build or change an element.
    void readXml(const QDomElement &element) override;

    // The caption: the object name and the kind of elements the list holds.
    QString displayText() const override;
    virtual QString defaultElementName() const;
    virtual ParamFactory *elementFactory() const;
    virtual QString defaultElementTypeName() const;
    // The most elements a stored list may hold to be read: the maximum
    // count, unless the list bounds what it reads otherwise.
    virtual quint32 readingLimit();
    // The reason of a failure replaces the text unless the pointer or the text is null.
    virtual bool checkCount(bool deep, QString *message);
    // Re-uses, re-types or re-creates the element that stands for a child element and reads it.
    virtual Param *readElementXml(const QDomElement &element, Param *existing);
    virtual void adoptElement(Param *node);

    Param *append(const QString &typeName);
    Param *createNamedElement(const QString &baseName, const QString &typeName);
    Param *createElement(const QString &name, const QString &typeName);
    // Removes the element, or the last one for null.
    void remove(Param *element);
    // remove, for callers that hold the element first.
    static void removeElementOf(Param *element, ParamList *list) { list->remove(element); }
    void clear();
    Param *replace(Param *element, const QString &typeName);
    bool resize(quint32 count, const QString &typeName);
    void sortByName();
    void takeSnapshot();
    void commitStructure();
    void readElementsXml(const QDomElement &element);
    QList<Param *> removedCommittedElements() const;

    quint32 minimumCount() const { return m_minimumCount; }
    quint32 maximumCount() const { return m_maximumCount; }
    int count() const { return childCount(); }

protected:
    // For subclasses that fix their counts after construction.
    void setMinimumCount(quint32 count) { m_minimumCount = count; }
    void setMaximumCount(quint32 count) { m_maximumCount = count; }
    // Fills the list up to its minimum count with default elements.
    void fillToMinimum();

private:
    // Throws HException (code 4) naming the list when the document holds
    // more elements than the reading limit: refused before one is built.
    void refuseBeyondLimit(const QDomElement &element);
    // A read that stopped on a foreign exception: thrown on in a strict
    // reading (StrictListReading), logged otherwise.
    void stopReading(const QString &reason) const;
    // The loop of readXml; true when the elements or their order changed.
    bool readElementsInOrder(const QDomElement &element);

    quint64 m_snapshotTransaction = 0;
    QList<Param *> m_committedMembers;
    QList<Param *> m_structureSnapshot;
    quint32 m_maximumCount;
    quint32 m_minimumCount;
    bool m_quietStructure = false;
    bool m_rejecting = false;
};

// Resizes the list that the holder's list member points at, with default elements.
template <typename Holder>
bool resizeWithEmptyNames(const Holder &holder, int count)
{
    return holder.list->resize(static_cast<quint32>(count), QString());
}

// A class name as a node name: "::" and the punctuation of template
// arguments become "_".
QString classNameAsNodeName(const QString &typeName);

// A node name that no child of the node has: the base name, with every
// character that no node name holds as "_" (and "_" before a leading one that
// cannot start a name), and a process-wide counter of at least three digits.
QString uniqueChildName(Param *node, const QString &baseName);

// The factory of list elements that start-up code registers its creators in.
ParamFactory *defaultElementFactory();

} // namespace param
} // namespace hmi
