#pragma once

#include <QObject>
#include <QString>

class QGuiApplication;
class QQmlEngine;
class QTranslator;

// The interface language of the running program (the QML context object "translation"). The
// compiled translations are read from the "languages" folder beside the executable; without
// the file of the current language the interface shows the translation ids themselves.
class Translation : public QObject
{
    Q_OBJECT
public:
    Translation(QGuiApplication* application, QQmlEngine* engine);

    Q_INVOKABLE void changeLanguage(const QString& language);
    Q_INVOKABLE QString getCurrentLanguage() const;
    Q_INVOKABLE QString getTranslatedString(const QString& language, const QString& text) const;

signals:
    void languageChanged();

private:
    static QString translationFolder();
    void install();

    QTranslator* translator;
    QGuiApplication* application;
    QQmlEngine* engine;
    QString currentLanguage;
};
