#pragma once

#include "app/panels/paramlistview.h" // base class

class QPushButton;
class ScanConfig;

// The Scan page of a file's tool box: the file's scans one at a time, each
// with the rows of the menu definition's "scan" section. While the scan has
// focal laws from a file (the inspection's law file, or its own ESBT file)
// the page offers to use them as the scan's sequence, or to stop using them;
// while the laws come from ESBT files it offers to load the scan's file.
// Scans are added and deleted while the file's product and its recorded
// data allow.
class ScanParamListView : public ParamListView
{
    Q_OBJECT

public:
    ScanParamListView(const QString &fileId, QWidget *parent, const QString &objectName);
    ~ScanParamListView() override;

    QPushButton *loadEsbtButton() const { return m_ptrLoadEsbt; }
    QPushButton *importSequenceButton() const { return m_ptrImport; }
    QPushButton *clearSequenceButton() const { return m_ptrClear; }

public slots:
    // Also sets Add and Delete for the new list.
    void slotListChanged() override;
    // Shows the two buttons while the current scan has laws from a file,
    // each enabled while it would change the scan's imported-sequence flag;
    // and Load ESBT file while the laws come from ESBT files, enabled unless
    // the file holds recorded data.
    void slotSequenceButtonsActivation();
    // Imports the law file the user chooses into the current scan.
    void slotLoadESBTLawFile();
    void slotImportSequence();
    void slotClearSequence();
    // Follows the nodes that the buttons depend on in the current scan.
    void slotCurrentChanged(int oldIndex, int newIndex);

protected:
    QString elementLabel(hmi::param::Param *element) const override;
    hmi::param::Param *listNode() const override;
    QStringList elementParamPaths(hmi::param::Param *element) const override;
    void addElement() override;
    void deleteElement(const QString &name) override;

private:
    // The structure of the scan at the index; null when there is none.
    ScanConfig *scanAt(int index) const;
    void setImportedSequence(bool imported);
    // The key of the current scan in the list; empty when there is none.
    QString currentScanKey() const;

    QPushButton *m_ptrLoadEsbt;
    QPushButton *m_ptrImport;
    QPushButton *m_ptrClear;
};
