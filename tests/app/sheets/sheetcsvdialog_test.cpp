// The question of the sheet's CSV export: the data options are offered only
// for a file with recorded data and follow the "Data" choice; the boxes
// count frames and focal laws from 1 up to what the file holds, and the
// request passes the first of each as an index from 0 and the last as the
// end of the range.
#include "app/sheets/sheetcsvdialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// 500 frames and scans of 16 and 32 focal laws.
SheetCsvFacts recordedFacts(unsigned choice)
{
    SheetCsvFacts facts;
    // The choice remembered from the last export: 0 for the configuration details, 1 for the data.
    facts.choice = choice;
    facts.frameCount = 500;
    facts.hasData = true;
    facts.largestLawCount = 32;
    // Each scan has its name for the list and the index that a request gives back when it is
    // chosen.
    facts.scans = {{QStringLiteral("Scan 1"), 0}, {QStringLiteral("Scan 2"), 1}};
    return facts;
}

// A missing widget is recorded as a failure under its name and null is returned. A fatal assertion
// cannot be used here, as those need a function that returns nothing.
template <class Widget>
Widget *child(const QDialog &dialog, const char *name)
{
    auto *found = dialog.findChild<Widget *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

} // namespace

TEST(SheetCsvDialogTest, theDataOptionsAreOfferedOnlyWithRecordedDataAndFollowTheDataChoice)
{
    SheetCsvFacts configuration = recordedFacts(0);
    configuration.hasData = false;
    configuration.frameCount = 0;
    SheetCsvFacts dataBefore = recordedFacts(1);
    SheetCsvFacts noDataBefore = configuration;
    // Data was chosen last time, but the present file has none.
    noDataBefore.choice = 1;
    // What is checked follows the remembered choice alone, while what is enabled also needs
    // recorded data. So in the last case "Data" stays checked although it is disabled, and its
    // options are off.
    const struct
    {
        const char *what;
        SheetCsvFacts facts;
        bool configurationChecked;
        bool dataEnabled;
        bool optionsEnabled;
    } cases[] = {
        {"a configuration file", configuration, true, false, false},
        {"a data file, configuration details last time", recordedFacts(0), true, true, false},
        {"a data file, data last time", dataBefore, false, true, true},
        {"a configuration file, data last time", noDataBefore, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SheetCsvDialog dialog(c.facts);
        auto *details = child<QRadioButton>(dialog, "configurationDetails");
        auto *data = child<QRadioButton>(dialog, "data");
        auto *options = child<QGroupBox>(dialog, "dataOptions");
        EXPECT_EQ(details->isChecked(), c.configurationChecked);
        EXPECT_EQ(data->isChecked(), !c.configurationChecked);
        EXPECT_EQ(data->isEnabled(), c.dataEnabled);
        EXPECT_EQ(options->isEnabled(), c.optionsEnabled);
        // Switching back and forth is tried only where the data can be chosen. Checking one radio
        // button unchecks the other, so the options and the request must follow each time.
        if (c.dataEnabled) {
            data->setChecked(true);
            EXPECT_TRUE(options->isEnabled());
            details->setChecked(true);
            EXPECT_FALSE(options->isEnabled());
            EXPECT_FALSE(dialog.request().data);
        }
    }
}

TEST(SheetCsvDialogTest, theBoxesRangeOverTheFilesFramesAndLawsAndTheRequestCountsFromZero)
{
    SheetCsvDialog dialog(recordedFacts(1));
    auto *frameFrom = child<QSpinBox>(dialog, "frameFrom");
    auto *frameTo = child<QSpinBox>(dialog, "frameTo");
    auto *lawFrom = child<QSpinBox>(dialog, "lawFrom");
    auto *lawTo = child<QSpinBox>(dialog, "lawTo");
    for (QSpinBox *box : {frameFrom, frameTo})
        EXPECT_EQ(std::make_pair(box->minimum(), box->maximum()), std::make_pair(1, 500));
    // The upper end is the law count of the largest scan, 32, even while all scans are chosen and
    // one of them has fewer.
    for (QSpinBox *box : {lawFrom, lawTo})
        EXPECT_EQ(std::make_pair(box->minimum(), box->maximum()), std::make_pair(1, 32));
    // Untouched boxes cover the whole file.
    EXPECT_EQ(std::make_pair(frameFrom->value(), frameTo->value()), std::make_pair(1, 500));
    EXPECT_EQ(std::make_pair(lawFrom->value(), lawTo->value()), std::make_pair(1, 32));

    auto *scans = child<QComboBox>(dialog, "scans");
    // The two scans come after an entry for all of them, so a scan's place in the list is one more
    // than its place among the scans.
    ASSERT_EQ(scans->count(), 3);
    EXPECT_EQ(scans->itemText(0), QStringLiteral("All scan(s)"));
    EXPECT_EQ(scans->itemText(2), QStringLiteral("Scan 2"));
    auto *format = child<QComboBox>(dialog, "dataFormat");
    EXPECT_EQ(format->itemText(0), QStringLiteral("Amplitude"));
    EXPECT_EQ(format->itemText(1), QStringLiteral("Raw Data"));

    frameFrom->setValue(10);
    frameTo->setValue(20);
    SheetCsvRequest request = dialog.request();
    EXPECT_TRUE(request.data);
    // -1 stands for all scans, the first entry of the list.
    EXPECT_EQ(request.scan, -1);
    // Only the first of the range moves down by one: frames 10 to 20 become 9 up to but not
    // including 20, which is still 11 frames.
    EXPECT_EQ(request.firstFrame, 9);
    EXPECT_EQ(request.endFrame, 20);
    EXPECT_EQ(request.firstLaw, 0);
    EXPECT_EQ(request.endLaw, 32);
    EXPECT_FALSE(request.rawData);

    scans->setCurrentIndex(2);
    format->setCurrentIndex(1);
    lawFrom->setValue(3);
    lawTo->setValue(7);
    request = dialog.request();
    // Entry 2 of the list is "Scan 2", whose index is 1.
    EXPECT_EQ(request.scan, 1);
    EXPECT_TRUE(request.rawData);
    // Laws 3 to 7 become the range from 2 up to but not including 7, five laws.
    EXPECT_EQ(std::make_pair(request.firstLaw, request.endLaw), std::make_pair(2, 7));
}

TEST(SheetCsvDialogTest, aFileWithoutScansHasNoLawRowAndAsksForNoLaw)
{
    SheetCsvFacts facts = recordedFacts(1);
    facts.scans.clear();
    facts.largestLawCount = -1;
    SheetCsvDialog dialog(facts);
    EXPECT_EQ(dialog.findChild<QSpinBox *>(QStringLiteral("lawFrom")), nullptr);
    EXPECT_EQ(dialog.findChild<QSpinBox *>(QStringLiteral("lawTo")), nullptr);
    // The row's label must be gone as well as its boxes, or a text would stand alone in the
    // dialog.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        EXPECT_NE(label->text(), QStringLiteral("FL from:"));
    const SheetCsvRequest request = dialog.request();
    // Without the boxes the request holds an empty range, and the list of scans keeps only the
    // entry for all.
    EXPECT_EQ(std::make_pair(request.firstLaw, request.endLaw), std::make_pair(0, 0));
    EXPECT_EQ(child<QComboBox>(dialog, "scans")->count(), 1);
}

TEST(SheetCsvDialogTest, exportAcceptsAndCancelRejects)
{
    for (const char *button : {"exportButton", "cancelButton"}) {
        SCOPED_TRACE(button);
        SheetCsvDialog dialog(recordedFacts(0));
        child<QPushButton>(dialog, button)->click();
        // The button's name is compared as text through QByteArray; comparing the plain character
        // pointers would compare addresses.
        EXPECT_EQ(dialog.result(),
                  QByteArray(button) == "exportButton" ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}
