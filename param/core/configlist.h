#pragma once

#include "param/core/paramref.h"       // element class
#include "param/core/typedparamlist.h" // base class

namespace hmi {
namespace param {

class Trigger;

// A list of references derived from source nodes elsewhere in the tree: one
// element per source, named after it, designating a child of the source's
// container; the user's choice is the element's value. A subclass names the
// sources, makes rebuildTrigger() watch the paths they depend on and calls
// rebuildElements() once. Each rebuild keeps the earlier choices by name.
class ConfigList : public TypedParamList<ParamRef>
{
    HMI_PARAM_TYPE(ConfigList, TypedParamList<ParamRef>)

public:
    ConfigList(Param *parent, const QString &name);
    ~ConfigList() override;

    // Reads the choices of the elements that the document names and resets
    // the others to their defaults; never adds or removes an element.
    void readXml(const QDomElement &element) override;
    void watchedParamChanged(Param *source) override;
    void suspend() override;
    void resume() override;
    void beginDestruction() override;
    ParamFactory *elementFactory() const override;

    // The sources, in the order the elements are to have.
    virtual QList<Param *> sourceNodes() const = 0;
    // The node whose children the element of the source designates: for a
    // device feature its options.
    virtual Param *sourceContainer(Param *source) const;

    void rebuildElements();

    // Not children of the list: they take no part in lookups and XML.
    Trigger *rebuildTrigger() const { return m_ptrRebuildTrigger; }
    Trigger *elementRelay() const { return m_ptrElementRelay; }

private:
    Trigger *m_ptrRebuildTrigger;
    Trigger *m_ptrElementRelay;
};

} // namespace param
} // namespace hmi
