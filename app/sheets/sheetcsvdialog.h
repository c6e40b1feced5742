#pragma once

#include <QDialog> // base class
#include <QList>
#include <QScopedPointer>
#include <QString>

// What the sheet's CSV export knows of the window's current file when it
// asks: the last choice, the frames, whether data were recorded, the largest
// focal-law count of its scans (-1 without a scan) and its scans.
struct SheetCsvFacts
{
    struct Scan
    {
        QString name;
        // The number of the scan's group records in a frame.
        int id = 0;
    };

    unsigned choice = 0;
    int frameCount = 0;
    bool hasData = false;
    int largestLawCount = -1;
    QList<Scan> scans;
};

// What the user chose to export: the configuration details, or the data of
// a scan (-1 for every one) over a range of frames and of focal laws, each
// from a 0-based first to an end past the last, as raw codes or as
// amplitudes.
struct SheetCsvRequest
{
    bool data = false;
    qint32 scan = -1;
    qint32 firstFrame = 0;
    qint32 endFrame = 0;
    qint32 firstLaw = 0;
    qint32 endLaw = 0;
    bool rawData = false;
};

class SheetCsvDialogPrivate;

// The question of the sheet's CSV export: configuration details or data,
// and for data the format, the scan, the frames and the focal laws, the
// boxes counting from 1. The data options are offered only for a file with
// recorded data, and the focal-law row only for a file with scans.
class SheetCsvDialog : public QDialog
{
    Q_OBJECT

public:
    SheetCsvDialog(const SheetCsvFacts &facts, QWidget *parent = nullptr);
    ~SheetCsvDialog() override;

    SheetCsvRequest request() const;

private:
    QScopedPointer<SheetCsvDialogPrivate> d;
};
