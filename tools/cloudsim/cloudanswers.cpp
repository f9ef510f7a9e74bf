/*
 * Looks up form fields and wraps JSON into answers; the object and array overloads go through the
 * document one, so the body is written in one place.
 */
#include "cloudanswers.h"

QString formValue(const QList<QPair<QString, QString>>& form, const QString& key, bool* present)
{
    // The first match wins when a key is repeated. A missing key and an empty value both read as
    // empty text, and only present separates them.
    for (const auto& pair : form) {
        if (pair.first == key) {
            if (present)
                *present = true;
            return pair.second;
        }
    }
    if (present)
        *present = false;
    return QString();
}

CloudAnswer jsonAnswer(int status, const QJsonDocument& document)
{
    CloudAnswer answer;
    answer.status = status;
    answer.body = document.toJson(QJsonDocument::Compact);
    return answer;
}

CloudAnswer jsonAnswer(int status, const QJsonObject& object)
{
    return jsonAnswer(status, QJsonDocument(object));
}

CloudAnswer jsonAnswer(int status, const QJsonArray& array)
{
    return jsonAnswer(status, QJsonDocument(array));
}
