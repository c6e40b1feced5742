#include "app/dialogs/savelayoutdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The form's widgets; the dialog owns them as its children.
class SaveLayoutDialogPrivate
{
public:
    QLineEdit *nameLineEdit = nullptr;
    QLineEdit *descriptionLineEdit = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

SaveLayoutDialog::SaveLayoutDialog(QWidget *parent, const QString &title, const QString &name,
                                   const QString &description)
    : QDialog(parent)
    , d(new SaveLayoutDialogPrivate)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SaveLayoutDialog"));
    resize(400, 134);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto *formGroupBox = new QGroupBox(tr("Layout Properties"), this);
    formGroupBox->setObjectName(QStringLiteral("formGroupBox"));
    auto *formLayout = new QFormLayout(formGroupBox);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto *nameLabel = new QLabel(tr("Name"), formGroupBox);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    d->nameLineEdit = new QLineEdit(formGroupBox);
    d->nameLineEdit->setObjectName(QStringLiteral("nameLineEdit"));
    formLayout->addRow(nameLabel, d->nameLineEdit);
    auto *descriptionLabel = new QLabel(tr("Description"), formGroupBox);
    descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    d->descriptionLineEdit = new QLineEdit(formGroupBox);
    d->descriptionLineEdit->setObjectName(QStringLiteral("descriptionLineEdit"));
    formLayout->addRow(descriptionLabel, d->descriptionLineEdit);
    verticalLayout->addWidget(formGroupBox);

    d->buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    d->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(d->buttonBox);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowTitle(title);
    d->buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    d->nameLineEdit->setText(name);
    d->descriptionLineEdit->setText(description);
    connect(d->nameLineEdit, &QLineEdit::textChanged, this, &SaveLayoutDialog::updateOkBtnState);
    updateOkBtnState();
}

SaveLayoutDialog::~SaveLayoutDialog() = default;

QString SaveLayoutDialog::layoutName() const
{
    return d->nameLineEdit->text().trimmed();
}

QString SaveLayoutDialog::layoutDescription() const
{
    return d->descriptionLineEdit->text().trimmed();
}

void SaveLayoutDialog::updateOkBtnState()
{
    d->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!layoutName().isEmpty());
}
