#pragma once

#include <QDialog>          // base class
#include <QDialogButtonBox> // the clicked-button codes

class QLabel;
class QVBoxLayout;

// Asks whether to save the current session before the window closes. The
// clicked button is Save (accepted), Ignore ("Do not Save") or Cancel (both
// rejected); closing the dialog any other way reports Cancel.
class SaveSessionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SaveSessionDialog(QWidget *parent);
    ~SaveSessionDialog() override;

    void setMessage(const QString &text);
    QDialogButtonBox::StandardButton clickedButton() const { return m_clickedButton; }

private slots:
    void saveClicked();
    void ignoreClicked();
    void cancelClicked();

private:
    QDialogButtonBox::StandardButton m_clickedButton = QDialogButtonBox::Cancel;
    QVBoxLayout *m_ptrLayout = nullptr;
    QLabel *m_ptrMessageLabel = nullptr;
    QDialogButtonBox *m_ptrButtonBox = nullptr;
};
