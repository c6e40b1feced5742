#pragma once

#include "config/scan/kindtaggednode.h"
#include "config/scan/scanelementregistration.h" // before the typed list needs it

#include "param/core/typedparamlist.h" // base class
#include "param/core/typepath.h"

// The scans of an open file: elements of the registered scan types, created
// by type name, all over the scan element base, which is what callers reach
// them as. The instrument's properties bound how many scans of which kinds
// the file may hold; the maximum count follows them and takes part in
// transactions with the elements.
class ScanList : public hmi::param::TypedParamList<KindTaggedNode>
{
    // The type path keeps the plain list as the parent level.
    HMI_PARAM_TYPE(ScanList, hmi::param::ParamList)

public:
    // The instrument's properties of the scan counts that the limits of
    // adding scans read too, and their defaults where the product's profile
    // says nothing.
    static const QString &maxScanCountKey();
    static const QString &maxScansWithTfmKey();
    static constexpr unsigned kDefaultMaxScanCount = 4;
    static constexpr unsigned kDefaultMaxScansWithTfm = 2;

    ScanList(hmi::param::Param *parent, const QString &name);
    ~ScanList() override;

    QString elementTypeName() const override { return typeName(); }
    hmi::param::ParamFactory *elementFactory() const override;

    // The element types and count, then the rules of the scan kinds and of
    // the transmitting probes; the reason of a failure replaces the text.
    bool checkCount(bool deep, QString *message) override;
    // The instrument's limit as it stands when the scans are read (the
    // product id is read before them); outside a configuration no
    // instrument bounds them.
    quint32 readingLimit() override;
    void watchedParamChanged(hmi::param::Param *source) override;
    void commit() override;
    void reject() override;

private:
    void readMaximum();
    bool checkScanRules(QString *message);

    hmi::param::Param *m_properties = nullptr;
    quint32 m_committedMaximum = NoLimit;
};
