#pragma once

#include <QDialog> // base class
#include <QScopedPointer>

class SaveLayoutDialogPrivate;

// Asks for the name and the description of a layout, to save it or to
// rename it (the caller gives the title). OK is enabled only while the name
// holds more than white space; both texts are read back trimmed.
class SaveLayoutDialog : public QDialog
{
    Q_OBJECT

public:
    SaveLayoutDialog(QWidget *parent, const QString &title, const QString &name, const QString &description);
    ~SaveLayoutDialog() override;

    QString layoutName() const;
    QString layoutDescription() const;

private slots:
    void updateOkBtnState();

private:
    QScopedPointer<SaveLayoutDialogPrivate> d;
};
