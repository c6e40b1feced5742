/*
 * Builds the CSV question from the facts it is handed and turns the state of its boxes back into a
 * request. The constructor makes the widgets, keeps pointers to them in the private object and
 * sets the first choice last. request() reads these widgets, so it must be called while the dialog
 * still exists. The boxes count from 1 with both ends included, the request from 0 with the end
 * left out.
 */
#include "app/sheets/sheetcsvdialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

// Pointers to child widgets that Qt's parent tree owns; nothing is deleted through them.
class SheetCsvDialogPrivate
{
public:
    QRadioButton *configuration = nullptr;
    QRadioButton *data = nullptr;
    QGroupBox *options = nullptr;
    QComboBox *format = nullptr;
    QComboBox *scans = nullptr;
    QSpinBox *frameFrom = nullptr;
    QSpinBox *frameTo = nullptr;
    // Null for a file without scans.
    QSpinBox *lawFrom = nullptr;
    QSpinBox *lawTo = nullptr;
};

namespace {

QSpinBox *numberBox(const QString &name, int minimum, int maximum, int value)
{
    auto *box = new QSpinBox;
    box->setObjectName(name);
    // The range goes first: a new spin box holds 0 to 99, so a value of 500 set before it would be
    // cut to 99.
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// A row of the label, the first box, "to:" and the second box.
QHBoxLayout *rangeRow(const QString &label, QSpinBox *from, QSpinBox *to)
{
    // The row, labels and boxes have no parent yet; they get one when the caller adds the row to a
    // layout that is set on a widget.
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(label));
    row->addWidget(from);
    row->addWidget(new QLabel(SheetCsvDialog::tr("to:")));
    row->addWidget(to);
    return row;
}

} // namespace

SheetCsvDialog::SheetCsvDialog(const SheetCsvFacts &facts, QWidget *parent)
    : QDialog(parent)
    , d(new SheetCsvDialogPrivate)
{
    setObjectName(QStringLiteral("sheetCsvDialog"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    d->configuration = new QRadioButton(tr("Configuration details"));
    d->configuration->setObjectName(QStringLiteral("configurationDetails"));
    d->data = new QRadioButton(tr("Data"));
    d->data->setObjectName(QStringLiteral("data"));
    layout->addWidget(d->configuration);
    layout->addWidget(d->data);

    d->options = new QGroupBox(tr("Data Options"));
    d->options->setObjectName(QStringLiteral("dataOptions"));
    auto *options = new QVBoxLayout(d->options);
    options->addWidget(new QLabel(tr("Can generate large files")));

    auto *formatRow = new QHBoxLayout;
    formatRow->addWidget(new QLabel(tr("Data Format:")));
    d->format = new QComboBox;
    d->format->setObjectName(QStringLiteral("dataFormat"));
    // request() compares the item's data, not its label, so the strings here and there must agree.
    d->format->addItem(QStringLiteral("Amplitude"), QStringLiteral("0"));
    d->format->addItem(QStringLiteral("Raw Data"), QStringLiteral("1"));
    formatRow->addWidget(d->format);
    options->addLayout(formatRow);

    auto *scanRow = new QHBoxLayout;
    scanRow->addWidget(new QLabel(tr("Scan(s):")));
    d->scans = new QComboBox;
    d->scans->setObjectName(QStringLiteral("scans"));
    // First in the list, so it is the selection when the user changes nothing.
    d->scans->addItem(tr("All scan(s)"), QStringLiteral("-1"));
    for (const SheetCsvFacts::Scan &scan : facts.scans)
        d->scans->addItem(scan.name, QString::number(scan.id));
    scanRow->addWidget(d->scans);
    options->addLayout(scanRow);

    d->frameFrom = numberBox(QStringLiteral("frameFrom"), 1, facts.frameCount, 1);
    d->frameTo = numberBox(QStringLiteral("frameTo"), 1, facts.frameCount, facts.frameCount);
    options->addLayout(rangeRow(tr("Frame from:"), d->frameFrom, d->frameTo));
    // Without a scan the count is -1 and both pointers stay null, which request() tests.
    if (facts.largestLawCount >= 0) {
        const int laws = std::max(0, facts.largestLawCount);
        d->lawFrom = numberBox(QStringLiteral("lawFrom"), 1, laws, 1);
        d->lawTo = numberBox(QStringLiteral("lawTo"), 1, laws, laws);
        options->addLayout(rangeRow(tr("FL from:"), d->lawFrom, d->lawTo));
    }
    layout->addWidget(d->options);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *exportButton = new QPushButton(tr("Export"));
    exportButton->setObjectName(QStringLiteral("exportButton"));
    exportButton->setDefault(true);
    auto *cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(exportButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(exportButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // A remembered choice of data is checked even when the file has none: the button is then
    // greyed but still checked, and request() reports data. The caller must test for that.
    const bool dataChosen = facts.choice != 0;
    d->configuration->setChecked(!dataChosen);
    d->data->setChecked(dataChosen);
    d->data->setEnabled(facts.hasData);
    d->options->setEnabled(dataChosen && facts.hasData);
    // From here on the options follow the button; their state at opening was set by hand above.
    connect(d->data, &QRadioButton::toggled, d->options, &QWidget::setEnabled);
}

SheetCsvDialog::~SheetCsvDialog() = default;

SheetCsvRequest SheetCsvDialog::request() const
{
    SheetCsvRequest request;
    request.data = d->data->isChecked();
    request.scan = d->scans->currentData().toString().toInt();
    // Frames 3 to 10 in the boxes become first 2 and end 10, which is the eight frames 2 to 9.
    request.firstFrame = d->frameFrom->value() - 1;
    request.endFrame = d->frameTo->value();
    // Without a scan there is no law to export.
    request.firstLaw = d->lawFrom ? d->lawFrom->value() - 1 : 0;
    request.endLaw = d->lawTo ? d->lawTo->value() : 0;
    request.rawData = d->format->currentData().toString() == QLatin1String("1");
    return request;
}
