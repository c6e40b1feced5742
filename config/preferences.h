#pragma once

#include "config/preferencesbase.h"

class AnnotationColumnSelection;
namespace hmi {
namespace param {
class IntValueLeaf;
} // namespace param
} // namespace hmi

// The preferences object of the program: the root's child "prefs", created
// at parameter-system start-up and destroyed at its shut-down. After the
// general preferences it holds the choice of the annotation table's columns.
class Preferences : public PreferencesBase
{
    Q_OBJECT

public:
    Preferences(hmi::param::Param *parent, const QString &name);

    // The last choice of the sheet's CSV export: configuration details or
    // recorded data.
    enum CsvExportChoice : unsigned {
        CsvConfigurationDetails = 0,
        CsvData = 1,
    };
    hmi::param::IntValueLeaf *csvExportChoice() const { return m_ptrCsvExportChoice; }
    // The switches of the annotation table's optional columns.
    AnnotationColumnSelection *annotationColumnSelection() const { return m_ptrAnnotationColumnSelection; }

private:
    hmi::param::IntValueLeaf *m_ptrCsvExportChoice;
    AnnotationColumnSelection *m_ptrAnnotationColumnSelection;
};

// Under the parameter lock, creates the preferences object as a child of the
// parent and keeps it as the global preferences object.
void createPreferences(hmi::param::Param *parent, const QString &name);
// Under the parameter lock, deletes the global preferences object, if it is
// still alive, and forgets it.
void destroyPreferences();
