#include "app/dialogs/savefilesdialog.h"

#include "document/filelist.h"
#include "document/filemodifiedflag.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column {
    FileNameColumn = 0,
    FolderColumn = 1,
    ColumnCount,
};

} // namespace

// The form's widgets; the dialog owns them as its children.
class SaveFilesDialogPrivate
{
public:
    QTreeWidget *treeWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QPushButton *saveButton = nullptr;
};

SaveFilesDialog::SaveFilesDialog(QWidget *parent, const QStringList &openFileIds)
    : QDialog(parent)
    , d(new SaveFilesDialogPrivate)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SaveFilesDialog"));
    resize(457, 200);
    setWindowTitle(tr("Save Changes"));
    auto *vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));

    auto *msgLabel = new QLabel(tr("The following files have unsaved changes.  Select files to save:"), this);
    msgLabel->setObjectName(QStringLiteral("msgLabel"));
    msgLabel->setWordWrap(true);
    msgLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    vboxLayout->addWidget(msgLabel);

    d->treeWidget = new QTreeWidget(this);
    d->treeWidget->setObjectName(QStringLiteral("treeWidget"));
    d->treeWidget->setColumnCount(ColumnCount);
    d->treeWidget->header()->setVisible(false);
    d->treeWidget->setIndentation(0);
    d->treeWidget->setRootIsDecorated(false);
    d->treeWidget->setSelectionMode(QAbstractItemView::MultiSelection);
    vboxLayout->addWidget(d->treeWidget);

    d->buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Ignore,
                                        Qt::Horizontal, this);
    d->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    vboxLayout->addWidget(d->buttonBox);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setSizeGripEnabled(true);
    d->saveButton = d->buttonBox->button(QDialogButtonBox::Save);
    d->saveButton->setMinimumWidth(130);
    d->saveButton->setDefault(true);
    d->saveButton->setFocus();
    QPushButton *ignore = d->buttonBox->button(QDialogButtonBox::Ignore);
    ignore->setText(tr("Do not Save"));

    listModifiedFiles(openFileIds);
    d->treeWidget->resizeColumnToContents(FileNameColumn);
    d->treeWidget->resizeColumnToContents(FolderColumn);
    d->treeWidget->selectAll();

    connect(d->saveButton, &QPushButton::clicked, this, &SaveFilesDialog::saveClicked);
    connect(ignore, &QPushButton::clicked, this, &SaveFilesDialog::ignoreClicked);
    connect(d->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &SaveFilesDialog::cancelClicked);
    connect(d->treeWidget, &QTreeWidget::itemSelectionChanged, this, &SaveFilesDialog::updateSaveBtnText);
    updateSaveBtnText();
}

SaveFilesDialog::~SaveFilesDialog() = default;

void SaveFilesDialog::listModifiedFiles(const QStringList &openFileIds)
{
    hmi::param::ParamLocker locker;
    FileList *files = fileList();
    if (!files)
        return;
    for (const QString &id : openFileIds) {
        auto *file = qobject_cast<FileNode *>(files->childIfAny(id));
        if (!file || !file->modifiedState()->value())
            continue;
        const QString path = file->filePath();
        const QFileInfo info(path);
        auto *row = new QTreeWidgetItem(d->treeWidget);
        // A file never saved has no path, so neither name nor folder.
        row->setText(FileNameColumn, info.fileName().isEmpty() ? tr("<New File>") : info.fileName());
        row->setText(FolderColumn, path.isEmpty() ? QString() : QDir::toNativeSeparators(info.absolutePath()));
        row->setData(FileNameColumn, Qt::UserRole, file->objectName());
    }
}

void SaveFilesDialog::saveClicked()
{
    m_clickedButton = QDialogButtonBox::Save;
    m_filesToSave.clear();
    for (const QTreeWidgetItem *row : d->treeWidget->selectedItems())
        m_filesToSave << row->data(FileNameColumn, Qt::UserRole).toString();
    accept();
}

void SaveFilesDialog::ignoreClicked()
{
    m_clickedButton = QDialogButtonBox::Ignore;
    reject();
}

void SaveFilesDialog::cancelClicked()
{
    m_clickedButton = QDialogButtonBox::Cancel;
    reject();
}

void SaveFilesDialog::updateSaveBtnText()
{
    const int selected = d->treeWidget->selectedItems().size();
    d->saveButton->setEnabled(selected > 0);
    if (selected == 0)
        d->saveButton->setText(tr("Save"));
    else if (selected == d->treeWidget->topLevelItemCount())
        d->saveButton->setText(tr("Save All"));
    else
        d->saveButton->setText(tr("Save Selected"));
}
