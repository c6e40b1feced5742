#pragma once

#include "param/catalogue/view3doptionentries.h" // the structure-kind row
#include "param/catalogue/viewentryparents.h"    // the structure base
#include "param/enums/viewstructurekind.h"       // the kinds its callers compare

namespace hmi {
namespace param {
class ParamFactory;
}
} // namespace hmi

// The base of the view structures of a file's view list: the structure's
// kind, a title, the element's index in the list and the key of the scan the
// view shows. Created by type name; 2D data views and the 3D view derive
// from it.
class ViewParams : public hmi::param::NodeKindB
{
    HMI_PARAM_TYPE(ViewParams, hmi::param::NodeKindB)

public:
    // The kind that the structure reports, computed and locked against the
    // user; its value texts are the type names of the structures. Writing
    // another kind replaces the structure in its list by one of that kind.
    class StructureKind : public Parameter::EntryC027
    {
        HMI_PARAM_TYPE(StructureKind, Parameter::EntryC027)

    public:
        using EntryC027::EntryC027;
        ~StructureKind() override;

        QString valueText() const override;
        // Another kind replaces the structure, under its name and at its
        // position, by a new structure of that kind that takes over the
        // members of the same names; the leaf goes with the old structure,
        // so the caller must not use it after a true return. False for the
        // current kind, while the structure is locked by another
        // transaction (the leaf's own lock is the user's), while being
        // destroyed (a warning), and for a kind that names no structure or a
        // structure outside a list (an error line).
        bool setValue(const ThreeWayChoiceU &kind) override;

    protected:
        bool recompute() override;
    };

    ViewParams(hmi::param::Param *parent, const QString &name);
    ~ViewParams() override;

    QString elementTypeName() const override { return typeName(); }
    virtual int structureKind() const { return BaseViewStructure; }
    // While the structure replaces one of another kind, it takes over only
    // the members of the same name and class.
    void readXml(const QDomElement &element) override;

    StructureKind *kindLeaf() const { return m_kind; }
    hmi::param::Leaf *titleLeaf() const { return m_title; }
    hmi::param::Leaf *scanKeyLeaf() const { return m_scanKey; }
    // The key of the scan the view shows, under the lock.
    QString scanKey() const;
    bool setScanKey(const QString &key);

protected:
    // The end of every derived constructor: the kind is computed again, now
    // that the most derived part exists.
    void invalidateKind();

private:
    StructureKind *m_kind;
    hmi::param::Leaf *m_title;
    hmi::param::Leaf *m_scanKey;
};

// The registration of the base view structure by its type name, made at
// load.
hmi::param::ParamFactory *viewParamsRegistration();

// The type name of the view structure of a kind: HException code 5 for a
// kind that names none.
const QString &structureTypeName(int kind);
