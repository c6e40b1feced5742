#pragma once

#include "app/panels/paramlistview.h" // base class

// The Scan page of a file's tool box: the file's scans one at a time, each
// with the rows of the menu definition's "scan" section.
class ScanParamListView : public ParamListView
{
    Q_OBJECT

public:
    ScanParamListView(const QString &fileId, QWidget *parent, const QString &objectName);
    ~ScanParamListView() override;

protected:
    QString elementLabel(hmi::param::Param *element) const override;
    hmi::param::Param *listNode() const override;
    QStringList elementParamPaths(hmi::param::Param *element) const override;
};
