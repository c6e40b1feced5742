#pragma once

#include "param/values/typedleaf.h" // base class

#include <QPointer> // the container and the cached target are guarded

namespace hmi {
namespace param {

// A text leaf whose value names one child of another node, its container.
// target() resolves the name and caches the child while the container keeps
// its stamp. A name asked for with setTargetName that the container lacks is
// remembered and taken as soon as a change of the list brings such a child.
// Subclasses narrow what may be designated by overriding acceptsTarget.
class ParamRef : public TypedLeaf<QString, ParamRef>
{
    Q_OBJECT

public:
    // The form the factory creates: no container, nothing designated.
    ParamRef(Param *parent, const QString &name);
    // Designates the container's first child from the start unless an empty
    // value is allowed.
    ParamRef(Param *parent, const QString &name, Param *container, bool allowEmpty, bool allowUnresolved);
    ~ParamRef() override;

    // The values of the class itself; the instance lists the container's children.
    static const NamedValueList &allowedValues() { return emptyNamedValueList(); }

    // Throws ParamException without usable container, for a name that names
    // no child and for a child being removed. The caller holds the lock.
    Param *target() const;
    // The child named by the committed value, looked up afresh.
    Param *committedTarget() const;
    // Requests the child of that name; true when the value or the request changed.
    bool setTargetName(const QString &name);
    // Designates the node by its name: false for null, otherwise
    // setTargetName's answer. Typed references refuse other classes.
    virtual bool setTarget(Param *node);
    QString targetName() const { return m_targetName; }
    void setContainer(Param *container);
    Param *container() const { return m_container.data(); }
    bool allowsEmpty() const { return m_allowEmpty; }
    bool allowsUnresolved() const { return m_allowUnresolved; }

    // A write of the value through the generic setter is a request by name.
    bool setValue(const QString &value) override;

    QString pathText() const override;
    bool isActive() const override;
    void watchedParamChanged(Param *source) override;
    int preValidate(QString *message) override;
    void reject() override;
    // One pair per child (its pathText, its name); filtered, only the
    // children acceptsTarget takes.
    NamedValueList allowedValues(bool filter) const override;
    // The first child that acceptsTarget takes, else the first child; null
    // without container or children.
    QString defaultText() const;
    QString defaultValue() const override { return defaultText(); }
    bool accept(const QString &candidate) const override;
    virtual bool acceptsTarget(Param *node) const;

private:
    bool storeValue(const QString &value);

    QPointer<Param> m_container;
    QString m_targetName;
    bool m_allowEmpty = false;
    bool m_allowUnresolved = false;
    mutable QPointer<Param> m_cachedTarget;
    mutable quint64 m_cacheStamp = 0;
};

// The factory registration of ParamRef, made before main.
ParamFactory *paramRefRegistration();

} // namespace param
} // namespace hmi
