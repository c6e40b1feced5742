#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QTreeWidgetItem;
struct FileScanSignature;
struct StLayoutContext;

// The entries of the views tree of one open file: the item layouts
// ("Summary", "Measurement"), the 3D views of its part, plan, geometry,
// probes, wedges and scans, its acquisition layout, and the layouts that
// suit the file as a whole and each of its scans, the user's beside the
// program's own. Follows the file's name, scan list and probe list through
// their change notifications and rebuilds what they affect. The items only
// describe; the tree that holds them starts the drags.
class ConfigTreeItem : public QObject
{
    Q_OBJECT

public:
    // The item type codes, which tell a drag what an item stands for;
    // groups and header rows are plain (0).
    enum LayoutItemType {
        PlainItem = 0,
        ProbeItem = 1555,
        ScanItem = 1556,
        PartItem = 1557,
        PlanItem = 1558,
        LayoutFileItem = 1565,
        AcquisitionLayoutItem = 1566,
        OverallItem = 1567,
        MeasurementItem = 1568,
        SummaryItem = 1569,
        WedgeItem = 1570,
        GeometryItem = 1571
    };
    // The columns of every item.
    enum Column {
        TextColumn = 0,
        FileIdColumn = 1,
        // The scan's name (scans and their layouts) or the probe's (probes
        // and wedges).
        NameColumn = 2,
        LayoutPathColumn = 3
    };

    // The folder of the program's own layouts.
    static QString standardLayoutsFolder();
    // The user's layouts: "MyFilesPath" + "/db/layouts".
    static QString userLayoutsFolder();
    // The item type the drag of an item of the code makes; empty for codes
    // that start no item drag.
    static QString draggedItemTypeOf(int code);

    // What a drag of the file's entry carries to the pane: the file's
    // encoder set-up and whether it holds no data, read under the parameter
    // lock, with the scan and probe names given.
    static StLayoutContext layoutRequest(const QString &fileId, const QString &scanName = QString(),
                                         const QString &probeName = QString());
    // The layout text of the file's acquisition; empty for a file not open.
    static QByteArray acquisitionLayoutText(const QString &fileId);

    // Builds every item of the file under the root and starts following it.
    ConfigTreeItem(const QString &fileId, QTreeWidgetItem *root);
    ~ConfigTreeItem() override;

    QString fileId() const { return m_fileId; }
    QTreeWidgetItem *multiScanItem() const { return m_ptrMultiScanItem; }
    QTreeWidgetItem *acquisitionLayoutItem() const { return m_ptrAcquisitionLayoutItem; }
    QTreeWidgetItem *threeDViewsItem() const { return m_ptr3DViewsItem; }
    const QList<QTreeWidgetItem *> &scanItems() const { return m_scanItems; }

public slots:
    void slotFileNameChanged();
    void slotScanListChanged();
    void slotProbeListChanged();

private:
    QTreeWidgetItem *addItem(QTreeWidgetItem *parent, int type, const QString &text, const QString &name = QString());
    void rebuildMultiScanList();
    void fillScanLayoutList(QTreeWidgetItem *group, int scanIndex, const QString &scanName);
    // The header, then the folder's layouts that fit; the header goes again
    // when nothing fits and it may not stay.
    void addLayoutList(QTreeWidgetItem *group, const QString &header, const QString &folder,
                       const FileScanSignature &signature, const QString &scanName, bool headerStays);
    // Entries whose item type cannot be made are disabled.
    static void enableByItemType(QTreeWidgetItem *item);

    QString m_fileId;
    QTreeWidgetItem *m_ptrRootItem;
    QTreeWidgetItem *m_ptr3DViewsItem = nullptr;
    QTreeWidgetItem *m_ptrAcquisitionLayoutItem = nullptr;
    QTreeWidgetItem *m_ptrMultiScanItem = nullptr;
    QList<QTreeWidgetItem *> m_scanItems;
};
