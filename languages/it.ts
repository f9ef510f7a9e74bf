<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="about_name">
        <source>about_name</source>
        <translation type="unfinished">About</translation>
    </message>
    <message id="account_forgotPassword">
        <source>account_forgotPassword</source>
        <translation type="unfinished">Forgot your password?</translation>
    </message>
    <message id="account_logIn">
        <source>account_logIn</source>
        <translation type="unfinished">Log in</translation>
    </message>
    <message id="account_login_validation_incorrectEmailOrPassword">
        <source>account_login_validation_incorrectEmailOrPassword</source>
        <translation type="unfinished">Incorrect e-mail address or password</translation>
    </message>
    <message id="account_login_validation_sessionExpired">
        <source>account_login_validation_sessionExpired</source>
        <translation type="unfinished">Your session has expired. Please log in again.</translation>
    </message>
    <message id="account_myAccount">
        <source>account_myAccount</source>
        <translation type="unfinished">My account</translation>
    </message>
    <message id="account_noAccount">
        <source>account_noAccount</source>
        <translation type="unfinished">Don't have an account? &lt;font color=#06AED5&gt;Sign up&lt;/font&gt;</translation>
    </message>
    <message id="account_notLoggedIn_abbreviated">
        <source>account_notLoggedIn_abbreviated</source>
        <translation type="unfinished">Not logged in</translation>
    </message>
    <message id="account_password">
        <source>account_password</source>
        <translation type="unfinished">Password</translation>
    </message>
    <message id="account_registration_result_failed_activationEmailSent">
        <source>account_registration_result_failed_activationEmailSent</source>
        <translation type="unfinished">Your account is not activated yet. Please follow the link in the activation e-mail we sent you.</translation>
    </message>
    <message id="account_skipRegistration">
        <source>account_skipRegistration</source>
        <translation type="unfinished">Continue without an account</translation>
    </message>
    <message id="alert_abortingUpdateFirmware_desc">
        <source>alert_abortingUpdateFirmware_desc</source>
        <translation type="unfinished">The unit stays in its bootloader until a firmware is installed.</translation>
    </message>
    <message id="alert_abortingUpdateFirmware_title">
        <source>alert_abortingUpdateFirmware_title</source>
        <translation type="unfinished">Abort the update?</translation>
    </message>
    <message id="alert_cordex_detected_desc">
        <source>alert_cordex_detected_desc</source>
        <translation type="unfinished">A Cordex adapter is connected to this computer. Do you want to use it? Connected Bluetooth devices will be disconnected.</translation>
    </message>
    <message id="alert_cordex_detected_title">
        <source>alert_cordex_detected_title</source>
        <translation type="unfinished">Cordex adapter detected</translation>
    </message>
    <message id="alert_disconnectedDevice_warning_desc">
        <source>alert_disconnectedDevice_warning_desc</source>
        <translation type="unfinished">The connection to the unit was lost. Check the cable between the adapter and the unit.</translation>
    </message>
    <message id="alert_enterPin_title">
        <source>alert_enterPin_title</source>
        <translation type="unfinished">Enter the PIN of the device</translation>
    </message>
    <message id="alert_nonZevDevice_desc1">
        <source>alert_nonZevDevice_desc1</source>
        <translation type="unfinished">This unit has firmware of an older generation. Update it to use every setting of this program.</translation>
    </message>
    <message id="alert_nonZevDevice_desc2">
        <source>alert_nonZevDevice_desc2</source>
        <translation type="unfinished">Units of this kind can also be programmed with the Kestro programming card.</translation>
    </message>
    <message id="alert_nonZevDevice_title">
        <source>alert_nonZevDevice_title</source>
        <translation type="unfinished">Older unit generation</translation>
    </message>
    <message id="alert_updateAvailable_desc">
        <source>alert_updateAvailable_desc</source>
        <translation type="unfinished">A new version of Nortak Control Station is available. Do you want to update now? The program closes to install the update.</translation>
    </message>
    <message id="alert_updateAvailable_title">
        <source>alert_updateAvailable_title</source>
        <translation type="unfinished">Update available</translation>
    </message>
    <message id="alert_updatingFirmware_title">
        <source>alert_updatingFirmware_title</source>
        <translation type="unfinished">Updating firmware</translation>
    </message>
    <message id="alert_updatingFirmware_warning_desc">
        <source>alert_updatingFirmware_warning_desc</source>
        <translation type="unfinished">Do not disconnect the unit or close the program until the update has finished.</translation>
    </message>
    <message id="alert_zevv2_available_seeMore">
        <source>alert_zevv2_available_seeMore</source>
        <translation type="unfinished">Show firmware</translation>
    </message>
    <message id="alert_zevv2_available_subtitle">
        <source>alert_zevv2_available_subtitle</source>
        <translation type="unfinished">A new generation of firmware is available for this unit. Before you update, read &lt;font color=#06AED5&gt;how to program the unit through the trigger&lt;/font&gt;.</translation>
    </message>
    <message id="alert_zevv2_available_subtitle_orvik">
        <source>alert_zevv2_available_subtitle_orvik</source>
        <translation type="unfinished">A new generation of firmware is available for this unit. Open the list of available firmware to install it.</translation>
    </message>
    <message id="alert_zevv2_available_title">
        <source>alert_zevv2_available_title</source>
        <translation type="unfinished">New firmware generation available</translation>
    </message>
    <message id="asgCalculator_name">
        <source>asgCalculator_name</source>
        <translation type="unfinished">Power calculator</translation>
    </message>
    <message id="dashboard_certifications_title">
        <source>dashboard_certifications_title</source>
        <translation type="unfinished">Certifications</translation>
    </message>
    <message id="dashboard_firmwareVersion_title">
        <source>dashboard_firmwareVersion_title</source>
        <translation type="unfinished">Firmware versions</translation>
    </message>
    <message id="dashboard_name">
        <source>dashboard_name</source>
        <translation type="unfinished">Dashboard</translation>
    </message>
    <message id="device_action_details">
        <source>device_action_details</source>
        <translation type="unfinished">Device details</translation>
    </message>
    <message id="device_state_recognizing">
        <source>device_state_recognizing</source>
        <translation type="unfinished">Recognizing the device…</translation>
    </message>
    <message id="device_state_reconnecting">
        <source>device_state_reconnecting</source>
        <translation type="unfinished">Reconnecting…</translation>
    </message>
    <message id="devices_cordex_name">
        <source>devices_cordex_name</source>
        <translation type="unfinished">Cordex</translation>
    </message>
    <message id="devices_firmwareEdition_advanced">
        <source>devices_firmwareEdition_advanced</source>
        <translation type="unfinished">Advanced</translation>
    </message>
    <message id="devices_firmwareEdition_basic">
        <source>devices_firmwareEdition_basic</source>
        <translation type="unfinished">Basic</translation>
    </message>
    <message id="devices_firmwareEdition_expert">
        <source>devices_firmwareEdition_expert</source>
        <translation type="unfinished">Expert</translation>
    </message>
    <message id="devices_kestro_name">
        <source>devices_kestro_name</source>
        <translation type="unfinished">Kestro</translation>
    </message>
    <message id="devices_orvikv2_name">
        <source>devices_orvikv2_name</source>
        <translation type="unfinished">Orvik v2</translation>
    </message>
    <message id="devices_orvikv2drevo_name">
        <source>devices_orvikv2drevo_name</source>
        <translation type="unfinished">Orvik v2 Drevo</translation>
    </message>
    <message id="devices_orvikv3_name">
        <source>devices_orvikv3_name</source>
        <translation type="unfinished">Orvik v3</translation>
    </message>
    <message id="devices_pelvarv2_name">
        <source>devices_pelvarv2_name</source>
        <translation type="unfinished">Pelvar v2</translation>
    </message>
    <message id="devices_pelvarv3_name">
        <source>devices_pelvarv3_name</source>
        <translation type="unfinished">Pelvar v3</translation>
    </message>
    <message id="devices_tallo_name">
        <source>devices_tallo_name</source>
        <translation type="unfinished">Tallo</translation>
    </message>
    <message id="devices_unsupported_name">
        <source>devices_unsupported_name</source>
        <translation type="unfinished">Unsupported device</translation>
    </message>
    <message id="devices_wavlet_name">
        <source>devices_wavlet_name</source>
        <translation type="unfinished">Wavlet</translation>
    </message>
    <message id="diagnostics_dtcList_all">
        <source>diagnostics_dtcList_all</source>
        <translation type="unfinished">All</translation>
    </message>
    <message id="diagnostics_dtcList_current">
        <source>diagnostics_dtcList_current</source>
        <translation type="unfinished">Current</translation>
    </message>
    <message id="diagnostics_name">
        <source>diagnostics_name</source>
        <translation type="unfinished">Diagnostics</translation>
    </message>
    <message id="ecosystem_list_title">
        <source>ecosystem_list_title</source>
        <translation type="unfinished">My equipment</translation>
    </message>
    <message id="etuSettings_activeBrake_name">
        <source>etuSettings_activeBrake_name</source>
        <translation type="unfinished">Active brake</translation>
    </message>
    <message id="etuSettings_burstMode_name">
        <source>etuSettings_burstMode_name</source>
        <translation type="unfinished">Burst mode</translation>
    </message>
    <message id="etuSettings_cycleDetection_name">
        <source>etuSettings_cycleDetection_name</source>
        <translation type="unfinished">Cycle detection</translation>
    </message>
    <message id="etuSettings_equalizer_name">
        <source>etuSettings_equalizer_name</source>
        <translation type="unfinished">Equalizer</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_name">
        <source>etuSettings_fireSelectorMode_name</source>
        <translation type="unfinished">Fire selector mode</translation>
    </message>
    <message id="etuSettings_gearRatio_name">
        <source>etuSettings_gearRatio_name</source>
        <translation type="unfinished">Gear ratio</translation>
    </message>
    <message id="etuSettings_lowAmmoWarning_name">
        <source>etuSettings_lowAmmoWarning_name</source>
        <translation type="unfinished">Low ammo warning</translation>
    </message>
    <message id="etuSettings_magazineCapacity_name">
        <source>etuSettings_magazineCapacity_name</source>
        <translation type="unfinished">Magazine capacity</translation>
    </message>
    <message id="etuSettings_magazineMode_name">
        <source>etuSettings_magazineMode_name</source>
        <translation type="unfinished">Magazine mode</translation>
    </message>
    <message id="etuSettings_preCocking_name">
        <source>etuSettings_preCocking_name</source>
        <translation type="unfinished">Pre-cocking</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_name">
        <source>etuSettings_profilesOfSettings_name</source>
        <translation type="unfinished">Setting profiles</translation>
    </message>
    <message id="etuSettings_regionalLock_name">
        <source>etuSettings_regionalLock_name</source>
        <translation type="unfinished">Regional lock</translation>
    </message>
    <message id="etuSettings_reloadTime_name">
        <source>etuSettings_reloadTime_name</source>
        <translation type="unfinished">Reload time</translation>
    </message>
    <message id="etuSettings_rofControl_name">
        <source>etuSettings_rofControl_name</source>
        <translation type="unfinished">Rate of fire control</translation>
    </message>
    <message id="etuSettings_seriesSafetyLimit_name">
        <source>etuSettings_seriesSafetyLimit_name</source>
        <translation type="unfinished">Series safety limit</translation>
    </message>
    <message id="etuSettings_sniperDelay_name">
        <source>etuSettings_sniperDelay_name</source>
        <translation type="unfinished">Sniper delay</translation>
    </message>
    <message id="etuSettings_vibrationNotification_name">
        <source>etuSettings_vibrationNotification_name</source>
        <translation type="unfinished">Vibration notifications</translation>
    </message>
    <message id="firmwareType_standard">
        <source>firmwareType_standard</source>
        <translation type="unfinished">Standard</translation>
    </message>
    <message id="firmwareType_talloReady">
        <source>firmwareType_talloReady</source>
        <translation type="unfinished">Tallo ready</translation>
    </message>
    <message id="general_name">
        <source>general_name</source>
        <translation type="unfinished">General</translation>
    </message>
    <message id="help_name">
        <source>help_name</source>
        <translation type="unfinished">Help</translation>
    </message>
    <message id="languages_machineTranslateLanguageAlert_subtitle">
        <source>languages_machineTranslateLanguageAlert_subtitle</source>
        <translation type="unfinished">This language was translated by machine, so some texts may be inaccurate. You can help improve them on &lt;font color=#06AED5&gt;our translation page&lt;/font&gt;. Do you want to keep this language?</translation>
    </message>
    <message id="languages_machineTranslateLanguageAlert_title">
        <source>languages_machineTranslateLanguageAlert_title</source>
        <translation type="unfinished">Machine translation</translation>
    </message>
    <message id="languages_name">
        <source>languages_name</source>
        <translation type="unfinished">Language</translation>
    </message>
    <message id="languages_otherLanguage">
        <source>languages_otherLanguage</source>
        <translation type="unfinished">Choose another language</translation>
    </message>
    <message id="license_name">
        <source>license_name</source>
        <translation type="unfinished">License</translation>
    </message>
    <message id="magazine_name">
        <source>magazine_name</source>
        <translation type="unfinished">Magazine</translation>
    </message>
    <message id="manualReport_sendReport">
        <source>manualReport_sendReport</source>
        <translation type="unfinished">Send report</translation>
    </message>
    <message id="misc_abort">
        <source>misc_abort</source>
        <translation type="unfinished">Abort</translation>
    </message>
    <message id="misc_accept">
        <source>misc_accept</source>
        <translation type="unfinished">Accept</translation>
    </message>
    <message id="misc_back">
        <source>misc_back</source>
        <translation type="unfinished">Back</translation>
    </message>
    <message id="misc_cancel">
        <source>misc_cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message id="misc_close">
        <source>misc_close</source>
        <translation type="unfinished">Close</translation>
    </message>
    <message id="misc_connect">
        <source>misc_connect</source>
        <translation type="unfinished">Connect</translation>
    </message>
    <message id="misc_email">
        <source>misc_email</source>
        <translation type="unfinished">E-mail</translation>
    </message>
    <message id="misc_ignore">
        <source>misc_ignore</source>
        <translation type="unfinished">Ignore</translation>
    </message>
    <message id="misc_notificationBar_clearDtcFailed">
        <source>misc_notificationBar_clearDtcFailed</source>
        <translation type="unfinished">Could not clear the trouble codes</translation>
    </message>
    <message id="misc_notificationBar_defaultSettingsRestored">
        <source>misc_notificationBar_defaultSettingsRestored</source>
        <translation type="unfinished">Default settings restored</translation>
    </message>
    <message id="misc_notificationBar_deviceBlocked">
        <source>misc_notificationBar_deviceBlocked</source>
        <translation type="unfinished">This unit is locked: its settings cannot be read or changed</translation>
    </message>
    <message id="misc_notificationBar_deviceDisconnected">
        <source>misc_notificationBar_deviceDisconnected</source>
        <translation type="unfinished">Device disconnected</translation>
    </message>
    <message id="misc_notificationBar_dtcCleared">
        <source>misc_notificationBar_dtcCleared</source>
        <translation type="unfinished">Trouble codes cleared</translation>
    </message>
    <message id="misc_notificationBar_factorySettingsRestored">
        <source>misc_notificationBar_factorySettingsRestored</source>
        <translation type="unfinished">Factory settings restored</translation>
    </message>
    <message id="misc_notificationBar_loadOptimalSettingsFailed">
        <source>misc_notificationBar_loadOptimalSettingsFailed</source>
        <translation type="unfinished">Could not load the optimal settings</translation>
    </message>
    <message id="misc_notificationBar_newAppAvailable">
        <source>misc_notificationBar_newAppAvailable</source>
        <translation type="unfinished">A new version of Nortak Control Station is available</translation>
    </message>
    <message id="misc_notificationBar_optimalSettingsLoaded">
        <source>misc_notificationBar_optimalSettingsLoaded</source>
        <translation type="unfinished">Optimal settings loaded</translation>
    </message>
    <message id="misc_notificationBar_restoreDefaultSettingsFailed">
        <source>misc_notificationBar_restoreDefaultSettingsFailed</source>
        <translation type="unfinished">Could not restore the default settings</translation>
    </message>
    <message id="misc_notificationBar_restoreFactorySettingsFailed">
        <source>misc_notificationBar_restoreFactorySettingsFailed</source>
        <translation type="unfinished">Could not restore the factory settings</translation>
    </message>
    <message id="misc_notificationBar_settingsSaveFailed">
        <source>misc_notificationBar_settingsSaveFailed</source>
        <translation type="unfinished">Could not save the setting %1</translation>
    </message>
    <message id="misc_notificationBar_settingsSaved">
        <source>misc_notificationBar_settingsSaved</source>
        <translation type="unfinished">Settings saved</translation>
    </message>
    <message id="misc_notificationBar_statisticsCleared">
        <source>misc_notificationBar_statisticsCleared</source>
        <translation type="unfinished">Statistics cleared</translation>
    </message>
    <message id="misc_ok">
        <source>misc_ok</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message id="misc_profile">
        <source>misc_profile</source>
        <translation type="unfinished">Profile</translation>
    </message>
    <message id="misc_update">
        <source>misc_update</source>
        <translation type="unfinished">Update</translation>
    </message>
    <message id="misc_yes">
        <source>misc_yes</source>
        <translation type="unfinished">Yes</translation>
    </message>
    <message id="misc_yesAbort">
        <source>misc_yesAbort</source>
        <translation type="unfinished">Yes, abort</translation>
    </message>
    <message id="networkConnection_result_failed_noConnection">
        <source>networkConnection_result_failed_noConnection</source>
        <translation type="unfinished">No connection to the server. Check your internet connection and try again.</translation>
    </message>
    <message id="newDevice_name">
        <source>newDevice_name</source>
        <translation type="unfinished">New device</translation>
    </message>
    <message id="preferences_name">
        <source>preferences_name</source>
        <translation type="unfinished">Preferences</translation>
    </message>
    <message id="preview_bar_title">
        <source>preview_bar_title</source>
        <translation type="unfinished">Preview: %1</translation>
    </message>
    <message id="preview_name">
        <source>preview_name</source>
        <translation type="unfinished">Preview</translation>
    </message>
    <message id="preview_unavailableIn">
        <source>preview_unavailableIn</source>
        <translation type="unfinished">Not available in preview mode</translation>
    </message>
    <message id="privacyPolicy_name">
        <source>privacyPolicy_name</source>
        <translation type="unfinished">Privacy policy</translation>
    </message>
    <message id="privacy_name">
        <source>privacy_name</source>
        <translation type="unfinished">Privacy</translation>
    </message>
    <message id="savedPins_action_save">
        <source>savedPins_action_save</source>
        <translation type="unfinished">Remember the PIN</translation>
    </message>
    <message id="selector_name">
        <source>selector_name</source>
        <translation type="unfinished">Selector</translation>
    </message>
    <message id="settings_battery_name">
        <source>settings_battery_name</source>
        <translation type="unfinished">Battery</translation>
    </message>
    <message id="statistics_category_airsoft">
        <source>statistics_category_airsoft</source>
        <translation type="unfinished">Airsoft</translation>
    </message>
    <message id="statistics_category_electrical">
        <source>statistics_category_electrical</source>
        <translation type="unfinished">Electrical</translation>
    </message>
    <message id="statistics_clear_undo">
        <source>statistics_clear_undo</source>
        <translation type="unfinished">Do you want to undo clearing the statistics?</translation>
    </message>
    <message id="submitFeedback_name">
        <source>submitFeedback_name</source>
        <translation type="unfinished">Send feedback</translation>
    </message>
    <message id="telemetry_name">
        <source>telemetry_name</source>
        <translation type="unfinished">Statistics</translation>
    </message>
    <message id="trigger_name">
        <source>trigger_name</source>
        <translation type="unfinished">Trigger</translation>
    </message>
    <message id="undo_alert">
        <source>undo_alert</source>
        <translation type="unfinished">Undo</translation>
    </message>
    <message id="undo_alert_holder">
        <source>undo_alert_holder</source>
        <translation type="unfinished">Do you want to undo the change to %1?</translation>
    </message>
    <message id="undo_sheet_button">
        <source>undo_sheet_button</source>
        <translation type="unfinished">Undo</translation>
    </message>
    <message id="usb_troubleshooting_name">
        <source>usb_troubleshooting_name</source>
        <translation type="unfinished">USB troubleshooting</translation>
    </message>
    <message id="veldaMail_name">
        <source>veldaMail_name</source>
        <translation type="unfinished">Inbox</translation>
    </message>
    <message id="etuSettings_activeBrake_brake_adaptive">
        <source>etuSettings_activeBrake_brake_adaptive</source>
        <translation type="unfinished">Adaptive</translation>
    </message>
    <message id="etuSettings_activeBrake_brake_manualPwm">
        <source>etuSettings_activeBrake_brake_manualPwm</source>
        <translation type="unfinished">Manual PWM</translation>
    </message>
    <message id="etuSettings_activeBrake_brake_title">
        <source>etuSettings_activeBrake_brake_title</source>
        <translation type="unfinished">Brake</translation>
    </message>
    <message id="etuSettings_activeBrake_pwm_title">
        <source>etuSettings_activeBrake_pwm_title</source>
        <translation type="unfinished">Braking power</translation>
    </message>
    <message id="etuSettings_activeBrake_summary_manualPwm">
        <source>etuSettings_activeBrake_summary_manualPwm</source>
        <translation type="unfinished">Manual PWM, %1</translation>
    </message>
    <message id="etuSettings_brushlessMode_name">
        <source>etuSettings_brushlessMode_name</source>
        <translation type="unfinished">Brushless mode</translation>
    </message>
    <message id="etuSettings_cycleDetection_manual">
        <source>etuSettings_cycleDetection_manual</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message id="etuSettings_cycleDetection_manual_burstManual_title">
        <source>etuSettings_cycleDetection_manual_burstManual_title</source>
        <translation type="unfinished">Burst cycle time</translation>
    </message>
    <message id="etuSettings_cycleDetection_manual_semiManual_title">
        <source>etuSettings_cycleDetection_manual_semiManual_title</source>
        <translation type="unfinished">Semi cycle time</translation>
    </message>
    <message id="etuSettings_cycleDetection_title">
        <source>etuSettings_cycleDetection_title</source>
        <translation type="unfinished">Cycle detection</translation>
    </message>
    <message id="etuSettings_gearRatio_19thTooth_title">
        <source>etuSettings_gearRatio_19thTooth_title</source>
        <translation type="unfinished">19th tooth</translation>
    </message>
    <message id="etuSettings_gearRatio_dualSectorGear_title">
        <source>etuSettings_gearRatio_dualSectorGear_title</source>
        <translation type="unfinished">Dual sector gear</translation>
    </message>
    <message id="etuSettings_gearRatio_highSpeed_title">
        <source>etuSettings_gearRatio_highSpeed_title</source>
        <translation type="unfinished">High speed</translation>
    </message>
    <message id="etuSettings_gearRatio_lowSpeed_title">
        <source>etuSettings_gearRatio_lowSpeed_title</source>
        <translation type="unfinished">Low speed</translation>
    </message>
    <message id="etuSettings_gearRatio_normalSpeed_title">
        <source>etuSettings_gearRatio_normalSpeed_title</source>
        <translation type="unfinished">Normal speed</translation>
    </message>
    <message id="etuSettings_seriesSafetyLimit_count_title">
        <source>etuSettings_seriesSafetyLimit_count_title</source>
        <translation type="unfinished">Number of shots</translation>
    </message>
    <message id="etuSettings_vibrationNotification_warnings">
        <source>etuSettings_vibrationNotification_warnings</source>
        <translation type="unfinished">Warnings</translation>
    </message>
    <message id="etuSettings_vibrationNotification_warningsAndInfo">
        <source>etuSettings_vibrationNotification_warningsAndInfo</source>
        <translation type="unfinished">Warnings and information</translation>
    </message>
    <message id="settings_battery_cell_2">
        <source>settings_battery_cell_2</source>
        <translation type="unfinished">2 cells</translation>
    </message>
    <message id="settings_battery_cell_3">
        <source>settings_battery_cell_3</source>
        <translation type="unfinished">3 cells</translation>
    </message>
    <message id="settings_battery_cell_4">
        <source>settings_battery_cell_4</source>
        <translation type="unfinished">4 cells</translation>
    </message>
    <message id="settings_battery_cell_auto">
        <source>settings_battery_cell_auto</source>
        <translation type="unfinished">Automatic</translation>
    </message>
    <message id="settings_battery_cells_title">
        <source>settings_battery_cells_title</source>
        <translation type="unfinished">Cells</translation>
    </message>
    <message id="settings_battery_cutoff_title">
        <source>settings_battery_cutoff_title</source>
        <translation type="unfinished">Cut-off voltage</translation>
    </message>
    <message id="settings_battery_lowWarning_title">
        <source>settings_battery_lowWarning_title</source>
        <translation type="unfinished">Low battery warning</translation>
    </message>
    <message id="settings_battery_lowWarning_value_title">
        <source>settings_battery_lowWarning_value_title</source>
        <translation type="unfinished">Warning voltage</translation>
    </message>
    <message id="settings_battery_protection_life">
        <source>settings_battery_protection_life</source>
        <translation type="unfinished">LiFe</translation>
    </message>
    <message id="settings_battery_protection_lipo">
        <source>settings_battery_protection_lipo</source>
        <translation type="unfinished">LiPo</translation>
    </message>
    <message id="settings_battery_protection_manual">
        <source>settings_battery_protection_manual</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message id="settings_battery_protection_title">
        <source>settings_battery_protection_title</source>
        <translation type="unfinished">Protection</translation>
    </message>
    <message id="settings_battery_summary_protection">
        <source>settings_battery_summary_protection</source>
        <translation type="unfinished">Protection: %1</translation>
    </message>
    <message id="settings_battery_summary_protectionWithWarning">
        <source>settings_battery_summary_protectionWithWarning</source>
        <translation type="unfinished">Protection: %1, warning: %2</translation>
    </message>
    <message id="settings_value_off">
        <source>settings_value_off</source>
        <translation type="unfinished">Off</translation>
    </message>
    <message id="settings_value_on">
        <source>settings_value_on</source>
        <translation type="unfinished">On</translation>
    </message>
    <message id="tooltip_etuFunction_activeBrake">
        <source>tooltip_etuFunction_activeBrake</source>
        <translation type="unfinished">The active brake stops the motor right after a cycle, so that the piston stays in place and the next shot comes sooner.</translation>
    </message>
    <message id="tooltip_etuFunction_activeBrake_adaptive_desc">
        <source>tooltip_etuFunction_activeBrake_adaptive_desc</source>
        <translation type="unfinished">The unit sets the braking power itself from the measured cycles.</translation>
    </message>
    <message id="tooltip_etuFunction_activeBrake_adaptive_title">
        <source>tooltip_etuFunction_activeBrake_adaptive_title</source>
        <translation type="unfinished">Adaptive</translation>
    </message>
    <message id="tooltip_etuFunction_activeBrake_manual_desc">
        <source>tooltip_etuFunction_activeBrake_manual_desc</source>
        <translation type="unfinished">The motor is braked with the power you set.</translation>
    </message>
    <message id="tooltip_etuFunction_activeBrake_manual_title">
        <source>tooltip_etuFunction_activeBrake_manual_title</source>
        <translation type="unfinished">Manual PWM</translation>
    </message>
    <message id="tooltip_etuFunction_battery">
        <source>tooltip_etuFunction_battery</source>
        <translation type="unfinished">Protects the battery from deep discharge and warns you before it is empty.</translation>
    </message>
    <message id="tooltip_etuFunction_battery_cells">
        <source>tooltip_etuFunction_battery_cells</source>
        <translation type="unfinished">The number of cells of the battery, or automatic detection.</translation>
    </message>
    <message id="tooltip_etuFunction_battery_lowWarning">
        <source>tooltip_etuFunction_battery_lowWarning</source>
        <translation type="unfinished">The voltage at which the unit warns you by vibration.</translation>
    </message>
    <message id="tooltip_etuFunction_battery_protection">
        <source>tooltip_etuFunction_battery_protection</source>
        <translation type="unfinished">The battery type, which sets the voltage at which the unit switches off.</translation>
    </message>
    <message id="tooltip_etuFunction_brushlessMode">
        <source>tooltip_etuFunction_brushlessMode</source>
        <translation type="unfinished">Adapts the motor control to a brushless motor.</translation>
    </message>
    <message id="tooltip_etuFunction_cycleDetection">
        <source>tooltip_etuFunction_cycleDetection</source>
        <translation type="unfinished">Cycle detection watches the gears with the gear sensor, so that every shot ends with a complete cycle.</translation>
    </message>
    <message id="tooltip_etuFunction_gearRatio">
        <source>tooltip_etuFunction_gearRatio</source>
        <translation type="unfinished">The gear set of your gearbox.</translation>
    </message>
    <message id="tooltip_etuFunction_seriesSafetyLimit">
        <source>tooltip_etuFunction_seriesSafetyLimit</source>
        <translation type="unfinished">Stops a series after this number of shots, even while the trigger stays pulled.</translation>
    </message>
    <message id="tooltip_etuFunction_vibrationNotifications">
        <source>tooltip_etuFunction_vibrationNotifications</source>
        <translation type="unfinished">Which events the unit reports by vibration.</translation>
    </message>
    <message id="unitHolder_bbs">
        <source>unitHolder_bbs</source>
        <translation type="unfinished">%1 BBs</translation>
    </message>
    <message id="unitHolder_ms">
        <source>unitHolder_ms</source>
        <translation type="unfinished">%1 ms</translation>
    </message>
    <message id="unitHolder_percent">
        <source>unitHolder_percent</source>
        <translation type="unfinished">%1%</translation>
    </message>
    <message id="unitHolder_v">
        <source>unitHolder_v</source>
        <translation type="unfinished">%1 V</translation>
    </message>
    <message id="alert_restoreDefaultSettings_desc">
        <source>alert_restoreDefaultSettings_desc</source>
        <translation type="unfinished">Choose the settings to restore to their defaults.</translation>
    </message>
    <message id="alert_restoreDefaultSettings_staticProfile_title">
        <source>alert_restoreDefaultSettings_staticProfile_title</source>
        <translation type="unfinished">Settings without profiles</translation>
    </message>
    <message id="alert_restoreDefaultSettings_title">
        <source>alert_restoreDefaultSettings_title</source>
        <translation type="unfinished">Restore the default settings?</translation>
    </message>
    <message id="alert_loadOptimalSettings_title">
        <source>alert_loadOptimalSettings_title</source>
        <translation type="unfinished">Load the optimal settings?</translation>
    </message>
    <message id="alert_restoreFactorySettings_title">
        <source>alert_restoreFactorySettings_title</source>
        <translation type="unfinished">Restore the factory settings?</translation>
    </message>
    <message id="contextMenu_restoreDefaultSettings">
        <source>contextMenu_restoreDefaultSettings</source>
        <translation type="unfinished">Restore default settings</translation>
    </message>
    <message id="contextMenu_restoreFactorySettings">
        <source>contextMenu_restoreFactorySettings</source>
        <translation type="unfinished">Restore factory settings</translation>
    </message>
    <message id="etuSensors_gear_break_title">
        <source>etuSensors_gear_break_title</source>
        <translation type="unfinished">Break</translation>
    </message>
    <message id="etuSensors_gear_cam_title">
        <source>etuSensors_gear_cam_title</source>
        <translation type="unfinished">Cam</translation>
    </message>
    <message id="etuSensors_gear_fullSection_title">
        <source>etuSensors_gear_fullSection_title</source>
        <translation type="unfinished">Full-section gear sensor</translation>
    </message>
    <message id="etuSensors_gear_halfSection_title">
        <source>etuSensors_gear_halfSection_title</source>
        <translation type="unfinished">Half-section gear sensor</translation>
    </message>
    <message id="etuSensors_gear_standard_title">
        <source>etuSensors_gear_standard_title</source>
        <translation type="unfinished">Gear sensor</translation>
    </message>
    <message id="etuSensors_gear_tooth_title">
        <source>etuSensors_gear_tooth_title</source>
        <translation type="unfinished">Tooth</translation>
    </message>
    <message id="etuSettings_blockedBy_brushlessMode">
        <source>etuSettings_blockedBy_brushlessMode</source>
        <translation type="unfinished">Not available while brushless mode is on</translation>
    </message>
    <message id="etuSettings_blockedBy_cycleDetection">
        <source>etuSettings_blockedBy_cycleDetection</source>
        <translation type="unfinished">Not available with the current cycle detection setting</translation>
    </message>
    <message id="etuSettings_blockedBy_regionalLock">
        <source>etuSettings_blockedBy_regionalLock</source>
        <translation type="unfinished">Not available while the regional lock is on</translation>
    </message>
    <message id="etuSettings_camSensor_blockedBy_cycleDetection">
        <source>etuSettings_camSensor_blockedBy_cycleDetection</source>
        <translation type="unfinished">The cam sensor works only while cycle detection is on</translation>
    </message>
    <message id="etuSettings_changeProfileViaSelector_blockedBy_profilesOfSettings_disabled">
        <source>etuSettings_changeProfileViaSelector_blockedBy_profilesOfSettings_disabled</source>
        <translation type="unfinished">Turn the profiles of settings on first</translation>
    </message>
    <message id="etuSettings_gearSensor_blockedBy_cycleDetection">
        <source>etuSettings_gearSensor_blockedBy_cycleDetection</source>
        <translation type="unfinished">The gear sensor works only while cycle detection is on</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_activeProfile_title">
        <source>etuSettings_profilesOfSettings_activeProfile_title</source>
        <translation type="unfinished">Active profile</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_changeProfileViaSelector_title">
        <source>etuSettings_profilesOfSettings_changeProfileViaSelector_title</source>
        <translation type="unfinished">Change the profile with the fire selector</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_popup_disablingProfilability_currentProfile">
        <source>etuSettings_profilesOfSettings_popup_disablingProfilability_currentProfile</source>
        <translation type="unfinished">(active)</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_popup_disablingProfilability_desc">
        <source>etuSettings_profilesOfSettings_popup_disablingProfilability_desc</source>
        <translation type="unfinished">Choose the profile whose settings the unit keeps.</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_popup_disablingProfilability_title">
        <source>etuSettings_profilesOfSettings_popup_disablingProfilability_title</source>
        <translation type="unfinished">Turn the profiles off?</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_popup_enablingProfilability_desc">
        <source>etuSettings_profilesOfSettings_popup_enablingProfilability_desc</source>
        <translation type="unfinished">Each profile keeps its own settings; %1 becomes the active profile.</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_popup_enablingProfilability_title">
        <source>etuSettings_profilesOfSettings_popup_enablingProfilability_title</source>
        <translation type="unfinished">Turn the profiles on?</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_summary_on_switchable">
        <source>etuSettings_profilesOfSettings_summary_on_switchable</source>
        <translation type="unfinished">On, changed with the fire selector</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_summary_on_unswitchable">
        <source>etuSettings_profilesOfSettings_summary_on_unswitchable</source>
        <translation type="unfinished">On</translation>
    </message>
    <message id="misc_enable">
        <source>misc_enable</source>
        <translation type="unfinished">Enable</translation>
    </message>
    <message id="misc_save">
        <source>misc_save</source>
        <translation type="unfinished">Save</translation>
    </message>
    <message id="misc_select">
        <source>misc_select</source>
        <translation type="unfinished">Select</translation>
    </message>
    <message id="tooltip_etuFunction_profilesOfSettings">
        <source>tooltip_etuFunction_profilesOfSettings</source>
        <translation type="unfinished">An expert unit keeps up to three sets of settings, the profiles.</translation>
    </message>
    <message id="tooltip_etuFunction_profilesOfSettings_activeProfile">
        <source>tooltip_etuFunction_profilesOfSettings_activeProfile</source>
        <translation type="unfinished">The profile the unit uses now.</translation>
    </message>
    <message id="tooltip_etuFunction_profilesOfSettings_changeProfileViaSelector">
        <source>tooltip_etuFunction_profilesOfSettings_changeProfileViaSelector</source>
        <translation type="unfinished">Lets you change the active profile with the replica's fire selector.</translation>
    </message>
    <message id="tooltip_etuFunction_profilesOfSettings_profilesOfSettings">
        <source>tooltip_etuFunction_profilesOfSettings_profilesOfSettings</source>
        <translation type="unfinished">With profiles on, each profile holds its own values of the settings that have profiles.</translation>
    </message>
    <message id="etuSettings_magazineMode_title">
        <source>etuSettings_magazineMode_title</source>
        <translation type="unfinished">Mode</translation>
    </message>
    <message id="etuSettings_magazineMode_simulated">
        <source>etuSettings_magazineMode_simulated</source>
        <translation type="unfinished">Simulated</translation>
    </message>
    <message id="etuSettings_magazineMode_boltCatch">
        <source>etuSettings_magazineMode_boltCatch</source>
        <translation type="unfinished">Bolt catch</translation>
    </message>
    <message id="etuSettings_magazineCapacity_title">
        <source>etuSettings_magazineCapacity_title</source>
        <translation type="unfinished">Capacity</translation>
    </message>
    <message id="etuSettings_reloadTime_title">
        <source>etuSettings_reloadTime_title</source>
        <translation type="unfinished">Reload time</translation>
    </message>
    <message id="etuSettings_lowAmmoWarning_title">
        <source>etuSettings_lowAmmoWarning_title</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message id="etuSettings_lowAmmoWarning_value_title">
        <source>etuSettings_lowAmmoWarning_value_title</source>
        <translation type="unfinished">Warn at</translation>
    </message>
    <message id="etuSettings_blockedBy_magazineMode">
        <source>etuSettings_blockedBy_magazineMode</source>
        <translation type="unfinished">Unavailable while the magazine mode is off.</translation>
    </message>
    <message id="etuSettings_blockedBy_magazineLowAmmoWarning">
        <source>etuSettings_blockedBy_magazineLowAmmoWarning</source>
        <translation type="unfinished">In bolt-catch mode the capacity is used only by the low-ammunition warning: turn the warning on first.</translation>
    </message>
    <message id="etuSensors_boltCatch_title">
        <source>etuSensors_boltCatch_title</source>
        <translation type="unfinished">Bolt catch</translation>
    </message>
    <message id="etuSensors_boltCatch_empty_title">
        <source>etuSensors_boltCatch_empty_title</source>
        <translation type="unfinished">Empty</translation>
    </message>
    <message id="etuSensors_boltCatch_ready_title">
        <source>etuSensors_boltCatch_ready_title</source>
        <translation type="unfinished">Ready</translation>
    </message>
    <message id="etuSettings_boltCatchSensor_blockedBy_wrongMagazineMode">
        <source>etuSettings_boltCatchSensor_blockedBy_wrongMagazineMode</source>
        <translation type="unfinished">The bolt-catch sensor works only with the magazine mode set to bolt catch.</translation>
    </message>
    <message id="tooltip_etuFunction_magazineMode">
        <source>tooltip_etuFunction_magazineMode</source>
        <translation type="unfinished">A simulated magazine stops the replica after the set number of shots until you reload; in bolt-catch mode the unit follows the magazine's bolt catch.</translation>
    </message>
    <message id="tooltip_etuFunction_magazineCapacity">
        <source>tooltip_etuFunction_magazineCapacity</source>
        <translation type="unfinished">The number of shots in one magazine.</translation>
    </message>
    <message id="tooltip_etuFunction_magazineReloadTime">
        <source>tooltip_etuFunction_magazineReloadTime</source>
        <translation type="unfinished">How long a reload of the simulated magazine takes.</translation>
    </message>
    <message id="tooltip_etuFunction_magazineLowAmmoWarning">
        <source>tooltip_etuFunction_magazineLowAmmoWarning</source>
        <translation type="unfinished">The unit warns when this many shots are left in the magazine.</translation>
    </message>
    <message id="unitHolder_s">
        <source>unitHolder_s</source>
        <translation type="unfinished">%1 s</translation>
    </message>
    <message id="etuSettings_equalizer_manual_value_title">
        <source>etuSettings_equalizer_manual_value_title</source>
        <translation type="unfinished">Value</translation>
    </message>
    <message id="etuSettings_equalizer_mode_1lvl">
        <source>etuSettings_equalizer_mode_1lvl</source>
        <translation type="unfinished">One-level</translation>
    </message>
    <message id="etuSettings_equalizer_mode_2lvl">
        <source>etuSettings_equalizer_mode_2lvl</source>
        <translation type="unfinished">Two-level</translation>
    </message>
    <message id="etuSettings_equalizer_mode_manual">
        <source>etuSettings_equalizer_mode_manual</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message id="etuSettings_equalizer_mode_title">
        <source>etuSettings_equalizer_mode_title</source>
        <translation type="unfinished">Mode</translation>
    </message>
    <message id="etuSettings_equalizer_summary_manual">
        <source>etuSettings_equalizer_summary_manual</source>
        <translation type="unfinished">Manual, %1</translation>
    </message>
    <message id="etuSettings_preCocking_auto_title">
        <source>etuSettings_preCocking_auto_title</source>
        <translation type="unfinished">Auto fire</translation>
    </message>
    <message id="etuSettings_preCocking_boost_high">
        <source>etuSettings_preCocking_boost_high</source>
        <translation type="unfinished">High</translation>
    </message>
    <message id="etuSettings_preCocking_boost_low">
        <source>etuSettings_preCocking_boost_low</source>
        <translation type="unfinished">Low</translation>
    </message>
    <message id="etuSettings_preCocking_boost_mid">
        <source>etuSettings_preCocking_boost_mid</source>
        <translation type="unfinished">Mid</translation>
    </message>
    <message id="etuSettings_preCocking_boost_title">
        <source>etuSettings_preCocking_boost_title</source>
        <translation type="unfinished">Boost</translation>
    </message>
    <message id="etuSettings_preCocking_burst_title">
        <source>etuSettings_preCocking_burst_title</source>
        <translation type="unfinished">Burst</translation>
    </message>
    <message id="etuSettings_preCocking_mode_auto">
        <source>etuSettings_preCocking_mode_auto</source>
        <translation type="unfinished">Auto</translation>
    </message>
    <message id="etuSettings_preCocking_mode_manual">
        <source>etuSettings_preCocking_mode_manual</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message id="etuSettings_preCocking_mode_title">
        <source>etuSettings_preCocking_mode_title</source>
        <translation type="unfinished">Mode</translation>
    </message>
    <message id="etuSettings_preCocking_semi_title">
        <source>etuSettings_preCocking_semi_title</source>
        <translation type="unfinished">Semi</translation>
    </message>
    <message id="etuSettings_preCocking_summary_auto">
        <source>etuSettings_preCocking_summary_auto</source>
        <translation type="unfinished">Auto, boost %1</translation>
    </message>
    <message id="etuSettings_preCocking_summary_manual_1param">
        <source>etuSettings_preCocking_summary_manual_1param</source>
        <translation type="unfinished">Manual, %1</translation>
    </message>
    <message id="etuSettings_preCocking_summary_manual_3param">
        <source>etuSettings_preCocking_summary_manual_3param</source>
        <translation type="unfinished">Manual, semi %1, burst %2, auto %3</translation>
    </message>
    <message id="etuSettings_preCocking_viaFireSelector">
        <source>etuSettings_preCocking_viaFireSelector</source>
        <translation type="unfinished">Switch with the fire selector</translation>
    </message>
    <message id="etuSettings_rofControl_adaptiveValue_title">
        <source>etuSettings_rofControl_adaptiveValue_title</source>
        <translation type="unfinished">Rate of fire</translation>
    </message>
    <message id="etuSettings_rofControl_delayValue_title">
        <source>etuSettings_rofControl_delayValue_title</source>
        <translation type="unfinished">Delay</translation>
    </message>
    <message id="etuSettings_rofControl_pwmValue_title">
        <source>etuSettings_rofControl_pwmValue_title</source>
        <translation type="unfinished">PWM</translation>
    </message>
    <message id="etuSettings_rofControl_summary_adaptive">
        <source>etuSettings_rofControl_summary_adaptive</source>
        <translation type="unfinished">Adaptive, %1</translation>
    </message>
    <message id="etuSettings_rofControl_summary_manualDelay">
        <source>etuSettings_rofControl_summary_manualDelay</source>
        <translation type="unfinished">Manual delay, %1</translation>
    </message>
    <message id="etuSettings_rofControl_summary_manualPwm">
        <source>etuSettings_rofControl_summary_manualPwm</source>
        <translation type="unfinished">Manual PWM, %1</translation>
    </message>
    <message id="etuSettings_rofControl_summary_manualPwmDelay">
        <source>etuSettings_rofControl_summary_manualPwmDelay</source>
        <translation type="unfinished">Manual PWM %1 and delay %2</translation>
    </message>
    <message id="etuSettings_rofControl_type_adaptive">
        <source>etuSettings_rofControl_type_adaptive</source>
        <translation type="unfinished">Adaptive</translation>
    </message>
    <message id="etuSettings_rofControl_type_manualDelay">
        <source>etuSettings_rofControl_type_manualDelay</source>
        <translation type="unfinished">Manual delay</translation>
    </message>
    <message id="etuSettings_rofControl_type_manualDelayPwm">
        <source>etuSettings_rofControl_type_manualDelayPwm</source>
        <translation type="unfinished">Manual delay and PWM</translation>
    </message>
    <message id="etuSettings_rofControl_type_manualPwm">
        <source>etuSettings_rofControl_type_manualPwm</source>
        <translation type="unfinished">Manual PWM</translation>
    </message>
    <message id="etuSettings_rofControl_type_title">
        <source>etuSettings_rofControl_type_title</source>
        <translation type="unfinished">Type</translation>
    </message>
    <message id="etuSettings_sniperDelay_manual">
        <source>etuSettings_sniperDelay_manual</source>
        <translation type="unfinished">Manual</translation>
    </message>
    <message id="etuSettings_sniperDelay_manualWithVibration">
        <source>etuSettings_sniperDelay_manualWithVibration</source>
        <translation type="unfinished">Manual with vibration</translation>
    </message>
    <message id="etuSettings_sniperDelay_summary_manual">
        <source>etuSettings_sniperDelay_summary_manual</source>
        <translation type="unfinished">Manual, %1</translation>
    </message>
    <message id="etuSettings_sniperDelay_summary_manualWithVibration">
        <source>etuSettings_sniperDelay_summary_manualWithVibration</source>
        <translation type="unfinished">Manual with vibration, %1</translation>
    </message>
    <message id="etuSettings_sniperDelay_time_title">
        <source>etuSettings_sniperDelay_time_title</source>
        <translation type="unfinished">Delay</translation>
    </message>
    <message id="tooltip_etuFunction_equalizer">
        <source>tooltip_etuFunction_equalizer</source>
        <translation type="unfinished">The equalizer keeps the rate of fire steady as the battery runs down.</translation>
    </message>
    <message id="tooltip_etuFunction_preCocking">
        <source>tooltip_etuFunction_preCocking</source>
        <translation type="unfinished">Pre-cocking leaves the spring partly drawn after a shot, so that the next shot leaves sooner.</translation>
    </message>
    <message id="tooltip_etuFunction_rof">
        <source>tooltip_etuFunction_rof</source>
        <translation type="unfinished">Rate-of-fire control slows the motor down, by a lower PWM, by a delay between shots, or to a rate of fire that the unit keeps by itself.</translation>
    </message>
    <message id="tooltip_etuFunction_sniperDelay">
        <source>tooltip_etuFunction_sniperDelay</source>
        <translation type="unfinished">The sniper delay holds back the next shot for a set time after each shot.</translation>
    </message>
    <message id="unitHolder_rps">
        <source>unitHolder_rps</source>
        <translation type="unfinished">%1 rps</translation>
    </message>
    <message id="dashboard_veldaVersion_title_desktop">
        <source>dashboard_veldaVersion_title_desktop</source>
        <translation type="unfinished">Desktop app version</translation>
    </message>
    <message id="device_state_disconnected">
        <source>device_state_disconnected</source>
        <translation type="unfinished">Disconnected</translation>
    </message>
    <message id="statements_deviceBlocked">
        <source>statements_deviceBlocked</source>
        <translation type="unfinished">%1 is blocked. Contact us on the messenger to unblock it.</translation>
    </message>
    <message id="statements_firmwareUpdateAvailable">
        <source>statements_firmwareUpdateAvailable</source>
        <translation type="unfinished">A firmware update is available for %1.</translation>
    </message>
    <message id="statements_noMainProgramDetected">
        <source>statements_noMainProgramDetected</source>
        <translation type="unfinished">No main program was found on %1. Install a firmware version.</translation>
    </message>
    <message id="statements_unsupportedDeviceDetected">
        <source>statements_unsupportedDeviceDetected</source>
        <translation type="unfinished">This device is not supported by this version of the program. Update the program.</translation>
    </message>
    <message id="alert_ble_selected_title">
        <source>alert_ble_selected_title</source>
        <translation type="unfinished">Connect the Bluetooth device?</translation>
    </message>
    <message id="alert_ble_selected_desc">
        <source>alert_ble_selected_desc</source>
        <translation type="unfinished">The Cordex adapter is connected. To connect the Bluetooth device, the adapter is set aside.</translation>
    </message>
    <message id="bleDevice_state_connected">
        <source>bleDevice_state_connected</source>
        <translation type="unfinished">Connected</translation>
    </message>
    <message id="bleDevice_state_notAvailable">
        <source>bleDevice_state_notAvailable</source>
        <translation type="unfinished">Not available</translation>
    </message>
    <message id="bleDevice_state_notConnected">
        <source>bleDevice_state_notConnected</source>
        <translation type="unfinished">Not connected</translation>
    </message>
    <message id="device_action_unpair">
        <source>device_action_unpair</source>
        <translation type="unfinished">Forget this device</translation>
    </message>
    <message id="device_connecting_device">
        <source>device_connecting_device</source>
        <translation type="unfinished">Connecting to %1…</translation>
    </message>
    <message id="device_connecting_failed">
        <source>device_connecting_failed</source>
        <translation type="unfinished">The device could not be connected. Try again.</translation>
    </message>
    <message id="device_connecting_wrongPin_title">
        <source>device_connecting_wrongPin_title</source>
        <translation type="unfinished">Wrong PIN. Try again.</translation>
    </message>
    <message id="howTo_connectTallo_name">
        <source>howTo_connectTallo_name</source>
        <translation type="unfinished">How to connect the Tallo</translation>
    </message>
    <message id="howTo_connectViaUSB_name">
        <source>howTo_connectViaUSB_name</source>
        <translation type="unfinished">How to connect by USB</translation>
    </message>
    <message id="howTo_connect_name">
        <source>howTo_connect_name</source>
        <translation type="unfinished">How to connect</translation>
    </message>
    <message id="misc_downloadDriver">
        <source>misc_downloadDriver</source>
        <translation type="unfinished">Download the driver</translation>
    </message>
    <message id="newDevice_disconnectToConnectNew">
        <source>newDevice_disconnectToConnectNew</source>
        <translation type="unfinished">Disconnect a device to connect another one</translation>
    </message>
    <message id="newDevice_foundDeviceCount_zero">
        <source>newDevice_foundDeviceCount_zero</source>
        <translation type="unfinished">No devices found.</translation>
    </message>
    <message id="newDevice_newDevices">
        <source>newDevice_newDevices</source>
        <translation type="unfinished">New devices</translation>
    </message>
    <message id="newDevice_refreshScan">
        <source>newDevice_refreshScan</source>
        <translation type="unfinished">Search again</translation>
    </message>
    <message id="preview_unavailableWhen_bleConnected">
        <source>preview_unavailableWhen_bleConnected</source>
        <translation type="unfinished">The preview is not available while a Bluetooth device is connected.</translation>
    </message>
    <message id="preview_unavailableWhen_etuConnected">
        <source>preview_unavailableWhen_etuConnected</source>
        <translation type="unfinished">The preview is not available while a unit is connected.</translation>
    </message>
    <message id="usb_troubleshooting_driver_desc">
        <source>usb_troubleshooting_driver_desc</source>
        <translation type="unfinished">If the adapter is not found, install the USB-serial driver of your system and plug the adapter in again.</translation>
    </message>
    <message id="usb_troubleshooting_driver_title">
        <source>usb_troubleshooting_driver_title</source>
        <translation type="unfinished">Install the driver</translation>
    </message>
    <message id="usb_troubleshooting_helpcenter">
        <source>usb_troubleshooting_helpcenter</source>
        <translation type="unfinished">More help on connecting by USB in the help centre</translation>
    </message>
    <message id="usb_troubleshooting_plugin_desc">
        <source>usb_troubleshooting_plugin_desc</source>
        <translation type="unfinished">Plug the Cordex adapter into a USB port of this computer and connect the unit to the adapter.</translation>
    </message>
    <message id="usb_troubleshooting_plugin_title">
        <source>usb_troubleshooting_plugin_title</source>
        <translation type="unfinished">Plug in the adapter</translation>
    </message>
    <message id="usb_troubleshooting_statement">
        <source>usb_troubleshooting_statement</source>
        <translation type="unfinished">Still no connection? Write to us on the messenger.</translation>
    </message>
    <message id="newDevice_foundDeviceCount" numerus="yes">
        <source>newDevice_foundDeviceCount</source>
        <translation type="unfinished">
            <numerusform>%n device found.</numerusform>
            <numerusform>%n devices found.</numerusform>
        </translation>
    </message>
    <message id="alert_clearDTC_title">
        <source>alert_clearDTC_title</source>
        <translation type="unfinished">Clear the trouble codes stored in the unit?</translation>
    </message>
    <message id="asgCalculator_input_ballEnergy">
        <source>asgCalculator_input_ballEnergy</source>
        <translation type="unfinished">Ball energy</translation>
    </message>
    <message id="asgCalculator_input_ballSpeed">
        <source>asgCalculator_input_ballSpeed</source>
        <translation type="unfinished">Ball speed</translation>
    </message>
    <message id="asgCalculator_input_ballWeight">
        <source>asgCalculator_input_ballWeight</source>
        <translation type="unfinished">Ball weight</translation>
    </message>
    <message id="asgCalculator_level1_name">
        <source>asgCalculator_level1_name</source>
        <translation type="unfinished">Level 1</translation>
    </message>
    <message id="asgCalculator_level2_name">
        <source>asgCalculator_level2_name</source>
        <translation type="unfinished">Level 2</translation>
    </message>
    <message id="asgCalculator_level3_name">
        <source>asgCalculator_level3_name</source>
        <translation type="unfinished">Level 3</translation>
    </message>
    <message id="asgCalculator_level4_name">
        <source>asgCalculator_level4_name</source>
        <translation type="unfinished">Level 4</translation>
    </message>
    <message id="asgCalculator_level5_desc">
        <source>asgCalculator_level5_desc</source>
        <translation type="unfinished">Above %1</translation>
    </message>
    <message id="asgCalculator_level5_name">
        <source>asgCalculator_level5_name</source>
        <translation type="unfinished">Level 5</translation>
    </message>
    <message id="asgCalculator_selectUnit_desc">
        <source>asgCalculator_selectUnit_desc</source>
        <translation type="unfinished">Choose what to calculate</translation>
    </message>
    <message id="asgCalculator_unit_fps">
        <source>asgCalculator_unit_fps</source>
        <translation type="unfinished">Speed (fps)</translation>
    </message>
    <message id="asgCalculator_unit_joules">
        <source>asgCalculator_unit_joules</source>
        <translation type="unfinished">Energy (J)</translation>
    </message>
    <message id="contextMenu_clearDtc">
        <source>contextMenu_clearDtc</source>
        <translation type="unfinished">Clear trouble codes</translation>
    </message>
    <message id="contextMenu_sendReport">
        <source>contextMenu_sendReport</source>
        <translation type="unfinished">Send a report</translation>
    </message>
    <message id="diagnostics_allSystemsGo">
        <source>diagnostics_allSystemsGo</source>
        <translation type="unfinished">All systems go</translation>
    </message>
    <message id="diagnostics_dtcListAll_popup_subtitle">
        <source>diagnostics_dtcListAll_popup_subtitle</source>
        <translation type="unfinished">This list explains every code the unit can report. It does not mean that your unit has found any of them: those are on the other tab.</translation>
    </message>
    <message id="diagnostics_dtcListAll_popup_title">
        <source>diagnostics_dtcListAll_popup_title</source>
        <translation type="unfinished">Every trouble code of this model</translation>
    </message>
    <message id="diagnostics_dtcListAll_statement">
        <source>diagnostics_dtcListAll_statement</source>
        <translation type="unfinished">All trouble codes that this model can report, with their reasons and remedies. The codes your unit has stored are on the &lt;b&gt;current&lt;/b&gt; tab.</translation>
    </message>
    <message id="diagnostics_enjoyAirsofting">
        <source>diagnostics_enjoyAirsofting</source>
        <translation type="unfinished">No trouble codes are stored. Enjoy your game!</translation>
    </message>
    <message id="diagnostics_nortakHelpCenter">
        <source>diagnostics_nortakHelpCenter</source>
        <translation type="unfinished">Help centre</translation>
    </message>
    <message id="diagnostics_section_possibleReason">
        <source>diagnostics_section_possibleReason</source>
        <translation type="unfinished">Possible reasons</translation>
    </message>
    <message id="diagnostics_section_possibleSolution">
        <source>diagnostics_section_possibleSolution</source>
        <translation type="unfinished">What to do</translation>
    </message>
    <message id="diagnostics_section_vibrations">
        <source>diagnostics_section_vibrations</source>
        <translation type="unfinished">Vibration signal</translation>
    </message>
    <message id="dtc_cfg_code">
        <source>dtc_cfg_code</source>
        <translation type="unfinished">E13</translation>
    </message>
    <message id="dtc_cfg_desc">
        <source>dtc_cfg_desc</source>
        <translation type="unfinished">The unit found its stored settings inconsistent and used defaults.</translation>
    </message>
    <message id="dtc_cfg_name">
        <source>dtc_cfg_name</source>
        <translation type="unfinished">Settings fault</translation>
    </message>
    <message id="dtc_cfg_reason">
        <source>dtc_cfg_reason</source>
        <translation type="unfinished">1. An interrupted settings save.&lt;br&gt;2. A firmware change without a restore of the settings.</translation>
    </message>
    <message id="dtc_cfg_todo">
        <source>dtc_cfg_todo</source>
        <translation type="unfinished">1. Restore the default settings.&lt;br&gt;2. Save your settings again.</translation>
    </message>
    <message id="dtc_cse_code">
        <source>dtc_cse_code</source>
        <translation type="unfinished">E05</translation>
    </message>
    <message id="dtc_cse_desc">
        <source>dtc_cse_desc</source>
        <translation type="unfinished">The unit's motor current measurement gave no valid reading.</translation>
    </message>
    <message id="dtc_cse_name">
        <source>dtc_cse_name</source>
        <translation type="unfinished">Current sensor fault</translation>
    </message>
    <message id="dtc_cse_reason">
        <source>dtc_cse_reason</source>
        <translation type="unfinished">1. An internal fault of the unit.</translation>
    </message>
    <message id="dtc_cse_todo">
        <source>dtc_cse_todo</source>
        <translation type="unfinished">1. Contact the support for a repair.</translation>
    </message>
    <message id="dtc_fet1_code">
        <source>dtc_fet1_code</source>
        <translation type="unfinished">E01</translation>
    </message>
    <message id="dtc_fet1_desc">
        <source>dtc_fet1_desc</source>
        <translation type="unfinished">The first power transistor of the output did not switch as expected.</translation>
    </message>
    <message id="dtc_fet1_name">
        <source>dtc_fet1_name</source>
        <translation type="unfinished">Output stage 1 fault</translation>
    </message>
    <message id="dtc_fet1_reason">
        <source>dtc_fet1_reason</source>
        <translation type="unfinished">1. The transistor is damaged by overload.</translation>
    </message>
    <message id="dtc_fet1_todo">
        <source>dtc_fet1_todo</source>
        <translation type="unfinished">1. Contact the support for a repair.</translation>
    </message>
    <message id="dtc_fet2_code">
        <source>dtc_fet2_code</source>
        <translation type="unfinished">E02</translation>
    </message>
    <message id="dtc_fet2_desc">
        <source>dtc_fet2_desc</source>
        <translation type="unfinished">The second power transistor of the output did not switch as expected.</translation>
    </message>
    <message id="dtc_fet2_name">
        <source>dtc_fet2_name</source>
        <translation type="unfinished">Output stage 2 fault</translation>
    </message>
    <message id="dtc_fet2_reason">
        <source>dtc_fet2_reason</source>
        <translation type="unfinished">1. The transistor is damaged by overload.</translation>
    </message>
    <message id="dtc_fet2_todo">
        <source>dtc_fet2_todo</source>
        <translation type="unfinished">1. Contact the support for a repair.</translation>
    </message>
    <message id="dtc_gearOe_code">
        <source>dtc_gearOe_code</source>
        <translation type="unfinished">W08</translation>
    </message>
    <message id="dtc_gearOe_desc">
        <source>dtc_gearOe_desc</source>
        <translation type="unfinished">The gear sensor receives too much light to read the gear.</translation>
    </message>
    <message id="dtc_gearOe_name">
        <source>dtc_gearOe_name</source>
        <translation type="unfinished">Gear sensor overexposed</translation>
    </message>
    <message id="dtc_gearOe_reason">
        <source>dtc_gearOe_reason</source>
        <translation type="unfinished">1. Light enters the gearbox through an opening.</translation>
    </message>
    <message id="dtc_gearOe_todo">
        <source>dtc_gearOe_todo</source>
        <translation type="unfinished">1. Close the openings of the gearbox.</translation>
    </message>
    <message id="dtc_gearOe_vibrations">
        <source>dtc_gearOe_vibrations</source>
        <translation type="unfinished">A short and a long vibration on the shot.</translation>
    </message>
    <message id="dtc_gear_code">
        <source>dtc_gear_code</source>
        <translation type="unfinished">E07</translation>
    </message>
    <message id="dtc_gear_desc">
        <source>dtc_gear_desc</source>
        <translation type="unfinished">The gear sensor gave no valid reading during a cycle.</translation>
    </message>
    <message id="dtc_gear_name">
        <source>dtc_gear_name</source>
        <translation type="unfinished">Gear sensor fault</translation>
    </message>
    <message id="dtc_gear_reason">
        <source>dtc_gear_reason</source>
        <translation type="unfinished">1. The sensor board is dirty or misaligned.&lt;br&gt;2. The gearbox did not complete a cycle.</translation>
    </message>
    <message id="dtc_gear_todo">
        <source>dtc_gear_todo</source>
        <translation type="unfinished">1. Clean the sensor window.&lt;br&gt;2. Check the gearbox for a jam and calibrate again.</translation>
    </message>
    <message id="dtc_gear_vibrations">
        <source>dtc_gear_vibrations</source>
        <translation type="unfinished">Five short vibrations on the trigger pull.</translation>
    </message>
    <message id="dtc_motorDisc_code">
        <source>dtc_motorDisc_code</source>
        <translation type="unfinished">W05</translation>
    </message>
    <message id="dtc_motorDisc_desc">
        <source>dtc_motorDisc_desc</source>
        <translation type="unfinished">The unit found no motor on its output.</translation>
    </message>
    <message id="dtc_motorDisc_name">
        <source>dtc_motorDisc_name</source>
        <translation type="unfinished">Motor not connected</translation>
    </message>
    <message id="dtc_motorDisc_reason">
        <source>dtc_motorDisc_reason</source>
        <translation type="unfinished">1. A motor wire is disconnected.&lt;br&gt;2. The motor brushes are worn.</translation>
    </message>
    <message id="dtc_motorDisc_todo">
        <source>dtc_motorDisc_todo</source>
        <translation type="unfinished">1. Check the motor wires and connectors.&lt;br&gt;2. Have the motor serviced or replaced.</translation>
    </message>
    <message id="dtc_motorDisc_vibrations">
        <source>dtc_motorDisc_vibrations</source>
        <translation type="unfinished">Two long vibrations after power-on.</translation>
    </message>
    <message id="dtc_ocp1_code">
        <source>dtc_ocp1_code</source>
        <translation type="unfinished">W06</translation>
    </message>
    <message id="dtc_ocp1_desc">
        <source>dtc_ocp1_desc</source>
        <translation type="unfinished">The motor drew more current than the first limit for a short time.</translation>
    </message>
    <message id="dtc_ocp1_name">
        <source>dtc_ocp1_name</source>
        <translation type="unfinished">High motor current</translation>
    </message>
    <message id="dtc_ocp1_reason">
        <source>dtc_ocp1_reason</source>
        <translation type="unfinished">1. A stiff spring or a heavy gear set.&lt;br&gt;2. Too much friction in the gearbox.</translation>
    </message>
    <message id="dtc_ocp1_todo">
        <source>dtc_ocp1_todo</source>
        <translation type="unfinished">1. Use a lighter spring.&lt;br&gt;2. Lubricate and shim the gearbox.</translation>
    </message>
    <message id="dtc_ocp1_vibrations">
        <source>dtc_ocp1_vibrations</source>
        <translation type="unfinished">One short vibration on the shot.</translation>
    </message>
    <message id="dtc_ocp2_code">
        <source>dtc_ocp2_code</source>
        <translation type="unfinished">W07</translation>
    </message>
    <message id="dtc_ocp2_desc">
        <source>dtc_ocp2_desc</source>
        <translation type="unfinished">The motor drew more current than the second limit; the shot was stopped.</translation>
    </message>
    <message id="dtc_ocp2_name">
        <source>dtc_ocp2_name</source>
        <translation type="unfinished">Motor current limit</translation>
    </message>
    <message id="dtc_ocp2_reason">
        <source>dtc_ocp2_reason</source>
        <translation type="unfinished">1. The gearbox locked up.&lt;br&gt;2. The motor is damaged.</translation>
    </message>
    <message id="dtc_ocp2_todo">
        <source>dtc_ocp2_todo</source>
        <translation type="unfinished">1. Check the gearbox for a lock-up.&lt;br&gt;2. Have the motor checked.</translation>
    </message>
    <message id="dtc_ocp2_vibrations">
        <source>dtc_ocp2_vibrations</source>
        <translation type="unfinished">Two short vibrations on the shot.</translation>
    </message>
    <message id="dtc_ovl_code">
        <source>dtc_ovl_code</source>
        <translation type="unfinished">W09</translation>
    </message>
    <message id="dtc_ovl_desc">
        <source>dtc_ovl_desc</source>
        <translation type="unfinished">The unit limited the rate of fire because it was overloaded for a long time.</translation>
    </message>
    <message id="dtc_ovl_name">
        <source>dtc_ovl_name</source>
        <translation type="unfinished">Overload</translation>
    </message>
    <message id="dtc_ovl_reason">
        <source>dtc_ovl_reason</source>
        <translation type="unfinished">1. Long strings of automatic fire with a heavy setup.</translation>
    </message>
    <message id="dtc_ovl_todo">
        <source>dtc_ovl_todo</source>
        <translation type="unfinished">1. Let the replica rest.&lt;br&gt;2. Use a lighter spring.</translation>
    </message>
    <message id="dtc_ovp_code">
        <source>dtc_ovp_code</source>
        <translation type="unfinished">E19</translation>
    </message>
    <message id="dtc_ovp_desc">
        <source>dtc_ovp_desc</source>
        <translation type="unfinished">The unit measured a supply voltage above what it is built for.</translation>
    </message>
    <message id="dtc_ovp_name">
        <source>dtc_ovp_name</source>
        <translation type="unfinished">Battery voltage too high</translation>
    </message>
    <message id="dtc_ovp_reason">
        <source>dtc_ovp_reason</source>
        <translation type="unfinished">1. A battery with too many cells is connected.&lt;br&gt;2. The battery type setting does not match the battery.</translation>
    </message>
    <message id="dtc_ovp_todo">
        <source>dtc_ovp_todo</source>
        <translation type="unfinished">1. Use a battery the unit is rated for.&lt;br&gt;2. Set the battery type to the battery in use.</translation>
    </message>
    <message id="dtc_ovp_vibrations">
        <source>dtc_ovp_vibrations</source>
        <translation type="unfinished">Four short vibrations after power-on.</translation>
    </message>
    <message id="dtc_scp_code">
        <source>dtc_scp_code</source>
        <translation type="unfinished">E20</translation>
    </message>
    <message id="dtc_scp_desc">
        <source>dtc_scp_desc</source>
        <translation type="unfinished">The unit found a short circuit on the motor output and switched it off.</translation>
    </message>
    <message id="dtc_scp_name">
        <source>dtc_scp_name</source>
        <translation type="unfinished">Short circuit</translation>
    </message>
    <message id="dtc_scp_reason">
        <source>dtc_scp_reason</source>
        <translation type="unfinished">1. The motor wires touch each other or the gearbox shell.&lt;br&gt;2. The motor is damaged.</translation>
    </message>
    <message id="dtc_scp_todo">
        <source>dtc_scp_todo</source>
        <translation type="unfinished">1. Check the motor wiring insulation.&lt;br&gt;2. Replace the motor.</translation>
    </message>
    <message id="dtc_selCal_code">
        <source>dtc_selCal_code</source>
        <translation type="unfinished">E06</translation>
    </message>
    <message id="dtc_selCal_desc">
        <source>dtc_selCal_desc</source>
        <translation type="unfinished">The selector has no valid calibration.</translation>
    </message>
    <message id="dtc_selCal_name">
        <source>dtc_selCal_name</source>
        <translation type="unfinished">Selector not calibrated</translation>
    </message>
    <message id="dtc_selCal_reason">
        <source>dtc_selCal_reason</source>
        <translation type="unfinished">1. The calibration was never done or was interrupted.</translation>
    </message>
    <message id="dtc_selCal_todo">
        <source>dtc_selCal_todo</source>
        <translation type="unfinished">1. Calibrate the selector.</translation>
    </message>
    <message id="dtc_selCal_vibrations">
        <source>dtc_selCal_vibrations</source>
        <translation type="unfinished">Two long vibrations after power-on, repeated.</translation>
    </message>
    <message id="dtc_selErr_code">
        <source>dtc_selErr_code</source>
        <translation type="unfinished">E08</translation>
    </message>
    <message id="dtc_selErr_desc">
        <source>dtc_selErr_desc</source>
        <translation type="unfinished">The selector sensor gave a reading that fits no selector position.</translation>
    </message>
    <message id="dtc_selErr_name">
        <source>dtc_selErr_name</source>
        <translation type="unfinished">Selector sensor fault</translation>
    </message>
    <message id="dtc_selErr_reason">
        <source>dtc_selErr_reason</source>
        <translation type="unfinished">1. The selector sensor is dirty or misaligned.&lt;br&gt;2. The selector plate is worn.</translation>
    </message>
    <message id="dtc_selErr_todo">
        <source>dtc_selErr_todo</source>
        <translation type="unfinished">1. Clean the selector sensor.&lt;br&gt;2. Calibrate the selector again.</translation>
    </message>
    <message id="dtc_selErr_vibrations">
        <source>dtc_selErr_vibrations</source>
        <translation type="unfinished">Three long vibrations when the selector is moved.</translation>
    </message>
    <message id="dtc_selOe_code">
        <source>dtc_selOe_code</source>
        <translation type="unfinished">E17</translation>
    </message>
    <message id="dtc_selOe_desc">
        <source>dtc_selOe_desc</source>
        <translation type="unfinished">The selector sensor receives too much light to read the selector.</translation>
    </message>
    <message id="dtc_selOe_name">
        <source>dtc_selOe_name</source>
        <translation type="unfinished">Selector sensor overexposed</translation>
    </message>
    <message id="dtc_selOe_reason">
        <source>dtc_selOe_reason</source>
        <translation type="unfinished">1. Light enters the gearbox through an opening.&lt;br&gt;2. The sensor window is damaged.</translation>
    </message>
    <message id="dtc_selOe_todo">
        <source>dtc_selOe_todo</source>
        <translation type="unfinished">1. Close the openings of the gearbox.&lt;br&gt;2. Calibrate the selector again.</translation>
    </message>
    <message id="dtc_selOe_vibrations">
        <source>dtc_selOe_vibrations</source>
        <translation type="unfinished">A long and a short vibration when the selector is moved.</translation>
    </message>
    <message id="dtc_selSw_code">
        <source>dtc_selSw_code</source>
        <translation type="unfinished">E10</translation>
    </message>
    <message id="dtc_selSw_desc">
        <source>dtc_selSw_desc</source>
        <translation type="unfinished">The selector switch reported two positions at once.</translation>
    </message>
    <message id="dtc_selSw_name">
        <source>dtc_selSw_name</source>
        <translation type="unfinished">Selector switch fault</translation>
    </message>
    <message id="dtc_selSw_reason">
        <source>dtc_selSw_reason</source>
        <translation type="unfinished">1. A damaged selector switch or wire.</translation>
    </message>
    <message id="dtc_selSw_todo">
        <source>dtc_selSw_todo</source>
        <translation type="unfinished">1. Check the selector switch and its wires.</translation>
    </message>
    <message id="dtc_self_code">
        <source>dtc_self_code</source>
        <translation type="unfinished">E14</translation>
    </message>
    <message id="dtc_self_desc">
        <source>dtc_self_desc</source>
        <translation type="unfinished">The unit's own start-up test did not pass.</translation>
    </message>
    <message id="dtc_self_name">
        <source>dtc_self_name</source>
        <translation type="unfinished">Self-test failed</translation>
    </message>
    <message id="dtc_self_reason">
        <source>dtc_self_reason</source>
        <translation type="unfinished">1. An internal fault of the unit.</translation>
    </message>
    <message id="dtc_self_todo">
        <source>dtc_self_todo</source>
        <translation type="unfinished">1. Power the unit off and on again.&lt;br&gt;2. Contact the support if the code returns.</translation>
    </message>
    <message id="dtc_temp_code">
        <source>dtc_temp_code</source>
        <translation type="unfinished">W04</translation>
    </message>
    <message id="dtc_temp_desc">
        <source>dtc_temp_desc</source>
        <translation type="unfinished">The unit got too hot and reduced its power.</translation>
    </message>
    <message id="dtc_temp_name">
        <source>dtc_temp_name</source>
        <translation type="unfinished">High temperature</translation>
    </message>
    <message id="dtc_temp_reason">
        <source>dtc_temp_reason</source>
        <translation type="unfinished">1. Long strings of automatic fire.&lt;br&gt;2. A motor or gearbox that draws too much current.</translation>
    </message>
    <message id="dtc_temp_todo">
        <source>dtc_temp_todo</source>
        <translation type="unfinished">1. Let the replica cool down.&lt;br&gt;2. Have the gearbox checked for friction.</translation>
    </message>
    <message id="dtc_titleHolder">
        <source>dtc_titleHolder</source>
        <translation type="unfinished">%1 (%2)</translation>
    </message>
    <message id="dtc_titleHolder_legacy">
        <source>dtc_titleHolder_legacy</source>
        <translation type="unfinished">%1 (%2, formerly %3)</translation>
    </message>
    <message id="dtc_trigCal_code">
        <source>dtc_trigCal_code</source>
        <translation type="unfinished">E16</translation>
    </message>
    <message id="dtc_trigCal_desc">
        <source>dtc_trigCal_desc</source>
        <translation type="unfinished">The trigger has no valid calibration.</translation>
    </message>
    <message id="dtc_trigCal_name">
        <source>dtc_trigCal_name</source>
        <translation type="unfinished">Trigger not calibrated</translation>
    </message>
    <message id="dtc_trigCal_reason">
        <source>dtc_trigCal_reason</source>
        <translation type="unfinished">1. The calibration was never done or was interrupted.</translation>
    </message>
    <message id="dtc_trigCal_todo">
        <source>dtc_trigCal_todo</source>
        <translation type="unfinished">1. Calibrate the trigger.</translation>
    </message>
    <message id="dtc_trigCal_vibrations">
        <source>dtc_trigCal_vibrations</source>
        <translation type="unfinished">Three long vibrations after power-on, repeated.</translation>
    </message>
    <message id="dtc_trigErr_code">
        <source>dtc_trigErr_code</source>
        <translation type="unfinished">E09</translation>
    </message>
    <message id="dtc_trigErr_desc">
        <source>dtc_trigErr_desc</source>
        <translation type="unfinished">The trigger sensor gave a reading out of its range.</translation>
    </message>
    <message id="dtc_trigErr_name">
        <source>dtc_trigErr_name</source>
        <translation type="unfinished">Trigger sensor fault</translation>
    </message>
    <message id="dtc_trigErr_reason">
        <source>dtc_trigErr_reason</source>
        <translation type="unfinished">1. The trigger sensor is dirty or misaligned.&lt;br&gt;2. The trigger was not calibrated.</translation>
    </message>
    <message id="dtc_trigErr_todo">
        <source>dtc_trigErr_todo</source>
        <translation type="unfinished">1. Clean the trigger sensor.&lt;br&gt;2. Calibrate the trigger again.</translation>
    </message>
    <message id="dtc_trigErr_vibrations">
        <source>dtc_trigErr_vibrations</source>
        <translation type="unfinished">Four long vibrations when the trigger is pulled.</translation>
    </message>
    <message id="dtc_trigOe_code">
        <source>dtc_trigOe_code</source>
        <translation type="unfinished">E18</translation>
    </message>
    <message id="dtc_trigOe_desc">
        <source>dtc_trigOe_desc</source>
        <translation type="unfinished">The trigger sensor receives too much light to read the trigger.</translation>
    </message>
    <message id="dtc_trigOe_name">
        <source>dtc_trigOe_name</source>
        <translation type="unfinished">Trigger sensor overexposed</translation>
    </message>
    <message id="dtc_trigOe_reason">
        <source>dtc_trigOe_reason</source>
        <translation type="unfinished">1. Light enters the gearbox through an opening.&lt;br&gt;2. The sensor window is damaged.</translation>
    </message>
    <message id="dtc_trigOe_todo">
        <source>dtc_trigOe_todo</source>
        <translation type="unfinished">1. Close the openings of the gearbox.&lt;br&gt;2. Calibrate the trigger again.</translation>
    </message>
    <message id="dtc_trigOe_vibrations">
        <source>dtc_trigOe_vibrations</source>
        <translation type="unfinished">A long and two short vibrations when the trigger is pulled.</translation>
    </message>
    <message id="dtc_tse_code">
        <source>dtc_tse_code</source>
        <translation type="unfinished">E04</translation>
    </message>
    <message id="dtc_tse_desc">
        <source>dtc_tse_desc</source>
        <translation type="unfinished">The unit's temperature sensor gave no valid reading.</translation>
    </message>
    <message id="dtc_tse_name">
        <source>dtc_tse_name</source>
        <translation type="unfinished">Temperature sensor fault</translation>
    </message>
    <message id="dtc_tse_reason">
        <source>dtc_tse_reason</source>
        <translation type="unfinished">1. An internal fault of the unit.</translation>
    </message>
    <message id="dtc_tse_todo">
        <source>dtc_tse_todo</source>
        <translation type="unfinished">1. Contact the support for a repair.</translation>
    </message>
    <message id="dtc_uvp1_code">
        <source>dtc_uvp1_code</source>
        <translation type="unfinished">W01</translation>
    </message>
    <message id="dtc_uvp1_desc">
        <source>dtc_uvp1_desc</source>
        <translation type="unfinished">The battery voltage fell below the first warning threshold under load.</translation>
    </message>
    <message id="dtc_uvp1_name">
        <source>dtc_uvp1_name</source>
        <translation type="unfinished">Low battery</translation>
    </message>
    <message id="dtc_uvp1_reason">
        <source>dtc_uvp1_reason</source>
        <translation type="unfinished">1. The battery is nearly empty.&lt;br&gt;2. The battery is too weak for the motor and spring.</translation>
    </message>
    <message id="dtc_uvp1_todo">
        <source>dtc_uvp1_todo</source>
        <translation type="unfinished">1. Charge the battery.&lt;br&gt;2. Use a battery with a higher discharge rating.</translation>
    </message>
    <message id="dtc_uvp1_vibrations">
        <source>dtc_uvp1_vibrations</source>
        <translation type="unfinished">Two short vibrations on each shot.</translation>
    </message>
    <message id="dtc_uvp2_code">
        <source>dtc_uvp2_code</source>
        <translation type="unfinished">W02</translation>
    </message>
    <message id="dtc_uvp2_desc">
        <source>dtc_uvp2_desc</source>
        <translation type="unfinished">The battery voltage fell below the second threshold; the unit limits the rate of fire.</translation>
    </message>
    <message id="dtc_uvp2_name">
        <source>dtc_uvp2_name</source>
        <translation type="unfinished">Very low battery</translation>
    </message>
    <message id="dtc_uvp2_reason">
        <source>dtc_uvp2_reason</source>
        <translation type="unfinished">1. The battery is almost fully discharged.&lt;br&gt;2. A cell of the battery is damaged.</translation>
    </message>
    <message id="dtc_uvp2_todo">
        <source>dtc_uvp2_todo</source>
        <translation type="unfinished">1. Charge the battery now.&lt;br&gt;2. Check the battery's cells and replace a damaged battery.</translation>
    </message>
    <message id="dtc_uvp2_vibrations">
        <source>dtc_uvp2_vibrations</source>
        <translation type="unfinished">Three short vibrations on each shot.</translation>
    </message>
    <message id="dtc_uvp3_code">
        <source>dtc_uvp3_code</source>
        <translation type="unfinished">W03</translation>
    </message>
    <message id="dtc_uvp3_desc">
        <source>dtc_uvp3_desc</source>
        <translation type="unfinished">The battery voltage fell so low that the unit stopped firing to protect the battery.</translation>
    </message>
    <message id="dtc_uvp3_name">
        <source>dtc_uvp3_name</source>
        <translation type="unfinished">Battery cut-off</translation>
    </message>
    <message id="dtc_uvp3_reason">
        <source>dtc_uvp3_reason</source>
        <translation type="unfinished">1. The battery is fully discharged.&lt;br&gt;2. The battery connector is loose.</translation>
    </message>
    <message id="dtc_uvp3_todo">
        <source>dtc_uvp3_todo</source>
        <translation type="unfinished">1. Charge or replace the battery.&lt;br&gt;2. Check the battery connector and its wires.</translation>
    </message>
    <message id="dtc_uvp3_vibrations">
        <source>dtc_uvp3_vibrations</source>
        <translation type="unfinished">One long vibration when the trigger is pulled.</translation>
    </message>
    <message id="dtc_vibrations_none">
        <source>dtc_vibrations_none</source>
        <translation type="unfinished">The unit does not signal this code by vibration.</translation>
    </message>
    <message id="dtc_vme1_code">
        <source>dtc_vme1_code</source>
        <translation type="unfinished">E03</translation>
    </message>
    <message id="dtc_vme1_desc">
        <source>dtc_vme1_desc</source>
        <translation type="unfinished">The unit's battery voltage measurement gave a value out of range.</translation>
    </message>
    <message id="dtc_vme1_name">
        <source>dtc_vme1_name</source>
        <translation type="unfinished">Voltage measurement fault</translation>
    </message>
    <message id="dtc_vme1_reason">
        <source>dtc_vme1_reason</source>
        <translation type="unfinished">1. An internal fault of the unit.</translation>
    </message>
    <message id="dtc_vme1_todo">
        <source>dtc_vme1_todo</source>
        <translation type="unfinished">1. Contact the support for a repair.</translation>
    </message>
    <message id="dtc_vme2_code">
        <source>dtc_vme2_code</source>
        <translation type="unfinished">E15</translation>
    </message>
    <message id="dtc_vme2_desc">
        <source>dtc_vme2_desc</source>
        <translation type="unfinished">The unit's internal reference voltage is out of range.</translation>
    </message>
    <message id="dtc_vme2_name">
        <source>dtc_vme2_name</source>
        <translation type="unfinished">Reference voltage fault</translation>
    </message>
    <message id="dtc_vme2_reason">
        <source>dtc_vme2_reason</source>
        <translation type="unfinished">1. An internal fault of the unit.</translation>
    </message>
    <message id="dtc_vme2_todo">
        <source>dtc_vme2_todo</source>
        <translation type="unfinished">1. Contact the support for a repair.</translation>
    </message>
    <message id="etuDtc_e01_name">
        <source>etuDtc_e01_name</source>
        <translation type="unfinished">E01</translation>
    </message>
    <message id="etuDtc_e02_name">
        <source>etuDtc_e02_name</source>
        <translation type="unfinished">E02</translation>
    </message>
    <message id="etuDtc_e03_name">
        <source>etuDtc_e03_name</source>
        <translation type="unfinished">E03</translation>
    </message>
    <message id="etuDtc_e04_name">
        <source>etuDtc_e04_name</source>
        <translation type="unfinished">E04</translation>
    </message>
    <message id="etuDtc_e05_name">
        <source>etuDtc_e05_name</source>
        <translation type="unfinished">E05</translation>
    </message>
    <message id="etuDtc_e06_name">
        <source>etuDtc_e06_name</source>
        <translation type="unfinished">E06</translation>
    </message>
    <message id="etuDtc_e07_name">
        <source>etuDtc_e07_name</source>
        <translation type="unfinished">E07</translation>
    </message>
    <message id="etuDtc_e08_name">
        <source>etuDtc_e08_name</source>
        <translation type="unfinished">E08</translation>
    </message>
    <message id="etuDtc_e09_name">
        <source>etuDtc_e09_name</source>
        <translation type="unfinished">E09</translation>
    </message>
    <message id="etuDtc_e10_name">
        <source>etuDtc_e10_name</source>
        <translation type="unfinished">E10</translation>
    </message>
    <message id="etuDtc_e11_name">
        <source>etuDtc_e11_name</source>
        <translation type="unfinished">E11</translation>
    </message>
    <message id="etuDtc_e12_name">
        <source>etuDtc_e12_name</source>
        <translation type="unfinished">E12</translation>
    </message>
    <message id="etuDtc_e13_name">
        <source>etuDtc_e13_name</source>
        <translation type="unfinished">E13</translation>
    </message>
    <message id="etuDtc_e14_name">
        <source>etuDtc_e14_name</source>
        <translation type="unfinished">E14</translation>
    </message>
    <message id="etuDtc_e15_name">
        <source>etuDtc_e15_name</source>
        <translation type="unfinished">E15</translation>
    </message>
    <message id="etuDtc_e16_name">
        <source>etuDtc_e16_name</source>
        <translation type="unfinished">E16</translation>
    </message>
    <message id="etuDtc_e17_name">
        <source>etuDtc_e17_name</source>
        <translation type="unfinished">E17</translation>
    </message>
    <message id="etuDtc_e18_name">
        <source>etuDtc_e18_name</source>
        <translation type="unfinished">E18</translation>
    </message>
    <message id="etuDtc_ea01_name">
        <source>etuDtc_ea01_name</source>
        <translation type="unfinished">EA01</translation>
    </message>
    <message id="etuDtc_ea02_name">
        <source>etuDtc_ea02_name</source>
        <translation type="unfinished">EA02</translation>
    </message>
    <message id="etuDtc_ea03_name">
        <source>etuDtc_ea03_name</source>
        <translation type="unfinished">EA03</translation>
    </message>
    <message id="etuDtc_ea04_name">
        <source>etuDtc_ea04_name</source>
        <translation type="unfinished">EA04</translation>
    </message>
    <message id="etuDtc_ea06_name">
        <source>etuDtc_ea06_name</source>
        <translation type="unfinished">EA06</translation>
    </message>
    <message id="etuDtc_ea08_name">
        <source>etuDtc_ea08_name</source>
        <translation type="unfinished">EA08</translation>
    </message>
    <message id="etuDtc_ea09_name">
        <source>etuDtc_ea09_name</source>
        <translation type="unfinished">EA09</translation>
    </message>
    <message id="etuDtc_ea10_name">
        <source>etuDtc_ea10_name</source>
        <translation type="unfinished">EA10</translation>
    </message>
    <message id="etuDtc_ea13_name">
        <source>etuDtc_ea13_name</source>
        <translation type="unfinished">EA13</translation>
    </message>
    <message id="etuDtc_ea16_name">
        <source>etuDtc_ea16_name</source>
        <translation type="unfinished">EA16</translation>
    </message>
    <message id="etuDtc_ea17_name">
        <source>etuDtc_ea17_name</source>
        <translation type="unfinished">EA17</translation>
    </message>
    <message id="etuDtc_ea18_name">
        <source>etuDtc_ea18_name</source>
        <translation type="unfinished">EA18</translation>
    </message>
    <message id="etuDtc_gnd_name">
        <source>etuDtc_gnd_name</source>
        <translation type="unfinished">GND</translation>
    </message>
    <message id="etuDtc_goe_name">
        <source>etuDtc_goe_name</source>
        <translation type="unfinished">GOE</translation>
    </message>
    <message id="etuDtc_ocp1_name">
        <source>etuDtc_ocp1_name</source>
        <translation type="unfinished">OCP1</translation>
    </message>
    <message id="etuDtc_otp_name">
        <source>etuDtc_otp_name</source>
        <translation type="unfinished">OTP</translation>
    </message>
    <message id="etuDtc_stf_name">
        <source>etuDtc_stf_name</source>
        <translation type="unfinished">STF</translation>
    </message>
    <message id="manualReport_unavailableWhen_notLoggedIn">
        <source>manualReport_unavailableWhen_notLoggedIn</source>
        <translation type="unfinished">Sign in to send a report.</translation>
    </message>
    <message id="misc_dontShowAgain">
        <source>misc_dontShowAgain</source>
        <translation type="unfinished">Do not show again</translation>
    </message>
    <message id="misc_messenger">
        <source>misc_messenger</source>
        <translation type="unfinished">Messenger</translation>
    </message>
    <message id="misc_notificationBar_deviceNotConnected">
        <source>misc_notificationBar_deviceNotConnected</source>
        <translation type="unfinished">No unit is connected.</translation>
    </message>
    <message id="misc_readMore">
        <source>misc_readMore</source>
        <translation type="unfinished">Read more</translation>
    </message>
    <message id="rangeHolder">
        <source>rangeHolder</source>
        <translation type="unfinished">%1 – %2</translation>
    </message>
    <message id="unitHolder_fps">
        <source>unitHolder_fps</source>
        <translation type="unfinished">%1 fps</translation>
    </message>
    <message id="unitHolder_g">
        <source>unitHolder_g</source>
        <translation type="unfinished">%1 g</translation>
    </message>
    <message id="unitHolder_j">
        <source>unitHolder_j</source>
        <translation type="unfinished">%1 J</translation>
    </message>
    <message id="alert_installingFirmware_title">
        <source>alert_installingFirmware_title</source>
        <translation type="unfinished">Install firmware</translation>
    </message>
    <message id="alert_installingFirmware_desc">
        <source>alert_installingFirmware_desc</source>
        <translation type="unfinished">Firmware %1 will be installed on your device. Keep it connected until the installation ends.</translation>
    </message>
    <message id="alert_updatingFirmware_estimatedTime_calculating">
        <source>alert_updatingFirmware_estimatedTime_calculating</source>
        <translation type="unfinished">Calculating the remaining time…</translation>
    </message>
    <message id="alert_updatingFirmware_estimatedTime_lowerThanMinute">
        <source>alert_updatingFirmware_estimatedTime_lowerThanMinute</source>
        <translation type="unfinished">Less than a minute left</translation>
    </message>
    <message id="alert_updatingFirmware_estimatedTime_minutes">
        <source>alert_updatingFirmware_estimatedTime_minutes</source>
        <translation type="unfinished">About %1 min left</translation>
    </message>
    <message id="dashboard_certifications_available">
        <source>dashboard_certifications_available</source>
        <translation type="unfinished">Available</translation>
    </message>
    <message id="dashboard_edition_title">
        <source>dashboard_edition_title</source>
        <translation type="unfinished">Firmware edition</translation>
    </message>
    <message id="dashboard_module_title">
        <source>dashboard_module_title</source>
        <translation type="unfinished">Module</translation>
    </message>
    <message id="dashboard_serialNumber_title">
        <source>dashboard_serialNumber_title</source>
        <translation type="unfinished">Serial number</translation>
    </message>
    <message id="dashboard_triggerType_regularTrigger">
        <source>dashboard_triggerType_regularTrigger</source>
        <translation type="unfinished">Regular trigger</translation>
    </message>
    <message id="dashboard_triggerType_ruvellTrigger">
        <source>dashboard_triggerType_ruvellTrigger</source>
        <translation type="unfinished">Ruvell trigger</translation>
    </message>
    <message id="dashboard_triggerType_title">
        <source>dashboard_triggerType_title</source>
        <translation type="unfinished">Trigger type</translation>
    </message>
    <message id="device_action_disconnect">
        <source>device_action_disconnect</source>
        <translation type="unfinished">Disconnect</translation>
    </message>
    <message id="device_action_installFromFile">
        <source>device_action_installFromFile</source>
        <translation type="unfinished">Install from a file</translation>
    </message>
    <message id="firmwareType_standard_installationWarning_title">
        <source>firmwareType_standard_installationWarning_title</source>
        <translation type="unfinished">Standard firmware</translation>
    </message>
    <message id="firmwareType_standard_installationWarning_desc">
        <source>firmwareType_standard_installationWarning_desc</source>
        <translation type="unfinished">This firmware does not work with TALLO. After the installation your TALLO will no longer connect to this device.</translation>
    </message>
    <message id="misc_install">
        <source>misc_install</source>
        <translation type="unfinished">Install</translation>
    </message>
    <message id="misc_notAvailable">
        <source>misc_notAvailable</source>
        <translation type="unfinished">n/a</translation>
    </message>
    <message id="misc_notificationBar_firmwareUpdateFailed">
        <source>misc_notificationBar_firmwareUpdateFailed</source>
        <translation type="unfinished">The firmware update failed.</translation>
    </message>
    <message id="misc_notificationBar_firmwareUpdated">
        <source>misc_notificationBar_firmwareUpdated</source>
        <translation type="unfinished">The firmware has been updated.</translation>
    </message>
    <message id="misc_notificationBar_installationSuccessful_warning">
        <source>misc_notificationBar_installationSuccessful_warning</source>
        <translation type="unfinished">The firmware was installed, but the device was disconnected while its settings were restored. Check your settings.</translation>
    </message>
    <message id="misc_notificationBar_unableToDownloadFirmware">
        <source>misc_notificationBar_unableToDownloadFirmware</source>
        <translation type="unfinished">The firmware could not be prepared for installation.</translation>
    </message>
    <message id="misc_unknown">
        <source>misc_unknown</source>
        <translation type="unfinished">Unknown</translation>
    </message>
    <message id="misc_upgrade">
        <source>misc_upgrade</source>
        <translation type="unfinished">Upgrade</translation>
    </message>
    <message id="preview_calibrationNotAvailableIn">
        <source>preview_calibrationNotAvailableIn</source>
        <translation type="unfinished">Calibration is not available in the preview.</translation>
    </message>
    <message id="statement_firmwareType_talloReady">
        <source>statement_firmwareType_talloReady</source>
        <translation type="unfinished">TALLO-ready firmware lets your device work with the TALLO accessory.</translation>
    </message>
    <message id="versionHolder_beta">
        <source>versionHolder_beta</source>
        <translation type="unfinished">%1 beta %2</translation>
    </message>
    <message id="contextMenu_clearAll">
        <source>contextMenu_clearAll</source>
        <translation type="unfinished">Clear all statistics</translation>
    </message>
    <message id="etuStatistics_batteryDrainPerShot_name">
        <source>etuStatistics_batteryDrainPerShot_name</source>
        <translation type="unfinished">Battery drain per shot</translation>
    </message>
    <message id="etuStatistics_bbCounter_bb1">
        <source>etuStatistics_bbCounter_bb1</source>
        <translation type="unfinished">BB 1</translation>
    </message>
    <message id="etuStatistics_bbCounter_bb2">
        <source>etuStatistics_bbCounter_bb2</source>
        <translation type="unfinished">BB 2</translation>
    </message>
    <message id="etuStatistics_bbCounter_factory">
        <source>etuStatistics_bbCounter_factory</source>
        <translation type="unfinished">Total</translation>
    </message>
    <message id="etuStatistics_bbCounter_name">
        <source>etuStatistics_bbCounter_name</source>
        <translation type="unfinished">Shot counters</translation>
    </message>
    <message id="etuStatistics_bbCounter_session">
        <source>etuStatistics_bbCounter_session</source>
        <translation type="unfinished">Session</translation>
    </message>
    <message id="etuStatistics_current_name">
        <source>etuStatistics_current_name</source>
        <translation type="unfinished">Motor current</translation>
    </message>
    <message id="etuStatistics_rateOfFire_name">
        <source>etuStatistics_rateOfFire_name</source>
        <translation type="unfinished">Rate of fire</translation>
    </message>
    <message id="etuStatistics_rofAchievedOnSemi_name">
        <source>etuStatistics_rofAchievedOnSemi_name</source>
        <translation type="unfinished">Rate of fire achieved on semi</translation>
    </message>
    <message id="etuStatistics_temperature_name">
        <source>etuStatistics_temperature_name</source>
        <translation type="unfinished">%1 temperature</translation>
    </message>
    <message id="etuStatistics_triggerResponse_name">
        <source>etuStatistics_triggerResponse_name</source>
        <translation type="unfinished">Trigger response</translation>
    </message>
    <message id="etuStatistics_unit_c">
        <source>etuStatistics_unit_c</source>
        <translation type="unfinished">°C</translation>
    </message>
    <message id="etuStatistics_unit_ms">
        <source>etuStatistics_unit_ms</source>
        <translation type="unfinished">ms</translation>
    </message>
    <message id="etuStatistics_unit_rps">
        <source>etuStatistics_unit_rps</source>
        <translation type="unfinished">rounds per second</translation>
    </message>
    <message id="devices_orvik_name">
        <source>devices_orvik_name</source>
        <translation type="unfinished">Orvik</translation>
    </message>
    <message id="devices_pelvar_name">
        <source>devices_pelvar_name</source>
        <translation type="unfinished">Pelvar</translation>
    </message>
    <message id="misc_clear">
        <source>misc_clear</source>
        <translation type="unfinished">Clear</translation>
    </message>
    <message id="misc_settings">
        <source>misc_settings</source>
        <translation type="unfinished">Settings</translation>
    </message>
    <message id="statistics_currentOnAuto_name">
        <source>statistics_currentOnAuto_name</source>
        <translation type="unfinished">Current on auto</translation>
    </message>
    <message id="statistics_currentOnSemi_name">
        <source>statistics_currentOnSemi_name</source>
        <translation type="unfinished">Current on semi</translation>
    </message>
    <message id="statistics_currentPeak_name">
        <source>statistics_currentPeak_name</source>
        <translation type="unfinished">Peak current</translation>
    </message>
    <message id="statistics_reset_alert_question">
        <source>statistics_reset_alert_question</source>
        <translation type="unfinished">Clear the statistic %1?</translation>
    </message>
    <message id="statistics_reset_all_alert_question">
        <source>statistics_reset_all_alert_question</source>
        <translation type="unfinished">Clear all statistics of the unit?</translation>
    </message>
    <message id="statistics_rmsPowerOnAuto_name">
        <source>statistics_rmsPowerOnAuto_name</source>
        <translation type="unfinished">RMS power on auto</translation>
    </message>
    <message id="statistics_rmsPowerOnSemi_name">
        <source>statistics_rmsPowerOnSemi_name</source>
        <translation type="unfinished">RMS power on semi</translation>
    </message>
    <message id="statistics_rmsPower_name">
        <source>statistics_rmsPower_name</source>
        <translation type="unfinished">RMS power</translation>
    </message>
    <message id="statistics_tab_auto">
        <source>statistics_tab_auto</source>
        <translation type="unfinished">AUTO</translation>
    </message>
    <message id="statistics_tab_avg">
        <source>statistics_tab_avg</source>
        <translation type="unfinished">AVG</translation>
    </message>
    <message id="statistics_tab_fastest">
        <source>statistics_tab_fastest</source>
        <translation type="unfinished">FASTEST</translation>
    </message>
    <message id="statistics_tab_last">
        <source>statistics_tab_last</source>
        <translation type="unfinished">LAST</translation>
    </message>
    <message id="statistics_tab_max">
        <source>statistics_tab_max</source>
        <translation type="unfinished">MAX</translation>
    </message>
    <message id="statistics_tab_min">
        <source>statistics_tab_min</source>
        <translation type="unfinished">MIN</translation>
    </message>
    <message id="statistics_tab_now">
        <source>statistics_tab_now</source>
        <translation type="unfinished">NOW</translation>
    </message>
    <message id="statistics_tab_peak">
        <source>statistics_tab_peak</source>
        <translation type="unfinished">PEAK</translation>
    </message>
    <message id="statistics_tab_semi">
        <source>statistics_tab_semi</source>
        <translation type="unfinished">SEMI</translation>
    </message>
    <message id="statistics_tab_slowest">
        <source>statistics_tab_slowest</source>
        <translation type="unfinished">SLOWEST</translation>
    </message>
    <message id="statistics_unit_a">
        <source>statistics_unit_a</source>
        <translation type="unfinished">A</translation>
    </message>
    <message id="statistics_unit_j">
        <source>statistics_unit_j</source>
        <translation type="unfinished">J</translation>
    </message>
    <message id="statistics_unit_mah">
        <source>statistics_unit_mah</source>
        <translation type="unfinished">mAh</translation>
    </message>
    <message id="statistics_unit_v">
        <source>statistics_unit_v</source>
        <translation type="unfinished">V</translation>
    </message>
    <message id="statistics_unit_w">
        <source>statistics_unit_w</source>
        <translation type="unfinished">W</translation>
    </message>
    <message id="statistics_voltage_name">
        <source>statistics_voltage_name</source>
        <translation type="unfinished">Battery voltage</translation>
    </message>
    <message id="statistics_work_name">
        <source>statistics_work_name</source>
        <translation type="unfinished">Work per shot</translation>
    </message>
    <message id="tooltip_etuStatistics_bb_desc">
        <source>tooltip_etuStatistics_bb_desc</source>
        <translation type="unfinished">The shots of this session, of two counters you can clear yourself, and of the unit's whole life, which cannot be cleared.</translation>
    </message>
    <message id="tooltip_etuStatistics_current_desc">
        <source>tooltip_etuStatistics_current_desc</source>
        <translation type="unfinished">The average current of the motor on semi and on auto, and the highest current measured.</translation>
    </message>
    <message id="tooltip_etuStatistics_desc">
        <source>tooltip_etuStatistics_desc</source>
        <translation type="unfinished">What the unit has recorded about its use. Each statistic can be cleared from its box's menu, all of them from the page menu.</translation>
    </message>
    <message id="tooltip_etuStatistics_mAhPerShot_desc">
        <source>tooltip_etuStatistics_mAhPerShot_desc</source>
        <translation type="unfinished">The charge a shot takes from the battery, on semi and on auto.</translation>
    </message>
    <message id="tooltip_etuStatistics_rateOfFire_desc">
        <source>tooltip_etuStatistics_rateOfFire_desc</source>
        <translation type="unfinished">The lowest, average and highest rate of fire on auto, in rounds per second.</translation>
    </message>
    <message id="tooltip_etuStatistics_rmsPower_desc">
        <source>tooltip_etuStatistics_rmsPower_desc</source>
        <translation type="unfinished">The average electrical power of the motor on semi and on auto, and the highest power measured.</translation>
    </message>
    <message id="tooltip_etuStatistics_rofAchievedOnSemi_desc">
        <source>tooltip_etuStatistics_rofAchievedOnSemi_desc</source>
        <translation type="unfinished">The highest rate of fire reached by pulling the trigger on semi.</translation>
    </message>
    <message id="tooltip_etuStatistics_triggerResponse_desc">
        <source>tooltip_etuStatistics_triggerResponse_desc</source>
        <translation type="unfinished">The time from pulling the trigger to the start of the motor: fastest, average and slowest.</translation>
    </message>
    <message id="tooltip_etuStatistics_voltage_desc">
        <source>tooltip_etuStatistics_voltage_desc</source>
        <translation type="unfinished">The lowest, the last and the highest battery voltage measured under load.</translation>
    </message>
    <message id="tooltip_etuStatistics_work_desc">
        <source>tooltip_etuStatistics_work_desc</source>
        <translation type="unfinished">The energy the motor spends on one shot, on semi and on auto.</translation>
    </message>
    <message id="tooltip_telemetry_deviceTemperature_desc">
        <source>tooltip_telemetry_deviceTemperature_desc</source>
        <translation type="unfinished">The lowest and highest temperature of the unit, and its temperature now.</translation>
    </message>
    <message id="tooltip_wavletTelemetry_efficiency">
        <source>tooltip_wavletTelemetry_efficiency</source>
        <translation type="unfinished">The efficiency compares the ball's energy at the muzzle with the work the motor spends on a semi shot.</translation>
    </message>
    <message id="tooltip_wavletTelemetry_efficiency_bbEnergy">
        <source>tooltip_wavletTelemetry_efficiency_bbEnergy</source>
        <translation type="unfinished">Measure the ball's energy with a chronograph and enter it in joules.</translation>
    </message>
    <message id="wavletTelemetry_efficiency_avg_holder">
        <source>wavletTelemetry_efficiency_avg_holder</source>
        <translation type="unfinished">Average efficiency: %1 %</translation>
    </message>
    <message id="wavletTelemetry_efficiency_bbEnergy">
        <source>wavletTelemetry_efficiency_bbEnergy</source>
        <translation type="unfinished">Ball energy</translation>
    </message>
    <message id="wavletTelemetry_efficiency_clear_desc">
        <source>wavletTelemetry_efficiency_clear_desc</source>
        <translation type="unfinished">Clearing the efficiency also clears the work per shot on semi.</translation>
    </message>
    <message id="wavletTelemetry_efficiency_name">
        <source>wavletTelemetry_efficiency_name</source>
        <translation type="unfinished">Efficiency</translation>
    </message>
    <message id="wavletTelemetry_efficiency_needConfiguration">
        <source>wavletTelemetry_efficiency_needConfiguration</source>
        <translation type="unfinished">set the ball energy in the menu</translation>
    </message>
    <message id="wavletTelemetry_efficiency_subtitle_desktop">
        <source>wavletTelemetry_efficiency_subtitle_desktop</source>
        <translation type="unfinished">for a ball energy of %1</translation>
    </message>
    <message id="veldaMail_noMessages">
        <source>veldaMail_noMessages</source>
        <translation type="unfinished">No messages yet</translation>
    </message>
    <message id="calibrations_failed_deviceDisconnected">
        <source>calibrations_failed_deviceDisconnected</source>
        <translation type="unfinished">The unit was disconnected: the calibration was not finished.</translation>
    </message>
    <message id="calibrations_trigger_desc">
        <source>calibrations_trigger_desc</source>
        <translation type="unfinished">The calibration measures your trigger's travel and sets the firing thresholds of every profile from it.</translation>
    </message>
    <message id="calibrations_trigger_instruction_pull">
        <source>calibrations_trigger_instruction_pull</source>
        <translation type="unfinished">Pull the trigger fully, hold it and press Next.</translation>
    </message>
    <message id="calibrations_trigger_instruction_release">
        <source>calibrations_trigger_instruction_release</source>
        <translation type="unfinished">Release the trigger and press Next.</translation>
    </message>
    <message id="calibrations_trigger_result_completed">
        <source>calibrations_trigger_result_completed</source>
        <translation type="unfinished">Trigger calibrated</translation>
    </message>
    <message id="calibrations_trigger_result_completed_lowResolution">
        <source>calibrations_trigger_result_completed_lowResolution</source>
        <translation type="unfinished">Trigger calibrated with a short travel</translation>
    </message>
    <message id="calibrations_trigger_result_failed">
        <source>calibrations_trigger_result_failed</source>
        <translation type="unfinished">Calibration failed</translation>
    </message>
    <message id="calibrations_trigger_result_failed_lowResolution_pelvarV2">
        <source>calibrations_trigger_result_failed_lowResolution_pelvarV2</source>
        <translation type="unfinished">The sensor detected only %1 levels. Check the trigger's magnet and calibrate again for finer thresholds.</translation>
    </message>
    <message id="calibrations_trigger_result_failed_lowResolution_v2drevo">
        <source>calibrations_trigger_result_failed_lowResolution_v2drevo</source>
        <translation type="unfinished">The sensor detected only %1 levels. Check the trigger's position over the sensor and calibrate again.</translation>
    </message>
    <message id="calibrations_trigger_result_failed_lowResolution_v3">
        <source>calibrations_trigger_result_failed_lowResolution_v3</source>
        <translation type="unfinished">The sensor detected only %1 levels. Check the trigger's reflector and calibrate again.</translation>
    </message>
    <message id="calibrations_trigger_result_failed_notSaved">
        <source>calibrations_trigger_result_failed_notSaved</source>
        <translation type="unfinished">The unit did not save the calibration. Try again.</translation>
    </message>
    <message id="calibrations_trigger_result_failed_overexposed">
        <source>calibrations_trigger_result_failed_overexposed</source>
        <translation type="unfinished">The trigger sensor is overexposed. Shield the unit from strong light and try again.</translation>
    </message>
    <message id="calibrations_trigger_result_failed_reversedMovement">
        <source>calibrations_trigger_result_failed_reversedMovement</source>
        <translation type="unfinished">No trigger movement, or a movement in the wrong direction, was detected.</translation>
    </message>
    <message id="calibrations_trigger_result_failed_temperatureOutOfRange">
        <source>calibrations_trigger_result_failed_temperatureOutOfRange</source>
        <translation type="unfinished">The unit's temperature is outside -10 to 60 °C. Calibrate at room temperature.</translation>
    </message>
    <message id="calibrations_trigger_summary_detectedLevels">
        <source>calibrations_trigger_summary_detectedLevels</source>
        <translation type="unfinished">The sensor detected %1 levels of trigger travel.</translation>
    </message>
    <message id="calibrations_trigger_supplication">
        <source>calibrations_trigger_supplication</source>
        <translation type="unfinished">The trigger is not calibrated. Calibrate it to set its firing thresholds.</translation>
    </message>
    <message id="calibrations_trigger_title">
        <source>calibrations_trigger_title</source>
        <translation type="unfinished">Trigger calibration</translation>
    </message>
    <message id="calibrations_trigger_triggerType_choose">
        <source>calibrations_trigger_triggerType_choose</source>
        <translation type="unfinished">Choose the trigger fitted to your replica.</translation>
    </message>
    <message id="calibrations_trigger_triggerType_regular">
        <source>calibrations_trigger_triggerType_regular</source>
        <translation type="unfinished">Regular trigger</translation>
    </message>
    <message id="calibrations_trigger_triggerType_ruvell_desktop">
        <source>calibrations_trigger_triggerType_ruvell_desktop</source>
        <translation type="unfinished">&lt;font color=#06AED5&gt;Ruvell trigger&lt;/font&gt;</translation>
    </message>
    <message id="contextMenu_loadOptimalSettings">
        <source>contextMenu_loadOptimalSettings</source>
        <translation type="unfinished">Load optimal settings</translation>
    </message>
    <message id="etuSensors_fire">
        <source>etuSensors_fire</source>
        <translation type="unfinished">Fire</translation>
    </message>
    <message id="etuSensors_overexposed">
        <source>etuSensors_overexposed</source>
        <translation type="unfinished">Sensor overexposed</translation>
    </message>
    <message id="etuSensors_trigger_valueHolder">
        <source>etuSensors_trigger_valueHolder</source>
        <translation type="unfinished">%1 (%2)</translation>
    </message>
    <message id="etuSettings_blockedBy_twoStageTrigger">
        <source>etuSettings_blockedBy_twoStageTrigger</source>
        <translation type="unfinished">Not available with the two-stage trigger.</translation>
    </message>
    <message id="etuSettings_fireMode_auto">
        <source>etuSettings_fireMode_auto</source>
        <translation type="unfinished">Auto</translation>
    </message>
    <message id="etuSettings_fireMode_binary">
        <source>etuSettings_fireMode_binary</source>
        <translation type="unfinished">Binary</translation>
    </message>
    <message id="etuSettings_fireMode_burst">
        <source>etuSettings_fireMode_burst</source>
        <translation type="unfinished">Burst</translation>
    </message>
    <message id="etuSettings_fireMode_burstAuto">
        <source>etuSettings_fireMode_burstAuto</source>
        <translation type="unfinished">Burst-auto</translation>
    </message>
    <message id="etuSettings_fireMode_safe">
        <source>etuSettings_fireMode_safe</source>
        <translation type="unfinished">Safe</translation>
    </message>
    <message id="etuSettings_fireMode_semi">
        <source>etuSettings_fireMode_semi</source>
        <translation type="unfinished">Semi</translation>
    </message>
    <message id="etuSettings_fireMode_semiRamping">
        <source>etuSettings_fireMode_semiRamping</source>
        <translation type="unfinished">Semi-ramping</translation>
    </message>
    <message id="etuSettings_triggerPreferences_1stage">
        <source>etuSettings_triggerPreferences_1stage</source>
        <translation type="unfinished">First stage</translation>
    </message>
    <message id="etuSettings_triggerPreferences_2stage">
        <source>etuSettings_triggerPreferences_2stage</source>
        <translation type="unfinished">Second stage</translation>
    </message>
    <message id="etuSettings_triggerPreferences_2stage_switch">
        <source>etuSettings_triggerPreferences_2stage_switch</source>
        <translation type="unfinished">Two-stage trigger</translation>
    </message>
    <message id="etuSettings_triggerPreferences_blockedBy_coveredSensorsWhileReconfigurating">
        <source>etuSettings_triggerPreferences_blockedBy_coveredSensorsWhileReconfigurating</source>
        <translation type="unfinished">The trigger sensors are covered: release the trigger and check the trigger's position.</translation>
    </message>
    <message id="etuSettings_triggerPreferences_name">
        <source>etuSettings_triggerPreferences_name</source>
        <translation type="unfinished">Trigger preferences</translation>
    </message>
    <message id="etuSettings_triggerPreferences_sensitivity">
        <source>etuSettings_triggerPreferences_sensitivity</source>
        <translation type="unfinished">Sensitivity</translation>
    </message>
    <message id="etuSettings_triggerPreferences_sensitivity_1stage">
        <source>etuSettings_triggerPreferences_sensitivity_1stage</source>
        <translation type="unfinished">First-stage sensitivity</translation>
    </message>
    <message id="etuSettings_triggerPreferences_sensitivity_2stage">
        <source>etuSettings_triggerPreferences_sensitivity_2stage</source>
        <translation type="unfinished">Second-stage sensitivity</translation>
    </message>
    <message id="etuSettings_triggerPreferences_summary_1stage">
        <source>etuSettings_triggerPreferences_summary_1stage</source>
        <translation type="unfinished">One-stage trigger</translation>
    </message>
    <message id="etuSettings_triggerPreferences_summary_2stage">
        <source>etuSettings_triggerPreferences_summary_2stage</source>
        <translation type="unfinished">Two-stage trigger</translation>
    </message>
    <message id="etuSettings_triggerPreferences_tooSensitive_desc">
        <source>etuSettings_triggerPreferences_tooSensitive_desc</source>
        <translation type="unfinished">A threshold this close to the released position may fire at a light touch or a knock.</translation>
    </message>
    <message id="misc_calibrate">
        <source>misc_calibrate</source>
        <translation type="unfinished">Calibrate</translation>
    </message>
    <message id="misc_next">
        <source>misc_next</source>
        <translation type="unfinished">Next</translation>
    </message>
    <message id="misc_pleaseWait">
        <source>misc_pleaseWait</source>
        <translation type="unfinished">Please wait…</translation>
    </message>
    <message id="misc_recalibrate">
        <source>misc_recalibrate</source>
        <translation type="unfinished">Recalibrate</translation>
    </message>
    <message id="misc_retry">
        <source>misc_retry</source>
        <translation type="unfinished">Retry</translation>
    </message>
    <message id="misc_warning">
        <source>misc_warning</source>
        <translation type="unfinished">Warning</translation>
    </message>
    <message id="tooltip_etuFunction_triggerPreferences">
        <source>tooltip_etuFunction_triggerPreferences</source>
        <translation type="unfinished">Sets how the trigger fires: in one stage, or in two stages with a fire mode each, and how far the trigger travels before each stage fires.</translation>
    </message>
    <message id="tooltip_etuFunction_triggerPreferences_2stage_desc">
        <source>tooltip_etuFunction_triggerPreferences_2stage_desc</source>
        <translation type="unfinished">The first part of the trigger's travel fires the first stage's mode, a further pull the second stage's.</translation>
    </message>
    <message id="tooltip_etuFunction_triggerPreferences_2stage_title">
        <source>tooltip_etuFunction_triggerPreferences_2stage_title</source>
        <translation type="unfinished">Two-stage trigger</translation>
    </message>
    <message id="tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_orvikDrevo">
        <source>tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_orvikDrevo</source>
        <translation type="unfinished">The thresholds are the trigger's travel in sensor counts from the released position.</translation>
    </message>
    <message id="tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_orvikV2">
        <source>tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_orvikV2</source>
        <translation type="unfinished">The trigger passes five zones; a threshold is the zone at which it fires.</translation>
    </message>
    <message id="tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_orvikV3">
        <source>tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_orvikV3</source>
        <translation type="unfinished">The thresholds are the trigger's travel from the released position; the slider follows the sensor's curve.</translation>
    </message>
    <message id="tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_pelvarV2">
        <source>tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_pelvarV2</source>
        <translation type="unfinished">The thresholds are the trigger's travel in sensor counts from the released position.</translation>
    </message>
    <message id="tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_pelvarV3">
        <source>tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_pelvarV3</source>
        <translation type="unfinished">The thresholds are the trigger's travel in sensor counts from the released position.</translation>
    </message>
    <message id="tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_title">
        <source>tooltip_etuFunction_triggerPreferences_sensitivityAdjustment_title</source>
        <translation type="unfinished">Sensitivity adjustment</translation>
    </message>
    <message id="account_confirmPassword">
        <source>account_confirmPassword</source>
        <translation type="unfinished">Confirm password</translation>
    </message>
    <message id="account_enterNickname">
        <source>account_enterNickname</source>
        <translation type="unfinished">Choose the nickname of your new account.</translation>
    </message>
    <message id="account_facebookRegistration_subtitle">
        <source>account_facebookRegistration_subtitle</source>
        <translation type="unfinished">Your account signs in through Facebook. Enter its e-mail address and we will send you a link to set a password for it.</translation>
    </message>
    <message id="account_nameSurname">
        <source>account_nameSurname</source>
        <translation type="unfinished">Name and surname</translation>
    </message>
    <message id="account_nickname">
        <source>account_nickname</source>
        <translation type="unfinished">Nickname</translation>
    </message>
    <message id="account_register">
        <source>account_register</source>
        <translation type="unfinished">Register</translation>
    </message>
    <message id="account_registration_result_failed_alreadyExists">
        <source>account_registration_result_failed_alreadyExists</source>
        <translation type="unfinished">An account with this e-mail address already exists.</translation>
    </message>
    <message id="account_registration_result_success">
        <source>account_registration_result_success</source>
        <translation type="unfinished">Your account has been created. Check your e-mail to activate it.</translation>
    </message>
    <message id="account_resetFacebookPassword_result_failed">
        <source>account_resetFacebookPassword_result_failed</source>
        <translation type="unfinished">This e-mail address does not belong to a Facebook account.</translation>
    </message>
    <message id="account_resetFacebookPassword_result_success">
        <source>account_resetFacebookPassword_result_success</source>
        <translation type="unfinished">We have sent you an e-mail to set the password of your account.</translation>
    </message>
    <message id="account_resetPassword_result_failed">
        <source>account_resetPassword_result_failed</source>
        <translation type="unfinished">No account uses this e-mail address.</translation>
    </message>
    <message id="account_resetPassword_result_success">
        <source>account_resetPassword_result_success</source>
        <translation type="unfinished">We have sent you an e-mail to reset your password.</translation>
    </message>
    <message id="account_resetPassword_subtitle">
        <source>account_resetPassword_subtitle</source>
        <translation type="unfinished">Enter the e-mail address of your account and we will send you a link to reset your password.</translation>
    </message>
    <message id="account_restorePassword_subtitle">
        <source>account_restorePassword_subtitle</source>
        <translation type="unfinished">Enter the e-mail address of your account and we will send you a link to reset your password.</translation>
    </message>
    <message id="account_validation_invalidEmail">
        <source>account_validation_invalidEmail</source>
        <translation type="unfinished">Enter a valid e-mail address.</translation>
    </message>
    <message id="account_validation_name_tooShort">
        <source>account_validation_name_tooShort</source>
        <translation type="unfinished">The name and surname must have at least 4 characters.</translation>
    </message>
    <message id="account_validation_nick_tooShort">
        <source>account_validation_nick_tooShort</source>
        <translation type="unfinished">The nickname must have at least 3 characters.</translation>
    </message>
    <message id="account_validation_nickname_occupied">
        <source>account_validation_nickname_occupied</source>
        <translation type="unfinished">This nickname is already taken.</translation>
    </message>
    <message id="account_validation_password_notEqual">
        <source>account_validation_password_notEqual</source>
        <translation type="unfinished">The passwords do not match.</translation>
    </message>
    <message id="account_validation_password_tooShort">
        <source>account_validation_password_tooShort</source>
        <translation type="unfinished">The password must have at least 5 characters.</translation>
    </message>
    <message id="misc_confirm">
        <source>misc_confirm</source>
        <translation type="unfinished">Confirm</translation>
    </message>
    <message id="misc_exit">
        <source>misc_exit</source>
        <translation type="unfinished">Exit</translation>
    </message>
    <message id="misc_required">
        <source>misc_required</source>
        <translation type="unfinished">* required</translation>
    </message>
    <message id="misc_send">
        <source>misc_send</source>
        <translation type="unfinished">Send</translation>
    </message>
    <message id="networkConnection_result_failed_serverIssue">
        <source>networkConnection_result_failed_serverIssue</source>
        <translation type="unfinished">The server could not handle the request. Try again later.</translation>
    </message>
    <message id="privacyPreferences_hideSerialNumber">
        <source>privacyPreferences_hideSerialNumber</source>
        <translation type="unfinished">Show the serial numbers of my units to other users.</translation>
    </message>
    <message id="privacyPreferences_privacyPolicy">
        <source>privacyPreferences_privacyPolicy</source>
        <translation type="unfinished">I have read and accept the &lt;font color=#06AED5&gt;privacy policy&lt;/font&gt;.</translation>
    </message>
    <message id="privacyPreferences_shareStatistics">
        <source>privacyPreferences_shareStatistics</source>
        <translation type="unfinished">Share the usage statistics of my units to help improve them.</translation>
    </message>
    <message id="velda_license_agreement">
        <source>velda_license_agreement</source>
        <translation type="unfinished">I have read and accept the &lt;font color=#06AED5&gt;licence agreement&lt;/font&gt;.</translation>
    </message>
    <message id="manualReport_problemDescription">
        <source>manualReport_problemDescription</source>
        <translation type="unfinished">Problem description</translation>
    </message>
    <message id="manualReport_problemDescription_placeholderText">
        <source>manualReport_problemDescription_placeholderText</source>
        <translation type="unfinished">Describe the problem: what you did, what happened and what you expected.</translation>
    </message>
    <message id="manualReport_firstInstallation">
        <source>manualReport_firstInstallation</source>
        <translation type="unfinished">This is the first installation of the %1 in this AEG.</translation>
    </message>
    <message id="manualReport_alreadyUsedAEG">
        <source>manualReport_alreadyUsedAEG</source>
        <translation type="unfinished">I have already used the AEG with the %1.</translation>
    </message>
    <message id="manualReport_AEGFires">
        <source>manualReport_AEGFires</source>
        <translation type="unfinished">The AEG fires when the trigger is pressed.</translation>
    </message>
    <message id="manualReport_detectedErrorsAttached">
        <source>manualReport_detectedErrorsAttached</source>
        <translation type="unfinished">The errors detected by the unit are attached to the report.</translation>
    </message>
    <message id="manualReport_unavailableWhen_deviceNotConnected">
        <source>manualReport_unavailableWhen_deviceNotConnected</source>
        <translation type="unfinished">Connect a unit to send a report about it.</translation>
    </message>
    <message id="misc_notificationBar_reportSent">
        <source>misc_notificationBar_reportSent</source>
        <translation type="unfinished">Your report has been sent. Thank you.</translation>
    </message>
    <message id="misc_notificationBar_feedbackSent">
        <source>misc_notificationBar_feedbackSent</source>
        <translation type="unfinished">Your feedback has been sent. Thank you.</translation>
    </message>
    <message id="submitFeedback_yourFeedback">
        <source>submitFeedback_yourFeedback</source>
        <translation type="unfinished">Your feedback</translation>
    </message>
    <message id="submitFeedback_unavailableWhen_notLoggedIn">
        <source>submitFeedback_unavailableWhen_notLoggedIn</source>
        <translation type="unfinished">Sign in to send feedback.</translation>
    </message>
    <message id="account_changePassword">
        <source>account_changePassword</source>
        <translation type="unfinished">Change password</translation>
    </message>
    <message id="account_oldPassword">
        <source>account_oldPassword</source>
        <translation type="unfinished">Old password</translation>
    </message>
    <message id="account_newPassword">
        <source>account_newPassword</source>
        <translation type="unfinished">New password</translation>
    </message>
    <message id="account_edit_result_success_settingsSaved">
        <source>account_edit_result_success_settingsSaved</source>
        <translation type="unfinished">Your account settings have been saved.</translation>
    </message>
    <message id="account_validation_nickname_tooShort">
        <source>account_validation_nickname_tooShort</source>
        <translation type="unfinished">The nick must have at least 3 characters.</translation>
    </message>
    <message id="account_validation_password_oldNotProvided">
        <source>account_validation_password_oldNotProvided</source>
        <translation type="unfinished">The old password is missing or wrong.</translation>
    </message>
    <message id="alert_changingRegionalLock">
        <source>alert_changingRegionalLock</source>
        <translation type="unfinished">Changing the regional lock…</translation>
    </message>
    <message id="calibrations_selector_instruction_selectType">
        <source>calibrations_selector_instruction_selectType</source>
        <translation type="unfinished">Choose the type of your fire selector.</translation>
    </message>
    <message id="calibrations_selector_instruction_switchTo120">
        <source>calibrations_selector_instruction_switchTo120</source>
        <translation type="unfinished">Turn the selector to the 120° position and press Next.</translation>
    </message>
    <message id="calibrations_selector_instruction_switchTo60">
        <source>calibrations_selector_instruction_switchTo60</source>
        <translation type="unfinished">Turn the selector to the 60° position and press Next.</translation>
    </message>
    <message id="calibrations_selector_instruction_switchToAuto">
        <source>calibrations_selector_instruction_switchToAuto</source>
        <translation type="unfinished">Switch the selector to AUTO and press Next.</translation>
    </message>
    <message id="calibrations_selector_instruction_switchToAuto_again">
        <source>calibrations_selector_instruction_switchToAuto_again</source>
        <translation type="unfinished">Switch the selector back to AUTO and press Next.</translation>
    </message>
    <message id="calibrations_selector_instruction_switchToSafe">
        <source>calibrations_selector_instruction_switchToSafe</source>
        <translation type="unfinished">Switch the selector to SAFE and press Next.</translation>
    </message>
    <message id="calibrations_selector_instruction_switchToSemi">
        <source>calibrations_selector_instruction_switchToSemi</source>
        <translation type="unfinished">Switch the selector to SEMI and press Next.</translation>
    </message>
    <message id="calibrations_selector_instruction_switchToSemi_again">
        <source>calibrations_selector_instruction_switchToSemi_again</source>
        <translation type="unfinished">Switch the selector back to SEMI and press Next.</translation>
    </message>
    <message id="calibrations_selector_result_completed">
        <source>calibrations_selector_result_completed</source>
        <translation type="unfinished">The selector has been calibrated.</translation>
    </message>
    <message id="calibrations_selector_result_failed_implausible">
        <source>calibrations_selector_result_failed_implausible</source>
        <translation type="unfinished">Selector calibration failed: the sensor readings are not plausible. Nothing was saved.</translation>
    </message>
    <message id="calibrations_selector_result_failed_noMovement">
        <source>calibrations_selector_result_failed_noMovement</source>
        <translation type="unfinished">Selector calibration failed: no selector movement was detected.</translation>
    </message>
    <message id="calibrations_selector_result_failed_notSaved">
        <source>calibrations_selector_result_failed_notSaved</source>
        <translation type="unfinished">Selector calibration failed: the thresholds could not be saved.</translation>
    </message>
    <message id="calibrations_selector_result_failed_overlighted">
        <source>calibrations_selector_result_failed_overlighted</source>
        <translation type="unfinished">Selector calibration failed: the selector sensor is overexposed.</translation>
    </message>
    <message id="calibrations_selector_result_failed_sticker">
        <source>calibrations_selector_result_failed_sticker</source>
        <translation type="unfinished">The selector moves very little. Check the sensor sticker; the thresholds are saved anyway.</translation>
    </message>
    <message id="calibrations_selector_result_failed_wrongMovement">
        <source>calibrations_selector_result_failed_wrongMovement</source>
        <translation type="unfinished">Selector calibration failed: the selector was moved in the wrong order.</translation>
    </message>
    <message id="calibrations_selector_supplication">
        <source>calibrations_selector_supplication</source>
        <translation type="unfinished">The selector is not calibrated. Calibrate it to use the fire selector.</translation>
    </message>
    <message id="calibrations_selector_title">
        <source>calibrations_selector_title</source>
        <translation type="unfinished">Selector calibration</translation>
    </message>
    <message id="etuSensors_selector_position_auto">
        <source>etuSensors_selector_position_auto</source>
        <translation type="unfinished">Auto</translation>
    </message>
    <message id="etuSensors_selector_position_safe">
        <source>etuSensors_selector_position_safe</source>
        <translation type="unfinished">Safe</translation>
    </message>
    <message id="etuSensors_selector_position_semi">
        <source>etuSensors_selector_position_semi</source>
        <translation type="unfinished">Semi</translation>
    </message>
    <message id="etuSettings_burstMode_blockedBy_fireSelectorMode">
        <source>etuSettings_burstMode_blockedBy_fireSelectorMode</source>
        <translation type="unfinished">Blocked: no selector position fires a burst.</translation>
    </message>
    <message id="etuSettings_burstMode_mode_full">
        <source>etuSettings_burstMode_mode_full</source>
        <translation type="unfinished">Full</translation>
    </message>
    <message id="etuSettings_burstMode_mode_interruptible">
        <source>etuSettings_burstMode_mode_interruptible</source>
        <translation type="unfinished">Interruptible</translation>
    </message>
    <message id="etuSettings_burstMode_mode_title">
        <source>etuSettings_burstMode_mode_title</source>
        <translation type="unfinished">Burst mode</translation>
    </message>
    <message id="etuSettings_burstMode_summary_full">
        <source>etuSettings_burstMode_summary_full</source>
        <translation type="unfinished">Full, %1</translation>
    </message>
    <message id="etuSettings_burstMode_summary_interruptible">
        <source>etuSettings_burstMode_summary_interruptible</source>
        <translation type="unfinished">Interruptible, %1</translation>
    </message>
    <message id="etuSettings_burstMode_value_title">
        <source>etuSettings_burstMode_value_title</source>
        <translation type="unfinished">Shots per burst</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_1stage_title">
        <source>etuSettings_fireSelectorMode_1stage_title</source>
        <translation type="unfinished">First stage</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_2stage_title">
        <source>etuSettings_fireSelectorMode_2stage_title</source>
        <translation type="unfinished">Second stage</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_autoPosition_title">
        <source>etuSettings_fireSelectorMode_autoPosition_title</source>
        <translation type="unfinished">Auto position</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_limitedBy_2stageTrigger">
        <source>etuSettings_fireSelectorMode_limitedBy_2stageTrigger</source>
        <translation type="unfinished">With the two-stage trigger the choices are limited.</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_limitedBy_2stageTrigger_basic">
        <source>etuSettings_fireSelectorMode_limitedBy_2stageTrigger_basic</source>
        <translation type="unfinished">With the two-stage trigger the basic edition offers fewer choices.</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_safePosition_title">
        <source>etuSettings_fireSelectorMode_safePosition_title</source>
        <translation type="unfinished">Safe position</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_semiPosition_title">
        <source>etuSettings_fireSelectorMode_semiPosition_title</source>
        <translation type="unfinished">Semi position</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_summary_2param">
        <source>etuSettings_fireSelectorMode_summary_2param</source>
        <translation type="unfinished">%1 / %2</translation>
    </message>
    <message id="etuSettings_fireSelectorMode_summary_3param">
        <source>etuSettings_fireSelectorMode_summary_3param</source>
        <translation type="unfinished">%1 / %2 / %3</translation>
    </message>
    <message id="etuSettings_selectorConfiguration_fineCalibration1_title">
        <source>etuSettings_selectorConfiguration_fineCalibration1_title</source>
        <translation type="unfinished">First threshold</translation>
    </message>
    <message id="etuSettings_selectorConfiguration_fineCalibration2_title">
        <source>etuSettings_selectorConfiguration_fineCalibration2_title</source>
        <translation type="unfinished">Second threshold</translation>
    </message>
    <message id="etuSettings_selectorConfiguration_name">
        <source>etuSettings_selectorConfiguration_name</source>
        <translation type="unfinished">Selector configuration</translation>
    </message>
    <message id="etuSettings_selectorConfiguration_summary">
        <source>etuSettings_selectorConfiguration_summary</source>
        <translation type="unfinished">Selector type: %1</translation>
    </message>
    <message id="etuSettings_selectorConfiguration_type_title">
        <source>etuSettings_selectorConfiguration_type_title</source>
        <translation type="unfinished">Selector type</translation>
    </message>
    <message id="etuSettings_selectorType_ak">
        <source>etuSettings_selectorType_ak</source>
        <translation type="unfinished">AK</translation>
    </message>
    <message id="etuSettings_selectorType_ar15">
        <source>etuSettings_selectorType_ar15</source>
        <translation type="unfinished">AR15</translation>
    </message>
    <message id="etuSettings_selectorType_ar15Scar">
        <source>etuSettings_selectorType_ar15Scar</source>
        <translation type="unfinished">AR15 / SCAR</translation>
    </message>
    <message id="etuSettings_selectorType_aug">
        <source>etuSettings_selectorType_aug</source>
        <translation type="unfinished">AUG</translation>
    </message>
    <message id="etuSettings_selectorType_g36">
        <source>etuSettings_selectorType_g36</source>
        <translation type="unfinished">G36</translation>
    </message>
    <message id="etuSettings_selectorType_scar">
        <source>etuSettings_selectorType_scar</source>
        <translation type="unfinished">SCAR</translation>
    </message>
    <message id="misc_notificationBar_regionalLockNotChanged">
        <source>misc_notificationBar_regionalLockNotChanged</source>
        <translation type="unfinished">The regional lock was not changed.</translation>
    </message>
    <message id="settings_value_notAvailable">
        <source>settings_value_notAvailable</source>
        <translation type="unfinished">Not available</translation>
    </message>
    <message id="tooltip_etuFunction_burstMode">
        <source>tooltip_etuFunction_burstMode</source>
        <translation type="unfinished">How a burst ends and how many shots it fires.</translation>
    </message>
    <message id="tooltip_etuFunction_fireMode">
        <source>tooltip_etuFunction_fireMode</source>
        <translation type="unfinished">The fire mode of each selector position, or of each trigger stage in two-stage mode.</translation>
    </message>
    <message id="tooltip_etuFunction_selectorConfiguration">
        <source>tooltip_etuFunction_selectorConfiguration</source>
        <translation type="unfinished">The selector type and the fine calibration of its switching thresholds.</translation>
    </message>
    <message id="preferences_notLoggedIn_statement">
        <source>preferences_notLoggedIn_statement</source>
        <translation type="unfinished">You are not logged in. Log in to manage your account, your equipment and your privacy choices, and to send feedback.</translation>
    </message>
    <message id="account_logOut">
        <source>account_logOut</source>
        <translation type="unfinished">Log out</translation>
    </message>
    <message id="languages_translationProject_statement">
        <source>languages_translationProject_statement</source>
        <translation type="unfinished">Help us translate the program into your language on &lt;font color=#06AED5&gt;our translation page&lt;/font&gt;.</translation>
    </message>
    <message id="languages_languageChangeAlert_title">
        <source>languages_languageChangeAlert_title</source>
        <translation type="unfinished">Change the language?</translation>
    </message>
    <message id="languages_languageChangeAlert_subtitle">
        <source>languages_languageChangeAlert_subtitle</source>
        <translation type="unfinished">After the change you will have to log in again. Some texts are machine-translated; you can help improve them on &lt;font color=#06AED5&gt;our translation page&lt;/font&gt;.</translation>
    </message>
    <message id="help_desc">
        <source>help_desc</source>
        <translation type="unfinished">Having trouble with your unit? Read its trouble codes on the diagnostics page, look it up in the manuals, or write to us through the messenger.</translation>
    </message>
    <message id="misc_manuals">
        <source>misc_manuals</source>
        <translation type="unfinished">Manuals</translation>
    </message>
    <message id="misc_facebook">
        <source>misc_facebook</source>
        <translation type="unfinished">Messenger</translation>
    </message>
    <message id="privacy_shareStatistics_title">
        <source>privacy_shareStatistics_title</source>
        <translation type="unfinished">Share usage statistics</translation>
    </message>
    <message id="privacy_showSerialNumber_title">
        <source>privacy_showSerialNumber_title</source>
        <translation type="unfinished">Show serial numbers</translation>
    </message>
    <message id="about_description">
        <source>about_description</source>
        <translation type="unfinished">Nortak Control Station sets up the electronic trigger units of your replicas and their adapters, updates their firmware and keeps your equipment with your account.</translation>
    </message>
    <message id="about_version">
        <source>about_version</source>
        <translation type="unfinished">Version %1 · © %2 Nortak Enterprise</translation>
    </message>
    <message id="ecosystem_element_assignedTo">
        <source>ecosystem_element_assignedTo</source>
        <translation type="unfinished">Assigned to</translation>
    </message>
    <message id="ecosystem_element_edit">
        <source>ecosystem_element_edit</source>
        <translation type="unfinished">Edit</translation>
    </message>
    <message id="ecosystem_element_remove">
        <source>ecosystem_element_remove</source>
        <translation type="unfinished">Remove</translation>
    </message>
    <message id="ecosystem_element_removeAlert_title">
        <source>ecosystem_element_removeAlert_title</source>
        <translation type="unfinished">Remove the gearbox?</translation>
    </message>
    <message id="ecosystem_element_removeAlert_subtitle">
        <source>ecosystem_element_removeAlert_subtitle</source>
        <translation type="unfinished">The gearbox will no longer be listed with your equipment.</translation>
    </message>
    <message id="ecosystem_element_removeEtuAlert_title">
        <source>ecosystem_element_removeEtuAlert_title</source>
        <translation type="unfinished">Remove the unit?</translation>
    </message>
    <message id="ecosystem_element_removeEtuAlert_subtitle">
        <source>ecosystem_element_removeEtuAlert_subtitle</source>
        <translation type="unfinished">The unit and the gearbox assigned to it will no longer be listed with your equipment.</translation>
    </message>
    <message id="ecosystem_element_warranty">
        <source>ecosystem_element_warranty</source>
        <translation type="unfinished">Warranty until</translation>
    </message>
    <message id="ecosystem_element_warranty_lifetime">
        <source>ecosystem_element_warranty_lifetime</source>
        <translation type="unfinished">Lifetime</translation>
    </message>
    <message id="ecosystem_list_emptyState">
        <source>ecosystem_list_emptyState</source>
        <translation type="unfinished">&lt;b&gt;No equipment registered yet.&lt;/b&gt;&lt;br&gt;Connect your unit to register it with your account.</translation>
    </message>
    <message id="ecosystem_list_etuRequiredStatement">
        <source>ecosystem_list_etuRequiredStatement</source>
        <translation type="unfinished">Connect an Orvik or Pelvar unit to register it.</translation>
    </message>
    <message id="ecosystem_list_register_desc">
        <source>ecosystem_list_register_desc</source>
        <translation type="unfinished">Register the connected unit, or a gearbox for a unit you registered.</translation>
    </message>
    <message id="ecosystem_list_register_title">
        <source>ecosystem_list_register_title</source>
        <translation type="unfinished">Register device</translation>
    </message>
    <message id="ecosystem_register_date">
        <source>ecosystem_register_date</source>
        <translation type="unfinished">Purchase date</translation>
    </message>
    <message id="ecosystem_register_register">
        <source>ecosystem_register_register</source>
        <translation type="unfinished">Register</translation>
    </message>
    <message id="ecosystem_register_registerEtu">
        <source>ecosystem_register_registerEtu</source>
        <translation type="unfinished">Register unit</translation>
    </message>
    <message id="ecosystem_register_serialNumber">
        <source>ecosystem_register_serialNumber</source>
        <translation type="unfinished">Serial number</translation>
    </message>
    <message id="ecosystem_register_statement">
        <source>ecosystem_register_statement</source>
        <translation type="unfinished">The warranty period counts from the purchase date. Keep your proof of purchase.</translation>
    </message>
    <message id="ecosystem_registrationStatus_alreadyRegistered_title">
        <source>ecosystem_registrationStatus_alreadyRegistered_title</source>
        <translation type="unfinished">Already registered</translation>
    </message>
    <message id="ecosystem_registrationStatus_alreadyRegistered_desc">
        <source>ecosystem_registrationStatus_alreadyRegistered_desc</source>
        <translation type="unfinished">This gearbox is registered to another account.</translation>
    </message>
    <message id="ecosystem_registrationStatus_alreadyRegistered_desc_account">
        <source>ecosystem_registrationStatus_alreadyRegistered_desc_account</source>
        <translation type="unfinished">This unit is registered to another account.</translation>
    </message>
    <message id="ecosystem_registrationStatus_alreadyRegistered_desc_etu">
        <source>ecosystem_registrationStatus_alreadyRegistered_desc_etu</source>
        <translation type="unfinished">This unit is registered already.</translation>
    </message>
    <message id="ecosystem_registrationStatus_invalidSn_title">
        <source>ecosystem_registrationStatus_invalidSn_title</source>
        <translation type="unfinished">Invalid serial number</translation>
    </message>
    <message id="ecosystem_registrationStatus_invalidSn_desc">
        <source>ecosystem_registrationStatus_invalidSn_desc</source>
        <translation type="unfinished">Check the serial number and try again.</translation>
    </message>
    <message id="misc_unknownError">
        <source>misc_unknownError</source>
        <translation type="unfinished">Something went wrong. Please try again later.</translation>
    </message>
</context>
</TS>
