#pragma once

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

class BleSimulator;

// velda-blesim's options for simulated Wavlet adapters.
struct SimWavletOptions
{
    SimWavletOptions();

    QList<QCommandLineOption> all() const;
    bool any(const QCommandLineParser& parser) const;
    // Adds the adapters the options ask for, with the PIN and restart time given; false with
    // error set on a value that cannot be used.
    bool addTo(BleSimulator& simulator, const QCommandLineParser& parser, const QString& pin,
               int restartMs, QString* error) const;

    QCommandLineOption wavlet;
    QCommandLineOption bootloader;
    QCommandLineOption image;
    QCommandLineOption version;
    QCommandLineOption fault;
    QCommandLineOption sensorsPeriod;
    QCommandLineOption sensors;
};

// An "etu_sensors" value written as hex digits (spaces allowed); empty when it is not one.
QByteArray simWavletSensorsFromHex(const QString& text);
