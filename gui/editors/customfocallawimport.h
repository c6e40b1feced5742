#pragma once

class ConfigRoot;
class InspectionConfig;
class QFileInfo;
class QString;

// Imports focal laws made outside the program into the configuration of an
// open file, so that they travel with it: a CIVA law file with its companion
// into the inspection section, or an ESBT law file into one scan (chosen by
// the inspection's focal-law source). The files are checked by the law
// readers, then their bytes and name are stored in one transaction, which
// ends inside the hold: a failure, the configuration's refusal included,
// leaves the configuration as it was and is reported with the file's path in
// one error line and one critical box. True when the file was imported.
bool importCustomFocalLawFile(const QString &path, const QString &fileId, const QString &scanKey);

// The two imports; each answers an error text, empty on success. Under the
// lock; they may throw what the law readers throw.
QString importCivaLawFile(const QFileInfo &lawFile, InspectionConfig *inspection);
QString importEsbtLawFile(const QFileInfo &lawFile, ConfigRoot *config, const QString &scanKey);
