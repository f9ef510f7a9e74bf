#include "translation.h"

#include "savedlanguage.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QTranslator>

Translation::Translation(QGuiApplication* application, QQmlEngine* engine)
    : QObject(nullptr), translator(nullptr), application(application), engine(engine)
{
    const QString folder = translationFolder();
    currentLanguage = savedLanguage();
    translator = new QTranslator(this);
    translator->load(currentLanguage, folder);
    install();
}

void Translation::changeLanguage(const QString& language)
{
    const QString folder = translationFolder();
    currentLanguage = language;
    // A failed load leaves the translator empty, so the ids themselves are shown.
    translator->load(language, folder);
    install();
    if (engine)
        engine->retranslate();
    emit languageChanged();
}

QString Translation::getCurrentLanguage() const
{
    return currentLanguage;
}

QString Translation::getTranslatedString(const QString& language, const QString& text) const
{
    QTranslator other;
    other.load(language, translationFolder());
    return other.translate(nullptr, text.toUtf8().constData(), nullptr, -1);
}

QString Translation::translationFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/languages/");
}

// Installing the one translator again makes the application send its language-change event;
// it is taken out first so that the application's list holds it only once.
void Translation::install()
{
    if (!application)
        return;
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::installTranslator(translator);
}
