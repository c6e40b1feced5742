// The layout name question: the form's objects and texts, OK enabled only
// for a name that holds more than white space, and the trimmed texts read
// back after OK.
#include "app/dialogs/savelayoutdialog.h"

#include "common/offscreenwarnings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The result of findChild is used unchecked, so the helper needs a dialog that has a button box
// with this object name.
QPushButton *okButton(const QDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}

// Gives null when the dialog has no line edit of that object name; the callers use the result
// directly.
QLineEdit *lineEdit(const QDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

TEST(SaveLayoutDialogTest, theFormHasItsNamedObjectsTextsAndSize)
{
    SaveLayoutDialog dialog(nullptr, QStringLiteral("Rename Layout"), QStringLiteral("Weld"),
                            QStringLiteral("Two views"));
    EXPECT_EQ(dialog.objectName(), QStringLiteral("SaveLayoutDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rename Layout"));
    EXPECT_EQ(dialog.size(), QSize(400, 134));
    auto *group = dialog.findChild<QGroupBox *>(QStringLiteral("formGroupBox"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("Layout Properties"));
    EXPECT_EQ(dialog.layout()->objectName(), QStringLiteral("verticalLayout"));
    auto *form = group->findChild<QFormLayout *>(QStringLiteral("formLayout"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->fieldGrowthPolicy(), QFormLayout::AllNonFixedFieldsGrow);
    struct Row
    {
        int row;
        const char *label;
        const char *labelText;
        const char *edit;
        const char *proposed;
    };
    // The proposed texts are the two that the constructor was given above, so an exchange of name
    // and description would show as a mismatch in both rows.
    const Row rows[] = {{0, "nameLabel", "Name", "nameLineEdit", "Weld"},
                        {1, "descriptionLabel", "Description", "descriptionLineEdit", "Two views"}};
    for (const Row &row : rows) {
        // Label and edit are looked up by their place in the form and then compared by object
        // name, which proves that each label stands beside its own field. findChild alone would
        // not show the position.
        auto *label = qobject_cast<QLabel *>(form->itemAt(row.row, QFormLayout::LabelRole)->widget());
        ASSERT_NE(label, nullptr) << row.label;
        EXPECT_EQ(label->objectName(), QLatin1String(row.label));
        EXPECT_EQ(label->text(), QLatin1String(row.labelText));
        auto *edit = qobject_cast<QLineEdit *>(form->itemAt(row.row, QFormLayout::FieldRole)->widget());
        ASSERT_NE(edit, nullptr) << row.edit;
        EXPECT_EQ(edit->objectName(), QLatin1String(row.edit));
        EXPECT_EQ(edit->text(), QLatin1String(row.proposed));
    }
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons->orientation(), Qt::Horizontal);
    EXPECT_TRUE(okButton(dialog)->isDefault());

    // A parent with an object name of its own shows that the dialog hangs under exactly the widget
    // it was given.
    QDialog named;
    named.setObjectName(QStringLiteral("given"));
    SaveLayoutDialog child(&named, QStringLiteral("Save Layout"), QString(), QString());
    EXPECT_EQ(child.parent(), &named);
}

TEST(SaveLayoutDialogTest, okNeedsANameBeyondWhiteSpaceAndTheTextsComeBackTrimmed)
{
    struct Row
    {
        QString proposed;
        // Null and empty differ here: QString() leaves the proposed name alone, so the OK state
        // set up by the constructor is tested, while any other text replaces the name and tests
        // the reaction to an edit.
        QString typed; // replaces the proposed name when not null
        bool pasted;   // tabs and other spaces than the blank come by pasting
        QString description;
        bool okEnabled;
        QString name;
        QString trimmedDescription;
    };
    // An em space, a no-break space and an ideographic space: white space outside ASCII that must
    // neither enable OK nor survive at the ends of a text.
    const QString unicodeSpaces = QString(QChar(0x2003)) + QChar(0x00A0) + QChar(0x3000);
    // Only the ends are trimmed. In the fifth row "  Weld  root  " comes back as "Weld  root" with
    // its two inner blanks, and the description " two  views\n" loses its leading blank and its
    // line break.
    const Row rows[] = {
        {QStringLiteral("Weld"), QString(), false, QString(), true, QStringLiteral("Weld"), QString()},
        {QStringLiteral("   "), QString(), false, QString(), false, QString(), QString()},
        {QStringLiteral("Weld"), QStringLiteral("    "), false, QString(), false, QString(), QString()},
        {QStringLiteral("Weld"), QStringLiteral("\t  "), true, QString(), false, QString(), QString()},
        {QString(), QStringLiteral("  Weld  root  "), false, QStringLiteral(" two  views\n"), true,
         QStringLiteral("Weld  root"), QStringLiteral("two  views")},
        {QString(), QStringLiteral("\tWeld root \t"), true, QString(), true, QStringLiteral("Weld root"), QString()},
        {QString(), unicodeSpaces + QStringLiteral("Scan") + unicodeSpaces, true, unicodeSpaces, true,
         QStringLiteral("Scan"), QString()},
        {QString(), unicodeSpaces, true, QString(), false, QString(), QString()},
    };
    for (const Row &row : rows) {
        SaveLayoutDialog dialog(nullptr, QStringLiteral("Save Layout"), row.proposed, row.description);
        QLineEdit *name = lineEdit(dialog, "nameLineEdit");
        if (!row.typed.isNull()) {
            // keyClicks and insert both add at the cursor, so the proposed name is cleared first
            // or the two texts would be joined.
            name->clear();
            if (row.pasted)
                name->insert(row.typed);
            else
                QTest::keyClicks(name, row.typed);
            // Makes sure that the edit took every character, tabs included. Otherwise a name that
            // lost its white space on the way in would pass the trimming check for the wrong
            // reason.
            ASSERT_EQ(name->text(), row.typed);
        }
        EXPECT_EQ(okButton(dialog)->isEnabled(), row.okEnabled) << qPrintable(name->text());
        EXPECT_EQ(dialog.layoutName(), row.name) << qPrintable(name->text());
        EXPECT_EQ(dialog.layoutDescription(), row.trimmedDescription) << qPrintable(name->text());
    }
}

// Both endings type the same texts, and the getters must give them trimmed in either case: they
// report what the fields hold, and the caller has to look at the result of exec to know whether to
// use it.
TEST(SaveLayoutDialogTest, okAcceptsAndCancelRejects)
{
    for (const bool ok : {true, false}) {
        SaveLayoutDialog dialog(nullptr, QStringLiteral("Save Layout"), QString(), QString());
        // exec blocks until the dialog ends, so the typing and the click are queued beforehand and
        // run in the event loop that exec starts. With the dialog as context object the call is
        // dropped if the dialog is gone.
        QTimer::singleShot(0, &dialog, [&dialog, ok] {
            QTest::keyClicks(lineEdit(dialog, "nameLineEdit"), QStringLiteral(" My layout "));
            QTest::keyClicks(lineEdit(dialog, "descriptionLineEdit"), QStringLiteral("B-scan and C-scan "));
            auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        EXPECT_EQ(dialog.exec(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.layoutName(), QStringLiteral("My layout"));
        EXPECT_EQ(dialog.layoutDescription(), QStringLiteral("B-scan and C-scan"));
    }
    // Asked once after both rounds, so a Qt warning from either of them fails the test.
    EXPECT_EQ(takeUnexpectedQtWarnings(), QStringList());
}

} // namespace
