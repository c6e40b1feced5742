#pragma once

#include "app/panels/paramlistview.h" // base class

// The Wedge page of a file's tool box: the first wedge of each of the
// file's probes, one probe at a time, with the rows of the menu
// definition's "wedge" section, named after its probe. A probe without a
// wedge is named so, its rows naming no node. The wedge is saved to a
// wedge file or replaced by one; a file holding recorded data loads none.
class WedgeParamListView : public ParamListView
{
    Q_OBJECT

public:
    WedgeParamListView(const QString &fileId, QWidget *parent, const QString &objectName);
    ~WedgeParamListView() override;

public slots:
    // Follows every probe's wedge list too, so that a new wedge shows.
    void slotListChanged() override;

protected:
    QString elementLabel(hmi::param::Param *element) const override;
    hmi::param::Param *listNode() const override;
    QStringList elementParamPaths(hmi::param::Param *element) const override;
    void loadElement(const QString &name) override;
    void saveElement(const QString &name) override;
};
