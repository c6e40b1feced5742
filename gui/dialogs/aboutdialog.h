#pragma once

#include <QDialog> // base class
#include <QScopedPointer>

class QDialogButtonBox;
class QFrame;
class QGridLayout;
class QLabel;
class QTextBrowser;
class QVBoxLayout;

// The widgets of the About dialog, as its set-up makes them.
struct AboutDialogForm
{
    QVBoxLayout *topLayout = nullptr;
    QFrame *frame = nullptr;
    QGridLayout *grid = nullptr;
    QVBoxLayout *labelColumn = nullptr;
    QLabel *nameLabel = nullptr;
    QLabel *versionLabel = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    QTextBrowser *textBrowser = nullptr;
    QLabel *pictureLabel = nullptr;

    void setupUi(QDialog *dialog);
};

// The application's name and version beside its picture and a text about
// it. The picture, scaled down to 200 x 200 at most, and the HTML text come
// from the resources; a missing picture leaves its place empty, a missing
// text keeps the form's own. Any button closes the dialog.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // The program's own picture and text.
    explicit AboutDialog(QWidget *parent);
    AboutDialog(QWidget *parent, const QString &picturePath, const QString &textPath);
    ~AboutDialog() override;

    const AboutDialogForm &form() const { return *m_ptrForm; }

private:
    QScopedPointer<AboutDialogForm> m_ptrForm;
};
