/*
 * Makes the C++ classes behind the interface known to the QML type system. runStation calls this
 * before the engine loads its root file, because imports are resolved during loading.
 */
#include "qmlutilitytypes.h"

#include "devicedropdownmenuhelper.h"
#include "diagnostics.h"
#include "gradientbarhelper.h"
#include "qdoublevaluearg.h"
#include "qmldoublevaluepreview.h"
#include "qquickroundedrectanglepainteditem.h"
#include "selectorcalibration.h"
#include "settingslist.h"
#include "statementsmanager.h"
#include "triggercalibration.h"

#include <QQmlEngine>

void registerQmlTypes()
{
    // The arguments after the class are module name, major and minor version, and the name used in
    // QML, which can differ from the class name, as here.
    qmlRegisterType<SettingsList>("SettingsList", 1, 0, "Settings");
    qmlRegisterType<TriggerCalibration>("TriggerCalibration", 1, 0, "TriggerCalibration");
    qmlRegisterType<SelectorCalibration>("SelectorCalibration", 1, 0, "SelectorCalibration");
    qmlRegisterType<QQuickRoundedRectanglePaintedItem>("RoundedRectangle", 1, 0,
                                                       "RoundedRectangle");
    qmlRegisterType<Diagnostics>("Diagnostics", 1, 0, "Diagnostics");
    // Registers only the pointer type that the valuePreview signal carries; QML cannot create this
    // object itself.
    qRegisterMetaType<QDoubleValueArg*>("QDoubleValueArg *");
    qmlRegisterType<QmlDoubleValuePreview>("QmlUtils", 1, 0, "DoubleValuePreview");
    qmlRegisterType<GradientBarHelper>("GradientBarHelper", 1, 0, "GradientBarHelper");
    qmlRegisterType<DeviceDropdownMenuHelper>("DeviceDropdownMenuHelper", 1, 0,
                                              "DeviceDropdownMenuHelper");
    qmlRegisterType<StatementsManager>("StatementsManager", 1, 0, "StatementsManager");
}
