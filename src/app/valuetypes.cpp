/*
 * Registers four value types with Qt's meta-type system under their names, so that queued signal
 * connections can copy them between threads.
 */
#include "valuetypes.h"

#include "networkoperation.h"
#include "onewirecommand.h"
#include "post.h"
#include "settingslist.h"

#include <QMetaType>

void registerValueTypes()
{
    qRegisterMetaType<OneWireCommand>("OneWireCommand");
    qRegisterMetaType<Post>("Post");
    qRegisterMetaType<NetworkOperation>("NetworkOperation");
    qRegisterMetaType<SettingsList::Name>("SettingsList::Name");
}
