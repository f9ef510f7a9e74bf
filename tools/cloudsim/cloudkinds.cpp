/*
 * Holds the fixed table of request kinds and finds a row by its name. Both functions work on the
 * same static list, which is built on first use and handed out as const.
 */
#include "cloudkinds.h"

const QList<CloudRequestKind>& cloudRequestKinds()
{
    // The numbers run from 1 to 26 without a gap, so the kind with number n stands at index n - 1.
    // Keep that order when adding a row.
    static const QList<CloudRequestKind> kinds{
        {1, "RESERVED_1", false, "reserved_1"},
        {2, "APPLICATION_INFO", false, "application_info"},
        {3, "DEVICE_FIRMWARE_INFO", false, "device_firmware_info"},
        {4, "CORDEX_FIRMWARE_INFO", false, "cordex_firmware_info"},
        {5, "CORDEX_FIRMWARE_DOWNLOAD", false, "cordex_firmware_download"},
        {6, "DEVICE_FIRMWARE_DOWNLOAD", false, "device_firmware_download"},
        {7, "DEVICE_UPGRADE_ACK", false, "device_upgrade_ack"},
        {8, "RESERVED_8", false, "reserved_8"},
        {9, "KESTRO_FIRMWARE_INFO", false, "kestro_firmware_info"},
        {10, "KESTRO_FIRMWARE_DOWNLOAD", false, "kestro_firmware_download"},
        {11, "FIRMWARE_DOWNLOAD_LOG", false, "firmware_download_log"},
        {12, "LOGIN", true, "login"},
        {13, "REGISTRATION", true, "registration"},
        {14, "ACCOUNT_EDIT", true, "account_edit"},
        {15, "FEEDBACK", true, "feedback"},
        {16, "CORDEX_REPORT", false, "cordex_report"},
        {17, "DEVICE_REPORT", false, "device_report"},
        {18, "OEM_DATA", false, "oem_data"},
        {19, "EMAIL_CHECK", true, "email_check"},
        {20, "NICK_CHECK", true, "nick_check"},
        {21, "PASSWORD_RESET", true, "password_reset"},
        {22, "WAVLET_DEVICE_REPORT", false, "wavlet_device_report"},
        {23, "ECOSYSTEM_DATA", true, "ecosystem_data"},
        {24, "REPLICA_REGISTRATION", true, "replica_registration"},
        {25, "GEARBOX_REGISTRATION", true, "gearbox_registration"},
        {26, "ECOSYSTEM_ITEM_REMOVE", true, "ecosystem_item_remove"},
    };
    return kinds;
}

// Searches from the start and compares case-sensitively, returning nullptr when no name matches.
// The pointer leads into the static list, so it stays valid for the life of the program and the
// caller must not delete it.
const CloudRequestKind* cloudRequestKind(const QString& name)
{
    for (const CloudRequestKind& kind : cloudRequestKinds()) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}
