/*
 * Fills the list page with a file's scans and adds three buttons for focal law sequences. Which of
 * these show depends on the current scan's law source, the law file names, the imported flag and
 * whether the file holds recorded data. slotSequenceButtonsActivation() works all of this out
 * afresh each time, and the handlers end in it instead of setting buttons themselves.
 * slotCurrentChanged() moves the connections to the scan that becomes current, while the
 * inspection's nodes are connected once in the constructor.
 */
#include "app/panels/scanparamlistview.h"

#include "gui/editors/customfocallawimport.h"
#include "gui/editors/probescanediting.h"
#include "gui/rowlists/editorrowlists.h"
#include "gui/settings/appsettings.h"
#include "gui/settings/userfilespath.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scan/sequencereadernode.h"
#include "document/filenode.h"
#include "document/productlimits.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "support/hexception.h"
#include "support/usermessages.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char *const kEsbtFilenameKey = "esbtFilename";
// The settings key of the folder a law file was last taken from.
const char *const kLawFolderKey = "lastdirectorylawfiles";
// The translation context of the law file texts; translate() finds them under this name, not under
// the class name that tr() uses.
const char kLawContext[] = "CustomFocalLaw";

// The nodes of a scan that the sequence buttons follow.
QList<hmi::param::Param *> sequenceNodesOf(ScanConfig *scan)
{
    // The order matters: the flag comes first, and the file name, if the scan has one, is at index
    // 1, where slotSequenceButtonsActivation() reads it.
    QList<hmi::param::Param *> nodes{scan->sequenceImportedFlag()};
    if (hmi::param::Param *owner = scan->sequenceImportedFlag()->parentParam()) {
        if (hmi::param::Param *name = owner->childIfAny(QLatin1String(kEsbtFilenameKey)))
            nodes << name;
    }
    return nodes;
}

// Accepts null: the cast then gives null as well, and the text is empty, the same as for a node
// that is not a Leaf.
QString textOf(hmi::param::Param *node)
{
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(node);
    return leaf ? leaf->variantValue().toString() : QString();
}

} // namespace

ScanParamListView::ScanParamListView(const QString &fileId, QWidget *parent, const QString &objectName)
    : ParamListView(fileId, parent, objectName)
{
    m_ptrLoadEsbt = new QPushButton(tr("Load ESBT file"), this);
    m_ptrLoadEsbt->setObjectName(QStringLiteral("loadEsbtFile"));
    m_ptrImport = new QPushButton(tr("Import sequence"), this);
    m_ptrImport->setObjectName(QStringLiteral("importSequence"));
    m_ptrClear = new QPushButton(tr("Clear sequence"), this);
    m_ptrClear->setObjectName(QStringLiteral("clearSequence"));
    lowerButtonRow()->addWidget(m_ptrLoadEsbt);
    lowerButtonRow()->addWidget(m_ptrImport);
    lowerButtonRow()->addWidget(m_ptrClear);
    m_ptrLoadEsbt->hide();
    m_ptrImport->hide();
    m_ptrClear->hide();
    connect(m_ptrLoadEsbt, &QPushButton::clicked, this, &ScanParamListView::slotLoadESBTLawFile);
    connect(m_ptrImport, &QPushButton::clicked, this, &ScanParamListView::slotImportSequence);
    connect(m_ptrClear, &QPushButton::clicked, this, &ScanParamListView::slotClearSequence);
    // Connected before followList(), so that an index change during the first reading is not
    // missed.
    connect(&currentIndex(), &CurrentIndex::indexChanged, this, &ScanParamListView::slotCurrentChanged);

    hmi::param::Param *list = nullptr;
    hmi::param::Param *recordedFlag = nullptr;
    bool recorded = false;
    try {
        hmi::param::ParamLocker locker;
        list = listNode();
        recorded = fileNode()->hasAcquisitionData();
        recordedFlag = fileNode()->configRoot()->acquisitionDataFlag();
        // The inspection's law source and law file decide as well.
        InspectionConfig *inspection = fileNode()->configRoot()->inspection();
        // These two nodes belong to the inspection and not to a scan, so they stay connected
        // whichever scan is current.
        inspection->focalLawsSource()->connectAffected(this, SLOT(slotSequenceButtonsActivation()));
        inspection->customFocalLawsFilename()->connectAffected(this, SLOT(slotSequenceButtonsActivation()));
    } catch (const HException &) {
        // The file is gone: the page stays empty, without buttons.
        return;
    }
    configureButtons(false, false, !recorded);
    // A recording that starts stops additions and deletions.
    followList({list, recordedFlag});
    // Sets up the current scan even if followList() left the index unchanged. The old index -1
    // names no scan, so nothing is disconnected.
    slotCurrentChanged(-1, currentIndex().value());
}

ScanParamListView::~ScanParamListView() = default;

void ScanParamListView::slotListChanged()
{
    // The names must be read before refreshAddDelete() counts them.
    ParamListView::slotListChanged();
    refreshAddDelete(scanListEditable, canAddAnotherScan);
}

void ScanParamListView::addElement()
{
    showAddedElement(hmi::gui::addScan(this, fileId()));
}

void ScanParamListView::deleteElement(const QString &name)
{
    if (hmi::gui::deleteScan(this, fileId(), name))
        slotListChanged();
}

QString ScanParamListView::elementLabel(hmi::param::Param *element) const
{
    return element->displayText();
}

hmi::param::Param *ScanParamListView::listNode() const
{
    return fileNode()->configRoot()->scans();
}

QStringList ScanParamListView::elementParamPaths(hmi::param::Param *element) const
{
    return hmi::gui::scanParamList(element);
}

// Gives null for an index out of range, such as the -1 from the constructor, for a child of
// another type and for a file that is gone, so callers need a single check. They hold the lock
// themselves while they use the scan.
ScanConfig *ScanParamListView::scanAt(int index) const
{
    try {
        hmi::param::ParamLocker locker;
        hmi::param::Param *list = listNode();
        auto *scan =
            index >= 0 && index < list->childCount() ? dynamic_cast<KindTaggedNode *>(list->childAt(index)) : nullptr;
        return scan ? scan->scanParameters() : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

// Without the disconnection, the buttons would go on reacting to scans that were left. Stepping
// from index 0 to 1 releases the nodes of scan 0 and follows those of scan 1.
void ScanParamListView::slotCurrentChanged(int oldIndex, int newIndex)
{
    {
        hmi::param::ParamLocker locker;
        if (ScanConfig *old = scanAt(oldIndex)) {
            for (hmi::param::Param *node : sequenceNodesOf(old))
                disconnect(node, SIGNAL(affected()), this, SLOT(slotSequenceButtonsActivation()));
        }
        if (ScanConfig *now = scanAt(newIndex)) {
            for (hmi::param::Param *node : sequenceNodesOf(now))
                node->connectAffected(this, SLOT(slotSequenceButtonsActivation()));
        }
    }
    // Run after the lock is released, also when there is no new scan, so that the buttons do not
    // keep the state of the previous one.
    slotSequenceButtonsActivation();
}

// Reads the state under the lock into local values and sets the widgets after its release. The
// starting values apply when there is no scan or inspection: all three buttons are then hidden and
// disabled.
void ScanParamListView::slotSequenceButtonsActivation()
{
    bool fromFile = false;
    bool imported = false;
    bool esbtSource = false;
    bool recorded = true;
    {
        hmi::param::ParamLocker locker;
        ScanConfig *scan = scanAt(currentIndex().value());
        InspectionConfig *inspection = scan ? scan->inspection() : nullptr;
        if (scan && inspection) {
            const int source = scan->focalLawsSource();
            const QString lawFile = textOf(inspection->customFocalLawsFilename());
            const QString esbtFile = textOf(sequenceNodesOf(scan).value(1));
            // Each source has its own file: the custom source uses the inspection's file name, the
            // ESBT source the scan's own. With the ESBT source and an empty name, Load ESBT is
            // visible while Import and Clear stay hidden until a file is named.
            fromFile = (source == SequenceReaderNode::customSource && !lawFile.isEmpty())
                || (source == SequenceReaderNode::esbtSource && !esbtFile.isEmpty());
            imported = scan->sequenceImportedFlag()->variantValue().toBool();
            esbtSource = source == SequenceReaderNode::esbtSource;
            recorded = fileNode()->hasAcquisitionData();
        }
    }
    m_ptrLoadEsbt->setVisible(esbtSource);
    // Laws taken in after the recording would no longer describe its data.
    m_ptrLoadEsbt->setEnabled(esbtSource && !recorded);
    m_ptrImport->setVisible(fromFile);
    m_ptrClear->setVisible(fromFile);
    // Only one of the two is enabled at a time: with a law file and the flag unset it is Import,
    // and once the flag is set it is Clear.
    m_ptrImport->setEnabled(fromFile && !imported);
    m_ptrClear->setEnabled(fromFile && imported);
}

void ScanParamListView::setImportedSequence(bool imported)
{
    {
        hmi::param::ParamLocker locker;
        ScanConfig *scan = scanAt(currentIndex().value());
        if (!scan)
            return;
        // The flag marks the file modified; a refused transaction leaves it.
        scan->sequenceImportedFlag()->setValue(imported);
        hmi::param::ParamSys::commitOrRejectPending();
    }
    // Reads the flag back from the tree instead of relying on the argument, so the buttons stay
    // right after a refused transaction. Called once the lock is released.
    slotSequenceButtonsActivation();
}

void ScanParamListView::slotImportSequence()
{
    setImportedSequence(true);
}

void ScanParamListView::slotClearSequence()
{
    setImportedSequence(false);
}

void ScanParamListView::slotLoadESBTLawFile()
{
    // The scan is fixed by its key before the dialog opens. The lock is not held meanwhile, so a
    // pointer could become invalid and the index could move to another scan.
    const QString scanKey = currentScanKey();
    if (scanKey.isEmpty())
        return;
    AppSettings &settings = AppSettings::instance();
    const QString folder = settings.value(QLatin1String(kLawFolderKey), myFilesPath()).toString();
    const QString path =
        QFileDialog::getOpenFileName(this, QCoreApplication::translate(kLawContext, "Import custom focal law file."),
                                     folder, QCoreApplication::translate(kLawContext, "law files (*.law)"));
    if (path.isEmpty())
        return;
    const QFileInfo chosen(path);
    if (!chosen.exists()) {
        postUserMessage(UserMessage::Critical,
                        QCoreApplication::translate(kLawContext, "The selected file no longer exists."), QString(),
                        chosen.absoluteFilePath());
        return;
    }
    // Remembered only for an existing file that was chosen; a cancelled dialog keeps the earlier
    // folder.
    settings.setValue(QLatin1String(kLawFolderKey), chosen.absolutePath());
    importCustomFocalLawFile(chosen.absoluteFilePath(), fileId(), scanKey);
    slotSequenceButtonsActivation();
}

// Checks the index against the live list rather than the stored names, which may be older. An
// empty result, for no scan or a closed file, makes slotLoadESBTLawFile() stop before it opens a
// dialog.
QString ScanParamListView::currentScanKey() const
{
    try {
        hmi::param::ParamLocker locker;
        hmi::param::Param *list = listNode();
        const int index = currentIndex().value();
        return index >= 0 && index < list->childCount() ? list->childAt(index)->objectName() : QString();
    } catch (const HException &) {
        return QString();
    }
}
