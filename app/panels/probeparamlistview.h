#pragma once

#include "app/panels/paramlistview.h" // base class

// The Probe page of a file's tool box: the file's probes one at a time, each
// with the rows of the menu definition's "probe" section.
class ProbeParamListView : public ParamListView
{
    Q_OBJECT

public:
    ProbeParamListView(const QString &fileId, QWidget *parent, const QString &objectName);
    ~ProbeParamListView() override;

    // The probe's name ("Probe 1: ..."), under the lock; its display text
    // for a node without one.
    static QString probeLabel(hmi::param::Param *probe);

protected:
    QString elementLabel(hmi::param::Param *element) const override;
    hmi::param::Param *listNode() const override;
    QStringList elementParamPaths(hmi::param::Param *element) const override;
};
