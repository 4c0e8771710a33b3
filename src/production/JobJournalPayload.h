#pragma once

#include "production/DefectEntry.h"
#include "production/DowntimeEntry.h"
#include "production/JobSave.h"
#include "production/RunningJob.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// What a journal entry of the day report holds: the running job as the screen had it and the
// action's own input, each written whole and read back field for field, so that a replay builds the
// very statements the action would have sent.
QJsonObject jobPayload(const RunningJob& job);
RunningJob jobFromPayload(const QJsonObject& payload);

QJsonObject saveRequestPayload(const JobSaveRequest& request);
JobSaveRequest saveRequestFromPayload(const QJsonObject& payload);

QJsonArray defectLinesPayload(const QList<DefectLine>& lines);
QList<DefectLine> defectLinesFromPayload(const QJsonArray& payload);

QJsonArray downtimeLinesPayload(const QList<DowntimeLine>& lines);
QList<DowntimeLine> downtimeLinesFromPayload(const QJsonArray& payload);
