#pragma once

#include "config/views/valuetransform.h" // held by value by the data-source member

#include "param/catalogue/viewlayerentries.h" // the member rows

namespace hmi {
namespace param {
class ParamFactory;
}
} // namespace hmi

// A small structure beside the views: where a view's data come from, with
// the value transform that goes with that choice, and whether the view
// follows its master. Created by type name.
class ViewAuxParams : public hmi::param::Param
{
    HMI_PARAM_TYPE(ViewAuxParams, hmi::param::Param)

public:
    // The data-source choice; it keeps the transform of the chosen source.
    class DataSource : public Parameter::EntryA037
    {
        HMI_PARAM_TYPE(DataSource, Parameter::EntryA037)

    public:
        using EntryA037::EntryA037;
        ~DataSource() override;

        const ValueTransform &transform() const { return m_transform; }
        // Takes the other transform's mapping (shared), kind, offset and flag.
        void assignTransform(const ValueTransform &other) { m_transform = other; }
        // Back to no transform.
        void clearTransform() { m_transform.clear(); }
        // The value through the transform; 0 while there is none.
        double apply(double value) const { return m_transform.forward(value); }

    private:
        ValueTransform m_transform;
    };

    ViewAuxParams(hmi::param::Param *parent, const QString &name);
    ~ViewAuxParams() override;

    QString elementTypeName() const override { return typeName(); }

    DataSource *dataSource() const { return m_dataSource; }
    hmi::param::Leaf *followsMaster() const { return m_followsMaster; }

private:
    DataSource *m_dataSource;
    hmi::param::Leaf *m_followsMaster;
};

// The registration of the structure by its type name, made at load.
hmi::param::ParamFactory *viewAuxParamsRegistration();
