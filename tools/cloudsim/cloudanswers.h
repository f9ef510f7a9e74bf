#pragma once

#include "cloudscript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// What the stand-in's endpoints share: a request's form or query value by its key (present:
// whether the key was sent at all), and an answer carrying compact JSON.
QString formValue(const QList<QPair<QString, QString>>& form, const QString& key,
                  bool* present = nullptr);
CloudAnswer jsonAnswer(int status, const QJsonDocument& document);
CloudAnswer jsonAnswer(int status, const QJsonObject& object);
CloudAnswer jsonAnswer(int status, const QJsonArray& array);
