<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="about_name">
        <source>about_name</source>
        <translation>About</translation>
    </message>
    <message id="account_forgotPassword">
        <source>account_forgotPassword</source>
        <translation>Forgot your password?</translation>
    </message>
    <message id="account_logIn">
        <source>account_logIn</source>
        <translation>Log in</translation>
    </message>
    <message id="account_login_validation_incorrectEmailOrPassword">
        <source>account_login_validation_incorrectEmailOrPassword</source>
        <translation>Incorrect e-mail address or password</translation>
    </message>
    <message id="account_login_validation_sessionExpired">
        <source>account_login_validation_sessionExpired</source>
        <translation>Your session has expired. Please log in again.</translation>
    </message>
    <message id="account_myAccount">
        <source>account_myAccount</source>
        <translation>My account</translation>
    </message>
    <message id="account_noAccount">
        <source>account_noAccount</source>
        <translation>Don't have an account? &lt;font color=#06AED5&gt;Sign up&lt;/font&gt;</translation>
    </message>
    <message id="account_notLoggedIn_abbreviated">
        <source>account_notLoggedIn_abbreviated</source>
        <translation>Not logged in</translation>
    </message>
    <message id="account_password">
        <source>account_password</source>
        <translation>Password</translation>
    </message>
    <message id="account_registration_result_failed_activationEmailSent">
        <source>account_registration_result_failed_activationEmailSent</source>
        <translation>Your account is not activated yet. Please follow the link in the activation e-mail we sent you.</translation>
    </message>
    <message id="account_skipRegistration">
        <source>account_skipRegistration</source>
        <translation>Continue without an account</translation>
    </message>
    <message id="alert_cordex_detected_desc">
        <source>alert_cordex_detected_desc</source>
        <translation>A Cordex adapter is connected to this computer. Do you want to use it? Connected Bluetooth devices will be disconnected.</translation>
    </message>
    <message id="alert_cordex_detected_title">
        <source>alert_cordex_detected_title</source>
        <translation>Cordex adapter detected</translation>
    </message>
    <message id="alert_disconnectedDevice_warning_desc">
        <source>alert_disconnectedDevice_warning_desc</source>
        <translation>The connection to the unit was interrupted. Check the cable; the station reconnects by itself.</translation>
    </message>
    <message id="alert_enterPin_title">
        <source>alert_enterPin_title</source>
        <translation>Enter the PIN</translation>
    </message>
    <message id="alert_nonZevDevice_desc1">
        <source>alert_nonZevDevice_desc1</source>
        <translation>Update its firmware to use every setting of this program.</translation>
    </message>
    <message id="alert_nonZevDevice_desc2">
        <source>alert_nonZevDevice_desc2</source>
        <translation>The update of this unit needs the Kestro programming card.</translation>
    </message>
    <message id="alert_nonZevDevice_title">
        <source>alert_nonZevDevice_title</source>
        <translation>This unit runs an older firmware generation</translation>
    </message>
    <message id="alert_updateAvailable_desc">
        <source>alert_updateAvailable_desc</source>
        <translation>A new version of Nortak Control Station is available. Do you want to update now? The program closes to install the update.</translation>
    </message>
    <message id="alert_updateAvailable_title">
        <source>alert_updateAvailable_title</source>
        <translation>Update available</translation>
    </message>
    <message id="alert_zevv2_available_seeMore">
        <source>alert_zevv2_available_seeMore</source>
        <translation>Show firmware</translation>
    </message>
    <message id="alert_zevv2_available_subtitle">
        <source>alert_zevv2_available_subtitle</source>
        <translation>A new generation of firmware is available for this unit. Before you update, read &lt;font color=#06AED5&gt;how to program the unit through the trigger&lt;/font&gt;.</translation>
    </message>
    <message id="alert_zevv2_available_subtitle_orvik">
        <source>alert_zevv2_available_subtitle_orvik</source>
        <translation>A new generation of firmware is available for this unit. Open the list of available firmware to install it.</translation>
    </message>
    <message id="alert_zevv2_available_title">
        <source>alert_zevv2_available_title</source>
        <translation>New firmware generation available</translation>
    </message>
    <message id="asgCalculator_name">
        <source>asgCalculator_name</source>
        <translation>Power calculator</translation>
    </message>
    <message id="dashboard_certifications_title">
        <source>dashboard_certifications_title</source>
        <translation>Certifications</translation>
    </message>
    <message id="dashboard_firmwareVersion_title">
        <source>dashboard_firmwareVersion_title</source>
        <translation>Firmware versions</translation>
    </message>
    <message id="dashboard_name">
        <source>dashboard_name</source>
        <translation>Dashboard</translation>
    </message>
    <message id="device_action_details">
        <source>device_action_details</source>
        <translation>Device details</translation>
    </message>
    <message id="device_state_recognizing">
        <source>device_state_recognizing</source>
        <translation>Recognizing the device…</translation>
    </message>
    <message id="device_state_reconnecting">
        <source>device_state_reconnecting</source>
        <translation>Reconnecting…</translation>
    </message>
    <message id="devices_cordex_name">
        <source>devices_cordex_name</source>
        <translation>Cordex</translation>
    </message>
    <message id="devices_firmwareEdition_advanced">
        <source>devices_firmwareEdition_advanced</source>
        <translation>Advanced</translation>
    </message>
    <message id="devices_firmwareEdition_basic">
        <source>devices_firmwareEdition_basic</source>
        <translation>Basic</translation>
    </message>
    <message id="devices_firmwareEdition_expert">
        <source>devices_firmwareEdition_expert</source>
        <translation>Expert</translation>
    </message>
    <message id="devices_kestro_name">
        <source>devices_kestro_name</source>
        <translation>Kestro</translation>
    </message>
    <message id="devices_orvikv2_name">
        <source>devices_orvikv2_name</source>
        <translation>Orvik v2</translation>
    </message>
    <message id="devices_orvikv2drevo_name">
        <source>devices_orvikv2drevo_name</source>
        <translation>Orvik v2 Drevo</translation>
    </message>
    <message id="devices_orvikv3_name">
        <source>devices_orvikv3_name</source>
        <translation>Orvik v3</translation>
    </message>
    <message id="devices_pelvarv2_name">
        <source>devices_pelvarv2_name</source>
        <translation>Pelvar v2</translation>
    </message>
    <message id="devices_pelvarv3_name">
        <source>devices_pelvarv3_name</source>
        <translation>Pelvar v3</translation>
    </message>
    <message id="devices_tallo_name">
        <source>devices_tallo_name</source>
        <translation>Tallo</translation>
    </message>
    <message id="devices_unsupported_name">
        <source>devices_unsupported_name</source>
        <translation>Unsupported device</translation>
    </message>
    <message id="devices_wavlet_name">
        <source>devices_wavlet_name</source>
        <translation>Wavlet</translation>
    </message>
    <message id="diagnostics_dtcList_all">
        <source>diagnostics_dtcList_all</source>
        <translation>All</translation>
    </message>
    <message id="diagnostics_dtcList_current">
        <source>diagnostics_dtcList_current</source>
        <translation>Current</translation>
    </message>
    <message id="diagnostics_name">
        <source>diagnostics_name</source>
        <translation>Diagnostics</translation>
    </message>
    <message id="ecosystem_list_title">
        <source>ecosystem_list_title</source>
        <translation>My equipment</translation>
    </message>
    <message id="etuSettings_activeBrake_name">
        <source>etuSettings_activeBrake_name</source>
        <translation>Active brake</translation>
    </message>
    <message id="etuSettings_burstMode_name">
        <source>etuSettings_burstMode_name</source>
        <translation>Burst mode</translation>
    </message>
    <message id="etuSettings_cycleDetection_name">
        <source>etuSettings_cycleDetection_name</source>
        <translation>Cycle detection</translation>
    </message>
    <message id="etuSettings_equalizer_name">
        <source>etuSettings_equalizer_name</source>
        <translation>Equalizer</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_name">
        <source>etuSettings_fireSelectorMode_name</source>
        <translation>Fire selector mode</translation>
    </message>
    <message id="etuSettings_gearRatio_name">
        <source>etuSettings_gearRatio_name</source>
        <translation>Gear ratio</translation>
    </message>
    <message id="etuSettings_lowAmmoWarning_name">
        <source>etuSettings_lowAmmoWarning_name</source>
        <translation>Low ammo warning</translation>
    </message>
    <message id="etuSettings_magazineCapacity_name">
        <source>etuSettings_magazineCapacity_name</source>
        <translation>Magazine capacity</translation>
    </message>
    <message id="etuSettings_magazineMode_name">
        <source>etuSettings_magazineMode_name</source>
        <translation>Magazine mode</translation>
    </message>
    <message id="etuSettings_preCocking_name">
        <source>etuSettings_preCocking_name</source>
        <translation>Pre-cocking</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_name">
        <source>etuSettings_profilesOfSettings_name</source>
        <translation>Setting profiles</translation>
    </message>
    <message id="etuSettings_regionalLock_name">
        <source>etuSettings_regionalLock_name</source>
        <translation>Regional lock</translation>
    </message>
    <message id="etuSettings_reloadTime_name">
        <source>etuSettings_reloadTime_name</source>
        <translation>Reload time</translation>
    </message>
    <message id="etuSettings_rofControl_name">
        <source>etuSettings_rofControl_name</source>
        <translation>Rate of fire control</translation>
    </message>
    <message id="etuSettings_seriesSafetyLimit_name">
        <source>etuSettings_seriesSafetyLimit_name</source>
        <translation>Series safety limit</translation>
    </message>
    <message id="etuSettings_sniperDelay_name">
        <source>etuSettings_sniperDelay_name</source>
        <translation>Sniper delay</translation>
    </message>
    <message id="etuSettings_vibrationNotification_name">
        <source>etuSettings_vibrationNotification_name</source>
        <translation>Vibration notifications</translation>
    </message>
    <message id="firmwareType_standard">
        <source>firmwareType_standard</source>
        <translation>Standard</translation>
    </message>
    <message id="firmwareType_talloReady">
        <source>firmwareType_talloReady</source>
        <translation>Tallo ready</translation>
    </message>
    <message id="general_name">
        <source>general_name</source>
        <translation>General</translation>
    </message>
    <message id="help_name">
        <source>help_name</source>
        <translation>Help</translation>
    </message>
    <message id="languages_machineTranslateLanguageAlert_subtitle">
        <source>languages_machineTranslateLanguageAlert_subtitle</source>
        <translation>This language was translated by machine, so some texts may be inaccurate. You can help improve them on &lt;font color=#06AED5&gt;our translation page&lt;/font&gt;. Do you want to keep this language?</translation>
    </message>
    <message id="languages_machineTranslateLanguageAlert_title">
        <source>languages_machineTranslateLanguageAlert_title</source>
        <translation>Machine translation</translation>
    </message>
    <message id="languages_name">
        <source>languages_name</source>
        <translation>Language</translation>
    </message>
    <message id="languages_otherLanguage">
        <source>languages_otherLanguage</source>
        <translation>Choose another language</translation>
    </message>
    <message id="license_name">
        <source>license_name</source>
        <translation>License</translation>
    </message>
    <message id="magazine_name">
        <source>magazine_name</source>
        <translation>Magazine</translation>
    </message>
    <message id="manualReport_sendReport">
        <source>manualReport_sendReport</source>
        <translation>Send report</translation>
    </message>
    <message id="misc_accept">
        <source>misc_accept</source>
        <translation>Accept</translation>
    </message>
    <message id="misc_back">
        <source>misc_back</source>
        <translation>Back</translation>
    </message>
    <message id="misc_cancel">
        <source>misc_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="misc_close">
        <source>misc_close</source>
        <translation>Close</translation>
    </message>
    <message id="misc_connect">
        <source>misc_connect</source>
        <translation>Connect</translation>
    </message>
    <message id="misc_email">
        <source>misc_email</source>
        <translation>E-mail</translation>
    </message>
    <message id="misc_ignore">
        <source>misc_ignore</source>
        <translation>Ignore</translation>
    </message>
    <message id="misc_notificationBar_clearDtcFailed">
        <source>misc_notificationBar_clearDtcFailed</source>
        <translation>Could not clear the trouble codes</translation>
    </message>
    <message id="misc_notificationBar_defaultSettingsRestored">
        <source>misc_notificationBar_defaultSettingsRestored</source>
        <translation>Default settings restored</translation>
    </message>
    <message id="misc_notificationBar_deviceBlocked">
        <source>misc_notificationBar_deviceBlocked</source>
        <translation>This unit is locked: its settings cannot be read or changed</translation>
    </message>
    <message id="misc_notificationBar_deviceDisconnected">
        <source>misc_notificationBar_deviceDisconnected</source>
        <translation>Device disconnected</translation>
    </message>
    <message id="misc_notificationBar_dtcCleared">
        <source>misc_notificationBar_dtcCleared</source>
        <translation>Trouble codes cleared</translation>
    </message>
    <message id="misc_notificationBar_factorySettingsRestored">
        <source>misc_notificationBar_factorySettingsRestored</source>
        <translation>Factory settings restored</translation>
    </message>
    <message id="misc_notificationBar_loadOptimalSettingsFailed">
        <source>misc_notificationBar_loadOptimalSettingsFailed</source>
        <translation>Could not load the optimal settings</translation>
    </message>
    <message id="misc_notificationBar_newAppAvailable">
        <source>misc_notificationBar_newAppAvailable</source>
        <translation>A new version of Nortak Control Station is available</translation>
    </message>
    <message id="misc_notificationBar_optimalSettingsLoaded">
        <source>misc_notificationBar_optimalSettingsLoaded</source>
        <translation>Optimal settings loaded</translation>
    </message>
    <message id="misc_notificationBar_restoreDefaultSettingsFailed">
        <source>misc_notificationBar_restoreDefaultSettingsFailed</source>
        <translation>Could not restore the default settings</translation>
    </message>
    <message id="misc_notificationBar_restoreFactorySettingsFailed">
        <source>misc_notificationBar_restoreFactorySettingsFailed</source>
        <translation>Could not restore the factory settings</translation>
    </message>
    <message id="misc_notificationBar_settingsSaved">
        <source>misc_notificationBar_settingsSaved</source>
        <translation>Settings saved</translation>
    </message>
    <message id="misc_notificationBar_settingsSaveFailed">
        <source>misc_notificationBar_settingsSaveFailed</source>
        <translation>Could not save the setting %1</translation>
    </message>
    <message id="misc_notificationBar_statisticsCleared">
        <source>misc_notificationBar_statisticsCleared</source>
        <translation>Statistics cleared</translation>
    </message>
    <message id="misc_ok">
        <source>misc_ok</source>
        <translation>OK</translation>
    </message>
    <message id="misc_profile">
        <source>misc_profile</source>
        <translation>Profile</translation>
    </message>
    <message id="misc_update">
        <source>misc_update</source>
        <translation>Update</translation>
    </message>
    <message id="misc_yes">
        <source>misc_yes</source>
        <translation>Yes</translation>
    </message>
    <message id="networkConnection_result_failed_noConnection">
        <source>networkConnection_result_failed_noConnection</source>
        <translation>No connection to the server. Check your internet connection and try again.</translation>
    </message>
    <message id="newDevice_name">
        <source>newDevice_name</source>
        <translation>New device</translation>
    </message>
    <message id="preferences_name">
        <source>preferences_name</source>
        <translation>Preferences</translation>
    </message>
    <message id="preview_bar_title">
        <source>preview_bar_title</source>
        <translation>Preview: %1</translation>
    </message>
    <message id="preview_name">
        <source>preview_name</source>
        <translation>Preview</translation>
    </message>
    <message id="preview_unavailableIn">
        <source>preview_unavailableIn</source>
        <translation>Not available in preview mode</translation>
    </message>
    <message id="privacy_name">
        <source>privacy_name</source>
        <translation>Privacy</translation>
    </message>
    <message id="privacyPolicy_name">
        <source>privacyPolicy_name</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="savedPins_action_save">
        <source>savedPins_action_save</source>
        <translation>Remember this PIN</translation>
    </message>
    <message id="selector_name">
        <source>selector_name</source>
        <translation>Selector</translation>
    </message>
    <message id="settings_battery_name">
        <source>settings_battery_name</source>
        <translation>Battery</translation>
    </message>
    <message id="statistics_category_airsoft">
        <source>statistics_category_airsoft</source>
        <translation>Airsoft</translation>
    </message>
    <message id="statistics_category_electrical">
        <source>statistics_category_electrical</source>
        <translation>Electrical</translation>
    </message>
    <message id="statistics_clear_undo">
        <source>statistics_clear_undo</source>
        <translation>Do you want to undo clearing the statistics?</translation>
    </message>
    <message id="submitFeedback_name">
        <source>submitFeedback_name</source>
        <translation>Send feedback</translation>
    </message>
    <message id="telemetry_name">
        <source>telemetry_name</source>
        <translation>Statistics</translation>
    </message>
    <message id="trigger_name">
        <source>trigger_name</source>
        <translation>Trigger</translation>
    </message>
    <message id="undo_alert">
        <source>undo_alert</source>
        <translation>Undo</translation>
    </message>
    <message id="undo_alert_holder">
        <source>undo_alert_holder</source>
        <translation>Do you want to undo the change to %1?</translation>
    </message>
    <message id="undo_sheet_button">
        <source>undo_sheet_button</source>
        <translation>Undo</translation>
    </message>
    <message id="usb_troubleshooting_name">
        <source>usb_troubleshooting_name</source>
        <translation>USB troubleshooting</translation>
    </message>
    <message id="veldaMail_name">
        <source>veldaMail_name</source>
        <translation>Inbox</translation>
    </message>
</context>
</TS>
