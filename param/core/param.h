#pragma once

#include "param/core/paramfwd.h"

#include <QObject> // base class

#include "param/core/nodeset.h" // observer sets are returned by reference

class QDomElement;
class QVariant;

namespace hmi {
namespace param {

class ChildNameIndex;
class ParamRef;

// A node of the one parameter tree. Its object name is its key; the parent
// owns its children. The node is a QObject constructed without a QObject
// parent: the tree structure lives in the private record. Every read or
// write happens under the global lock (ParamLocker); operations documented
// "caller holds the lock" do not take it themselves.
class Param : public QObject
{
    Q_OBJECT
    // Read by generic tools (the tree model, the inspector) by name.
    Q_PROPERTY(QString pathText READ pathText)
    Q_PROPERTY(QString display READ displayText)
    Q_PROPERTY(QString toolTip READ descriptionText)
    Q_PROPERTY(QString second READ translatedSecondText)
    Q_PROPERTY(QString third READ translatedThirdText WRITE setThirdProperty)
    Q_PROPERTY(QString name READ objectName)
    Q_PROPERTY(bool enabled READ isEnabledNode)
    Q_PROPERTY(bool editable READ isEditable)
    Q_PROPERTY(bool active READ isActive)
    Q_PROPERTY(bool lockedByOther READ isLockedByOtherTransaction)
    Q_PROPERTY(bool valid READ isValidNode)
    Q_PROPERTY(QStringList watchedPaths READ watchedPaths)
    Q_PROPERTY(QStringList observerPaths READ observerPaths)

public:
    Param(Param *parent, const QString &name);
    ~Param() override;

    // Node kinds the core interprets.
    enum Kind {
        PlainKind = 0,
        ConfigRootKind = 1,
        ListKind = 3,
        ValueKind = 4,
        RejectLastKind = 6
    };

    // Edit states (setEditState) and validation states (setSecondEditState).
    enum EditState {
        InheritEdit = 0,
        LockedEdit = 1,
        UnlockedEdit = 2
    };
    enum ValidationState {
        InheritValidation = 0,
        Validate = 1,
        DoNotValidate = 2
    };

    // The bits of the tag word (tag), which the parameter editors set.
    enum TagBit : quint32 {
        // The node cannot be edited while the file's set-up is locked.
        LockableTag = 1,
        // The node is hidden while the file shows its short menu.
        HideableTag = 2,
        // The node is an entry of a menu group.
        MenuGroupEntryTag = 4,
    };

    virtual QString pathText() const;
    virtual void readXml(const QDomElement &element);
    virtual QDomElement writeXml(XmlSnapshot &snapshot);
    // Writes the reason of a failure into the message when one is given.
    virtual bool isValid(QString *message = nullptr);
    virtual bool isEnabled(const Param *askingChild = nullptr) const;
    virtual bool isActive() const;
    virtual bool isEditable() const;
    virtual int kind() const;
    // Whether the node's own stamp counts in a filtered modificationStamp.
    virtual bool stampFilter() const;
    virtual void watchedParamChanged(Param *source);
    // 0 invalid, 1 check further, 2 valid.
    virtual int preValidate(QString *message);
    virtual bool validateDetails(QString *message);
    virtual void childAdded(Param *child);
    virtual void childRemoved(Param *child);
    virtual void reject();
    virtual void commit();
    virtual void suspend();
    virtual void resume();
    virtual void beginDestruction();
    virtual QString elementTypeName() const;
    // The coordinate-frame context of the node; the parent's by default.
    virtual FrameChain frameChain() const;
    virtual unsigned version() const;
    // The value category that a type signature names (0 to 5); 0 here.
    virtual int typeCategory() const;
    // Flags for generic editors; bit 64: the node brings an editor of its
    // own. None here.
    virtual int extraFlags() const;
    // The metatype of the value the node holds; 0: it holds no typed value.
    virtual int metaTypeId() const;
    virtual QVariant variantValue() const;
    // Sets the value from a variant; the base has no value and ignores it.
    virtual bool setValueFromVariant(const QVariant &value);
    virtual QString displayName() const;
    // How the node shows itself to the user; its path text here.
    virtual QString displayText() const;
    // The node's description (tool tips); its path text here.
    virtual QString descriptionText() const;
    virtual QString translatedSecondText() const;
    virtual QString translatedThirdText() const;
    // Logs a warning for every path part that looks like a left-over marker.
    virtual void checkPathParts(const QList<QStringList> &paths) const;

    // Structure (caller holds the lock).
    void setParentParam(Param *parent);
    void detachFromParent();
    void moveChildToEnd(Param *child);
    // Room for this many children in all, for a node that builds many.
    void reserveChildren(int count);
    void uncacheChild(const QString &name);
    void forgetChildName(Param *child);
    ParamPrivate *privateData() const { return d; }
    Param *parentParam() const;
    Param *parentNode() const { return parentParam(); }
    Param *requireParent() const;
    Param *topAncestor() const;
    int depth(int start = 0) const;
    bool isInSubtreeOf(const Param *other) const;
    const QList<Param *> &children() const;
    int childCount() const;

    // Lookup.
    Param *child(const QString &name);
    bool hasChild(const QString &name);
    // What child finds, or null where child throws: one lookup for both.
    Param *childIfAny(const QString &name);
    Param *childAt(int index) const;
    Param *findChild(const QString &name, int depth = 0) const;
    Param *findInAncestors(const QString &name, int depth = 0) const;
    Param *findByParts(QStringList &parts);
    // The parts of the path text (split on "/", empty parts skipped)
    // resolved from this node as findByParts does, without splitting it.
    Param *findByPath(QStringView path);
    QString path() const;
    static QString relativePath(const Param *target, const Param *base);

    // Texts, flags and states.
    void setRegistryKey(const QString &key);
    QString registryKey() const;
    void setKeyBytes(const QString &text);
    QString untranslatedName() const;
    quint32 tag() const;
    void setTag(quint32 flags);
    void setActive(bool active);
    bool isActiveFlag() const;
    bool isChanged() const;
    bool isBeingDestroyed() const;
    bool isSuspended() const;
    bool validate(QString *message);
    static const QString &typePath();
    static const QString &defaultElementName();
    static bool isValidPathText(const QString &text);
    // Whether the text matches the node-name pattern of a path part.
    static bool isValidNodeName(const QString &name);
    // The leaf's value text followed by its unit symbol, translated.
    static QString valueTextWithUnit(const Leaf &leaf);

    // Stamps, edit and validation states.
    void setStamp(quint64 stamp);
    quint64 modificationStamp(bool recursive = false, bool filtered = false) const;
    void setEditState(int state);
    int editState() const;
    void claimForCurrentTransaction();
    bool isLockedByOtherTransaction() const;
    void setSecondEditState(int state);
    int secondEditState() const;
    bool secondEditStateAllows() const;
    bool hasPendingNotification() const;

    // Observation.
    void watch(Param *other);
    void watchIfNotWatched(Param *other);
    void unwatch(Param *other);
    void unwatchAll();
    void removeAllObservers();
    const NodeSet &watchedParams() const;
    const NodeSet *observers() const;
    QStringList watchedPaths() const;
    QStringList observerPaths() const;
    void markChanged(bool quiet = false);
    void notifyChanged() { markChanged(false); }
    void deliverChangeSignals();
    void emitChangedOncePerTransaction();
    void emitUpwardsOncePerTransaction();
    void clearChanged();
    bool connectAffected(QObject *receiver, const char *slot);
    bool connectSecondSignal(QObject *receiver, const char *slot);

    // Path watches (pathwatchregistry.h): the watcher observes the target of
    // the reference and the nodes the paths find below it, wherever the
    // reference points. A path text is split on "/", empty parts dropped.
    static void registerPathWatches(ParamRef *ref, Param *watcher, const QList<QStringList> &paths);
    static void watchPaths(ParamRef *ref, Param *watcher, const QStringList &paths);

    // XML form.
    QDomElement writeXmlElement(XmlSnapshot &snapshot);
    QDomElement writeValueXml(XmlSnapshot &snapshot);
    void readValueXml(const QDomElement &element);
    void readChildrenXml(const QDomElement &element);
    void readWatchLinksXml(const QDomElement &element);

    // Whether the pointer names a node that is alive in this process.
    static bool isLiveNode(const void *node);

protected:
    // Notes a receiver of the change signals, so that nodes nobody listens
    // to skip the emission, and one of the edit-state signal, which the
    // children constructed later then follow (editstaterelay.h).
    void connectNotify(const QMetaMethod &signal) override;

    // The editable rule of a class whose first own member is a flag: never
    // while the flag is clear, otherwise the base's rule.
    bool isEditableWhenFlagged(bool flagSet) const { return flagSet && Param::isEditable(); }

    // For a node of many children that are seldom looked at: they are made
    // by makeDeferredChildren(), once, at the first look at the node's
    // children (the list, a count, a lookup, a path through the node). The
    // tree's own passes (validation, stamps, suspension, XML, destruction)
    // skip children not made yet, which must hold no state of their own.
    void deferChildren();
    virtual void makeDeferredChildren();

signals:
    void editStateChanged();
    void nodeChanged();
    void affected();

private slots:
    void slotChildRenamed();
    // The edit-state signal reaches the children constructed before any
    // other receiver connected to it (editstaterelay.h).
    void relayEditState();

private:
    bool isEnabledNode() const { return isEnabled(); }
    bool isValidNode() { return isValid(); }
    // Writing the text property sets the node's value from the text.
    void setThirdProperty(const QString &text);

private:
    void makeChildrenIfDeferred() const;
    // The cached lookup of child without the exception; null when missing.
    Param *cachedChild(QStringView name);
    // One part of the path language from this node; null when it leads
    // nowhere. Sets stop for the part that ends the resolution.
    Param *stepByPart(QStringView part, bool &stop);
    // The first child of the name.
    Param *findDirectChild(const QString &name) const;
    // The name index, built when missing.
    const ChildNameIndex &nameIndex() const;
    void indexChild(Param *child) const;
    void destroyPrivate();
    void suspendNode();
    void resumeNode();

    ParamPrivate *d;
    Q_DISABLE_COPY(Param)
};

void setXmlVersionAttribute(QDomElement &element, unsigned version);
unsigned readXmlVersion(const QDomElement &element);

} // namespace param
} // namespace hmi
