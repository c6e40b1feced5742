#pragma once

#include <QString>
#include <QStringList>

class EncodersConfig;
class FileNode;
class InspectionConfig;
class PartConfig;
class SummaryProblemCache;

// The HTML summary of an open file's configuration that LayoutItemSummary
// shows: what makes the configuration invalid, the file's unmet conditions,
// then the file, the inspection, the part, the encoders when in use, the
// probes with their wedges and the scans. Composed under the parameter
// lock; never throws, shows no message and logs nothing. An invalid product
// identification gives its one problem line only. Null: the empty text. With
// a cache the problem lines are taken from it while nothing was committed
// since it kept them (a pane's compositions).
QString composeSummary(FileNode *file, SummaryProblemCache *cache = nullptr);

// The messages of the file's failing checks: about the file as a whole when
// general is set, else about the named probe, else about the named scan;
// each check's messages once, an empty one too. Empty for a null file.
QStringList collectRemarks(FileNode *file, bool general, const QString &probeName, const QString &scanName);

QString inspectionSummary(InspectionConfig &inspection, bool hasData, const QString &date);
QString partSummary(PartConfig &part);
QString encodersSummary(EncodersConfig &encoders, bool hasData, const QString &fileSize);
