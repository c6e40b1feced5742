#pragma once

#include "gui/editors/palettescalewidget.h"
#include "gui/palettes/colorbutton.h"
#include "gui/palettes/palettesdialog.h"
#include "gui/settings/userfilespath.h"

#include "layout/xml/hxmldoc.h"

#include "views/framework/paletterecord.h"
#include "views/framework/paletteregistry.h"

#include "common/boxdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>

// A user files folder of its own with an empty user palette folder D, the
// palette table as it was put back afterwards, and helpers that write palette
// files, answer the name question and read the dialog's widgets.
template <class Base>
class PalettesDialogFixtureOn : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        ASSERT_TRUE(m_home.isValid());
        m_savedHome = qApp->property(myFilesPathProperty());
        qApp->setProperty(myFilesPathProperty(), m_home.path());
        folder = PalettesDialog::userPaletteFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString &name : paletteRegistry().names())
            m_savedTable.emplace(name, *paletteRegistry().find(name));
    }

    void TearDown() override
    {
        dialog.reset();
        EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
        for (const QString &name : paletteRegistry().names())
            paletteRegistry().remove(name);
        for (const auto &entry : m_savedTable)
            paletteRegistry().insert(entry.second);
        qApp->setProperty(myFilesPathProperty(), m_savedHome);
        Base::TearDown();
    }

    // A palette of the stops written to D under the file name and entered
    // in the table as a user palette (or, with builtIn, as one of the
    // program's own).
    PaletteRecord addPalette(const QString &name, const QGradientStops &stops, const QString &fileName,
                             bool builtIn = false)
    {
        PaletteRecord palette;
        palette.name = name;
        palette.colorPoints = stops;
        const QColor colours[PaletteRecord::SpecialColorCount] = {Qt::darkGray, Qt::lightGray, Qt::white,
                                                                  QColor(0x12, 0x34, 0x56)};
        for (int k = 0; k < PaletteRecord::SpecialColorCount; ++k)
            palette.namedColors.insert(PaletteRecord::specialColorName(PaletteRecord::SpecialColor(k)), colours[k]);
        palette.filePath = QDir(folder).filePath(fileName);
        palette.builtIn = builtIn;
        HXmlDoc().saveFileFrom(palette, palette.filePath);
        paletteRegistry().insert(palette);
        return palette;
    }

    void openDialog() { dialog.reset(new PalettesDialog(nullptr, QStringLiteral("palettesDialog"))); }

    PaletteScaleWidget *scale() const
    {
        return dialog->findChild<PaletteScaleWidget *>(QStringLiteral("paletteScale"));
    }
    QComboBox *list() const { return dialog->findChild<QComboBox *>(QStringLiteral("paletteList")); }
    QComboBox *modes() const { return dialog->findChild<QComboBox *>(QStringLiteral("modeList")); }
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(QLatin1String(name)); }
    QString status() const
    {
        return dialog->findChild<QStatusBar *>(QStringLiteral("paletteStatusBar"))->currentMessage();
    }
    // The palette the list shows.
    QString selectedName() const { return list()->currentData().toString(); }

    // What the user would do to the shown palette: a colour changed.
    void editShownPalette()
    {
        scale()->setPointColor(0, QColor(0x01, 0x02, 0x03));
        scale()->setModified(true);
    }

    // Answers the next name question with the text, or cancels it for an
    // empty text; notes the text it proposed.
    void answerNextName(const QString &text)
    {
        auto *poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, text] {
            auto *question = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!question)
                return;
            poll->stop();
            poll->deleteLater();
            proposedName = question->textValue();
            if (text.isEmpty()) {
                question->reject();
                return;
            }
            question->setTextValue(text);
            question->accept();
        });
        poll->start(10);
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static PaletteRecord readPalette(const QString &path)
    {
        PaletteRecord palette;
        HXmlDoc().loadFileInto(palette, path);
        return palette;
    }

    QStringList filesInFolder() const { return QDir(folder).entryList(QDir::Files, QDir::Name); }

    QString folder;
    QString proposedName;
    std::unique_ptr<PalettesDialog> dialog;

private:
    QTemporaryDir m_home;
    QVariant m_savedHome;
    std::map<QString, PaletteRecord> m_savedTable;
};

using PalettesDialogFixture = PalettesDialogFixtureOn<testing::Test>;
