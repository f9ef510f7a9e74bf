#include "qmlutilitytypes.h"

#include "devicedropdownmenuhelper.h"
#include "qdoublevaluearg.h"
#include "qmldoublevaluepreview.h"
#include "qquickroundedrectanglepainteditem.h"

#include <QQmlEngine>

void registerQmlUtilityTypes()
{
    qmlRegisterType<QQuickRoundedRectanglePaintedItem>("RoundedRectangle", 1, 0,
                                                       "RoundedRectangle");
    qRegisterMetaType<QDoubleValueArg*>("QDoubleValueArg *");
    qmlRegisterType<QmlDoubleValuePreview>("QmlUtils", 1, 0, "DoubleValuePreview");
    qmlRegisterType<DeviceDropdownMenuHelper>("DeviceDropdownMenuHelper", 1, 0,
                                              "DeviceDropdownMenuHelper");
}
