#include "app/dialogs/savesessiondialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SaveSessionDialog::SaveSessionDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Save Session..."));
    m_ptrLayout = new QVBoxLayout(this);
    m_ptrMessageLabel = new QLabel(this);
    m_ptrLayout->addWidget(m_ptrMessageLabel);

    m_ptrButtonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Ignore,
                                          Qt::Horizontal, this);
    QPushButton *save = m_ptrButtonBox->button(QDialogButtonBox::Save);
    save->setDefault(true);
    save->setFocus();
    QPushButton *ignore = m_ptrButtonBox->button(QDialogButtonBox::Ignore);
    ignore->setText(tr("Do not Save"));
    connect(save, &QPushButton::clicked, this, &SaveSessionDialog::saveClicked);
    connect(ignore, &QPushButton::clicked, this, &SaveSessionDialog::ignoreClicked);
    connect(m_ptrButtonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &SaveSessionDialog::cancelClicked);
    m_ptrLayout->addWidget(m_ptrButtonBox);
}

SaveSessionDialog::~SaveSessionDialog() = default;

void SaveSessionDialog::setMessage(const QString &text)
{
    m_ptrMessageLabel->setText(text);
}

void SaveSessionDialog::saveClicked()
{
    m_clickedButton = QDialogButtonBox::Save;
    accept();
}

void SaveSessionDialog::ignoreClicked()
{
    m_clickedButton = QDialogButtonBox::Ignore;
    reject();
}

void SaveSessionDialog::cancelClicked()
{
    m_clickedButton = QDialogButtonBox::Cancel;
    reject();
}
