/*
 * Builds the About dialog in two steps. setupUi() creates the widgets, their layouts and a default
 * text; the AboutDialog constructor then fills in the picture, the application's name and version,
 * and the HTML text. The widgets belong to the dialog or its frame through Qt's parent links, so
 * the form struct holds plain pointers and deletes nothing.
 */
#include "gui/dialogs/aboutdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const char kPicturePath[] = ":/about/about.png";
const char kTextPath[] = ":/about/about.html";

// Starts from the widget's own font, so the family stays and just the size and weight change.
QFont fontOfSize(const QWidget &widget, int points, bool bold)
{
    QFont font = widget.font();
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

void AboutDialogForm::setupUi(QDialog *dialog)
{
    // A layout constructed with a widget becomes that widget's layout at once; the same holds for
    // the grid on the frame.
    topLayout = new QVBoxLayout(dialog);
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("aboutFrame"));
    frame->setMinimumSize(516, 255);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    topLayout->addWidget(frame);
    grid = new QGridLayout(frame);

    labelColumn = new QVBoxLayout;
    const QMargins margins = labelColumn->contentsMargins();
    // Replaces the top margin alone; the other three keep the values just read.
    labelColumn->setContentsMargins(margins.left(), 10, margins.right(), margins.bottom());
    nameLabel = new QLabel(frame);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setFont(fontOfSize(*nameLabel, 14, true));
    labelColumn->addWidget(nameLabel);
    versionLabel = new QLabel(frame);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setFont(fontOfSize(*versionLabel, 11, true));
    versionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    labelColumn->addWidget(versionLabel);
    // The column was made without a parent, and the grid takes ownership of it here. In the grid,
    // row 2 holds the labels, row 4 the picture and the text side by side, and row 5 the buttons;
    // rows 0, 1 and 3 hold nothing.
    grid->addLayout(labelColumn, 2, 1);

    buttonBox = new QDialogButtonBox(Qt::Horizontal, frame);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Close);
    grid->addWidget(buttonBox, 5, 1);

    textBrowser = new QTextBrowser(frame);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    textBrowser->setFont(fontOfSize(*textBrowser, 10, false));
    // Links can be followed by mouse or keyboard, but the text cannot be selected, unlike the
    // version label's.
    textBrowser->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    textBrowser->setHtml(QCoreApplication::translate("AboutDialogForm", "<p>An ultrasonic data viewer.</p>"));
    grid->addWidget(textBrowser, 4, 1);

    pictureLabel = new QLabel(frame);
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    // The fixed size is also the limit to which the constructor scales the picture.
    pictureLabel->setFixedSize(200, 200);
    pictureLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(pictureLabel, 4, 0);

    dialog->setWindowTitle(QCoreApplication::translate("AboutDialogForm", "About"));
    dialog->resize(534, 324);
}

AboutDialog::AboutDialog(QWidget *parent)
    : AboutDialog(parent, QLatin1String(kPicturePath), QLatin1String(kTextPath))
{
}

AboutDialog::AboutDialog(QWidget *parent, const QString &picturePath, const QString &textPath)
    : QDialog(parent)
    , m_ptrForm(new AboutDialogForm)
{
    // The form must be set up before anything below, since its pointers are null until then.
    setObjectName(QStringLiteral("aboutDialog"));
    m_ptrForm->setupUi(this);
    connect(m_ptrForm->buttonBox, &QDialogButtonBox::clicked, this, &QDialog::close);

    QPixmap picture(picturePath);
    // The label's size is fixed, so it is already 200 x 200 here, before any layout has run.
    const QSize room = m_ptrForm->pictureLabel->size();
    // Scaling only ever shrinks: 400 x 300 becomes 200 x 150, while 100 x 50 stays as it is. A
    // picture that failed to load has size 0 x 0 and passes through unscaled.
    if (picture.width() > room.width() || picture.height() > room.height())
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_ptrForm->pictureLabel->setPixmap(picture);

    // Name and version are read once, so the application must have set them before the dialog is
    // constructed.
    m_ptrForm->nameLabel->setText(QCoreApplication::applicationName());
    m_ptrForm->versionLabel->setText(tr("Version ") + QCoreApplication::applicationVersion());

    QFile text(textPath);
    if (text.open(QIODevice::ReadOnly)) {
        // The array ends in a zero byte, so the text ends at its first one.
        const QByteArray bytes = text.readAll();
        m_ptrForm->textBrowser->setHtml(QString::fromUtf8(bytes.constData()));
    }
}

AboutDialog::~AboutDialog() = default;
