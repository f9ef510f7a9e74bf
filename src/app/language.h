#pragma once

#include <QObject>
#include <QString>

// Language helpers for QML (app.language): the stored language choice and the rich-text link
// maker for translated texts.
class Language : public QObject
{
    Q_OBJECT
public:
    explicit Language(QObject* parent = nullptr);

    Q_INVOKABLE QString currentSetting() const;
    Q_INVOKABLE QString appendHyperlink(const QString& s, const QString& link) const;
};
