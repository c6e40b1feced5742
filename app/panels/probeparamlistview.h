#pragma once

#include "app/panels/paramlistview.h" // base class

// The Probe page of a file's tool box: the file's probes one at a time, each
// with the rows of the menu definition's "probe" section. A probe is saved
// to a probe file or replaced by one, and probes are added and deleted
// while the file's product and its recorded data allow; a file holding
// recorded data loads no probe.
class ProbeParamListView : public ParamListView
{
    Q_OBJECT

public:
    ProbeParamListView(const QString &fileId, QWidget *parent, const QString &objectName);
    ~ProbeParamListView() override;

    // The probe's name ("Probe 1: ..."), under the lock; its display text
    // for a node without one.
    static QString probeLabel(hmi::param::Param *probe);

public slots:
    // Also sets Add and Delete for the new list.
    void slotListChanged() override;

protected:
    QString elementLabel(hmi::param::Param *element) const override;
    hmi::param::Param *listNode() const override;
    QStringList elementParamPaths(hmi::param::Param *element) const override;
    void loadElement(const QString &name) override;
    void saveElement(const QString &name) override;
    void addElement() override;
    void deleteElement(const QString &name) override;
};
