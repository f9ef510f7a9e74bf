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
    <message id="alert_abortingUpdateFirmware_desc">
        <source>alert_abortingUpdateFirmware_desc</source>
        <translation>The unit stays in its bootloader until a firmware is installed.</translation>
    </message>
    <message id="alert_abortingUpdateFirmware_title">
        <source>alert_abortingUpdateFirmware_title</source>
        <translation>Abort the update?</translation>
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
        <translation>The connection to the unit was lost. Check the cable between the adapter and the unit.</translation>
    </message>
    <message id="alert_enterPin_title">
        <source>alert_enterPin_title</source>
        <translation>Enter the PIN of the device</translation>
    </message>
    <message id="alert_nonZevDevice_desc1">
        <source>alert_nonZevDevice_desc1</source>
        <translation>This unit has firmware of an older generation. Update it to use every setting of this program.</translation>
    </message>
    <message id="alert_nonZevDevice_desc2">
        <source>alert_nonZevDevice_desc2</source>
        <translation>Units of this kind can also be programmed with the Kestro programming card.</translation>
    </message>
    <message id="alert_nonZevDevice_title">
        <source>alert_nonZevDevice_title</source>
        <translation>Older unit generation</translation>
    </message>
    <message id="alert_updateAvailable_desc">
        <source>alert_updateAvailable_desc</source>
        <translation>A new version of Nortak Control Station is available. Do you want to update now? The program closes to install the update.</translation>
    </message>
    <message id="alert_updateAvailable_title">
        <source>alert_updateAvailable_title</source>
        <translation>Update available</translation>
    </message>
    <message id="alert_updatingFirmware_title">
        <source>alert_updatingFirmware_title</source>
        <translation>Updating firmware</translation>
    </message>
    <message id="alert_updatingFirmware_warning_desc">
        <source>alert_updatingFirmware_warning_desc</source>
        <translation>Do not disconnect the unit or close the program until the update has finished.</translation>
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
    <message id="misc_abort">
        <source>misc_abort</source>
        <translation>Abort</translation>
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
    <message id="misc_notificationBar_settingsSaveFailed">
        <source>misc_notificationBar_settingsSaveFailed</source>
        <translation>Could not save the setting %1</translation>
    </message>
    <message id="misc_notificationBar_settingsSaved">
        <source>misc_notificationBar_settingsSaved</source>
        <translation>Settings saved</translation>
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
    <message id="misc_yesAbort">
        <source>misc_yesAbort</source>
        <translation>Yes, abort</translation>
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
    <message id="privacyPolicy_name">
        <source>privacyPolicy_name</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="privacy_name">
        <source>privacy_name</source>
        <translation>Privacy</translation>
    </message>
    <message id="savedPins_action_save">
        <source>savedPins_action_save</source>
        <translation>Remember the PIN</translation>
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
    <message id="etuSettings_activeBrake_brake_adaptive">
        <source>etuSettings_activeBrake_brake_adaptive</source>
        <translation>Adaptive</translation>
    </message>
    <message id="etuSettings_activeBrake_brake_manualPwm">
        <source>etuSettings_activeBrake_brake_manualPwm</source>
        <translation>Manual PWM</translation>
    </message>
    <message id="etuSettings_activeBrake_brake_title">
        <source>etuSettings_activeBrake_brake_title</source>
        <translation>Brake</translation>
    </message>
    <message id="etuSettings_activeBrake_pwm_title">
        <source>etuSettings_activeBrake_pwm_title</source>
        <translation>Braking power</translation>
    </message>
    <message id="etuSettings_activeBrake_summary_manualPwm">
        <source>etuSettings_activeBrake_summary_manualPwm</source>
        <translation>Manual PWM, %1</translation>
    </message>
    <message id="etuSettings_brushlessMode_name">
        <source>etuSettings_brushlessMode_name</source>
        <translation>Brushless mode</translation>
    </message>
    <message id="etuSettings_cycleDetection_manual">
        <source>etuSettings_cycleDetection_manual</source>
        <translation>Manual</translation>
    </message>
    <message id="etuSettings_cycleDetection_manual_burstManual_title">
        <source>etuSettings_cycleDetection_manual_burstManual_title</source>
        <translation>Burst cycle time</translation>
    </message>
    <message id="etuSettings_cycleDetection_manual_semiManual_title">
        <source>etuSettings_cycleDetection_manual_semiManual_title</source>
        <translation>Semi cycle time</translation>
    </message>
    <message id="etuSettings_cycleDetection_title">
        <source>etuSettings_cycleDetection_title</source>
        <translation>Cycle detection</translation>
    </message>
    <message id="etuSettings_gearRatio_19thTooth_title">
        <source>etuSettings_gearRatio_19thTooth_title</source>
        <translation>19th tooth</translation>
    </message>
    <message id="etuSettings_gearRatio_dualSectorGear_title">
        <source>etuSettings_gearRatio_dualSectorGear_title</source>
        <translation>Dual sector gear</translation>
    </message>
    <message id="etuSettings_gearRatio_highSpeed_title">
        <source>etuSettings_gearRatio_highSpeed_title</source>
        <translation>High speed</translation>
    </message>
    <message id="etuSettings_gearRatio_lowSpeed_title">
        <source>etuSettings_gearRatio_lowSpeed_title</source>
        <translation>Low speed</translation>
    </message>
    <message id="etuSettings_gearRatio_normalSpeed_title">
        <source>etuSettings_gearRatio_normalSpeed_title</source>
        <translation>Normal speed</translation>
    </message>
    <message id="etuSettings_seriesSafetyLimit_count_title">
        <source>etuSettings_seriesSafetyLimit_count_title</source>
        <translation>Number of shots</translation>
    </message>
    <message id="etuSettings_vibrationNotification_warnings">
        <source>etuSettings_vibrationNotification_warnings</source>
        <translation>Warnings</translation>
    </message>
    <message id="etuSettings_vibrationNotification_warningsAndInfo">
        <source>etuSettings_vibrationNotification_warningsAndInfo</source>
        <translation>Warnings and information</translation>
    </message>
    <message id="settings_battery_cell_2">
        <source>settings_battery_cell_2</source>
        <translation>2 cells</translation>
    </message>
    <message id="settings_battery_cell_3">
        <source>settings_battery_cell_3</source>
        <translation>3 cells</translation>
    </message>
    <message id="settings_battery_cell_4">
        <source>settings_battery_cell_4</source>
        <translation>4 cells</translation>
    </message>
    <message id="settings_battery_cell_auto">
        <source>settings_battery_cell_auto</source>
        <translation>Automatic</translation>
    </message>
    <message id="settings_battery_cells_title">
        <source>settings_battery_cells_title</source>
        <translation>Cells</translation>
    </message>
    <message id="settings_battery_cutoff_title">
        <source>settings_battery_cutoff_title</source>
        <translation>Cut-off voltage</translation>
    </message>
    <message id="settings_battery_lowWarning_title">
        <source>settings_battery_lowWarning_title</source>
        <translation>Low battery warning</translation>
    </message>
    <message id="settings_battery_lowWarning_value_title">
        <source>settings_battery_lowWarning_value_title</source>
        <translation>Warning voltage</translation>
    </message>
    <message id="settings_battery_protection_life">
        <source>settings_battery_protection_life</source>
        <translation>LiFe</translation>
    </message>
    <message id="settings_battery_protection_lipo">
        <source>settings_battery_protection_lipo</source>
        <translation>LiPo</translation>
    </message>
    <message id="settings_battery_protection_manual">
        <source>settings_battery_protection_manual</source>
        <translation>Manual</translation>
    </message>
    <message id="settings_battery_protection_title">
        <source>settings_battery_protection_title</source>
        <translation>Protection</translation>
    </message>
    <message id="settings_battery_summary_protection">
        <source>settings_battery_summary_protection</source>
        <translation>Protection: %1</translation>
    </message>
    <message id="settings_battery_summary_protectionWithWarning">
        <source>settings_battery_summary_protectionWithWarning</source>
        <translation>Protection: %1, warning: %2</translation>
    </message>
    <message id="settings_value_off">
        <source>settings_value_off</source>
        <translation>Off</translation>
    </message>
    <message id="settings_value_on">
        <source>settings_value_on</source>
        <translation>On</translation>
    </message>
    <message id="tooltip_etuFunction_activeBrake">
        <source>tooltip_etuFunction_activeBrake</source>
        <translation>The active brake stops the motor right after a cycle, so that the piston stays in place and the next shot comes sooner.</translation>
    </message>
    <message id="tooltip_etuFunction_activeBrake_adaptive_desc">
        <source>tooltip_etuFunction_activeBrake_adaptive_desc</source>
        <translation>The unit sets the braking power itself from the measured cycles.</translation>
    </message>
    <message id="tooltip_etuFunction_activeBrake_adaptive_title">
        <source>tooltip_etuFunction_activeBrake_adaptive_title</source>
        <translation>Adaptive</translation>
    </message>
    <message id="tooltip_etuFunction_activeBrake_manual_desc">
        <source>tooltip_etuFunction_activeBrake_manual_desc</source>
        <translation>The motor is braked with the power you set.</translation>
    </message>
    <message id="tooltip_etuFunction_activeBrake_manual_title">
        <source>tooltip_etuFunction_activeBrake_manual_title</source>
        <translation>Manual PWM</translation>
    </message>
    <message id="tooltip_etuFunction_battery">
        <source>tooltip_etuFunction_battery</source>
        <translation>Protects the battery from deep discharge and warns you before it is empty.</translation>
    </message>
    <message id="tooltip_etuFunction_battery_cells">
        <source>tooltip_etuFunction_battery_cells</source>
        <translation>The number of cells of the battery, or automatic detection.</translation>
    </message>
    <message id="tooltip_etuFunction_battery_lowWarning">
        <source>tooltip_etuFunction_battery_lowWarning</source>
        <translation>The voltage at which the unit warns you by vibration.</translation>
    </message>
    <message id="tooltip_etuFunction_battery_protection">
        <source>tooltip_etuFunction_battery_protection</source>
        <translation>The battery type, which sets the voltage at which the unit switches off.</translation>
    </message>
    <message id="tooltip_etuFunction_brushlessMode">
        <source>tooltip_etuFunction_brushlessMode</source>
        <translation>Adapts the motor control to a brushless motor.</translation>
    </message>
    <message id="tooltip_etuFunction_cycleDetection">
        <source>tooltip_etuFunction_cycleDetection</source>
        <translation>Cycle detection watches the gears with the gear sensor, so that every shot ends with a complete cycle.</translation>
    </message>
    <message id="tooltip_etuFunction_gearRatio">
        <source>tooltip_etuFunction_gearRatio</source>
        <translation>The gear set of your gearbox.</translation>
    </message>
    <message id="tooltip_etuFunction_seriesSafetyLimit">
        <source>tooltip_etuFunction_seriesSafetyLimit</source>
        <translation>Stops a series after this number of shots, even while the trigger stays pulled.</translation>
    </message>
    <message id="tooltip_etuFunction_vibrationNotifications">
        <source>tooltip_etuFunction_vibrationNotifications</source>
        <translation>Which events the unit reports by vibration.</translation>
    </message>
    <message id="unitHolder_bbs">
        <source>unitHolder_bbs</source>
        <translation>%1 BBs</translation>
    </message>
    <message id="unitHolder_ms">
        <source>unitHolder_ms</source>
        <translation>%1 ms</translation>
    </message>
    <message id="unitHolder_percent">
        <source>unitHolder_percent</source>
        <translation>%1%</translation>
    </message>
    <message id="unitHolder_v">
        <source>unitHolder_v</source>
        <translation>%1 V</translation>
    </message>
    <message id="alert_restoreDefaultSettings_desc">
        <source>alert_restoreDefaultSettings_desc</source>
        <translation>Choose the settings to restore to their defaults.</translation>
    </message>
    <message id="alert_restoreDefaultSettings_staticProfile_title">
        <source>alert_restoreDefaultSettings_staticProfile_title</source>
        <translation>Settings without profiles</translation>
    </message>
    <message id="alert_restoreDefaultSettings_title">
        <source>alert_restoreDefaultSettings_title</source>
        <translation>Restore the default settings?</translation>
    </message>
    <message id="alert_restoreFactorySettings_title">
        <source>alert_restoreFactorySettings_title</source>
        <translation>Restore the factory settings?</translation>
    </message>
    <message id="contextMenu_restoreDefaultSettings">
        <source>contextMenu_restoreDefaultSettings</source>
        <translation>Restore default settings</translation>
    </message>
    <message id="contextMenu_restoreFactorySettings">
        <source>contextMenu_restoreFactorySettings</source>
        <translation>Restore factory settings</translation>
    </message>
    <message id="etuSensors_gear_break_title">
        <source>etuSensors_gear_break_title</source>
        <translation>Break</translation>
    </message>
    <message id="etuSensors_gear_cam_title">
        <source>etuSensors_gear_cam_title</source>
        <translation>Cam</translation>
    </message>
    <message id="etuSensors_gear_fullSection_title">
        <source>etuSensors_gear_fullSection_title</source>
        <translation>Full-section gear sensor</translation>
    </message>
    <message id="etuSensors_gear_halfSection_title">
        <source>etuSensors_gear_halfSection_title</source>
        <translation>Half-section gear sensor</translation>
    </message>
    <message id="etuSensors_gear_standard_title">
        <source>etuSensors_gear_standard_title</source>
        <translation>Gear sensor</translation>
    </message>
    <message id="etuSensors_gear_tooth_title">
        <source>etuSensors_gear_tooth_title</source>
        <translation>Tooth</translation>
    </message>
    <message id="etuSettings_blockedBy_brushlessMode">
        <source>etuSettings_blockedBy_brushlessMode</source>
        <translation>Not available while brushless mode is on</translation>
    </message>
    <message id="etuSettings_blockedBy_cycleDetection">
        <source>etuSettings_blockedBy_cycleDetection</source>
        <translation>Not available with the current cycle detection setting</translation>
    </message>
    <message id="etuSettings_blockedBy_regionalLock">
        <source>etuSettings_blockedBy_regionalLock</source>
        <translation>Not available while the regional lock is on</translation>
    </message>
    <message id="etuSettings_camSensor_blockedBy_cycleDetection">
        <source>etuSettings_camSensor_blockedBy_cycleDetection</source>
        <translation>The cam sensor works only while cycle detection is on</translation>
    </message>
    <message id="etuSettings_changeProfileViaSelector_blockedBy_profilesOfSettings_disabled">
        <source>etuSettings_changeProfileViaSelector_blockedBy_profilesOfSettings_disabled</source>
        <translation>Turn the profiles of settings on first</translation>
    </message>
    <message id="etuSettings_gearSensor_blockedBy_cycleDetection">
        <source>etuSettings_gearSensor_blockedBy_cycleDetection</source>
        <translation>The gear sensor works only while cycle detection is on</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_activeProfile_title">
        <source>etuSettings_profilesOfSettings_activeProfile_title</source>
        <translation>Active profile</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_changeProfileViaSelector_title">
        <source>etuSettings_profilesOfSettings_changeProfileViaSelector_title</source>
        <translation>Change the profile with the fire selector</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_popup_disablingProfilability_currentProfile">
        <source>etuSettings_profilesOfSettings_popup_disablingProfilability_currentProfile</source>
        <translation>(active)</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_popup_disablingProfilability_desc">
        <source>etuSettings_profilesOfSettings_popup_disablingProfilability_desc</source>
        <translation>Choose the profile whose settings the unit keeps.</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_popup_disablingProfilability_title">
        <source>etuSettings_profilesOfSettings_popup_disablingProfilability_title</source>
        <translation>Turn the profiles off?</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_popup_enablingProfilability_desc">
        <source>etuSettings_profilesOfSettings_popup_enablingProfilability_desc</source>
        <translation>Each profile keeps its own settings; %1 becomes the active profile.</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_popup_enablingProfilability_title">
        <source>etuSettings_profilesOfSettings_popup_enablingProfilability_title</source>
        <translation>Turn the profiles on?</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_summary_on_switchable">
        <source>etuSettings_profilesOfSettings_summary_on_switchable</source>
        <translation>On, changed with the fire selector</translation>
    </message>
    <message id="etuSettings_profilesOfSettings_summary_on_unswitchable">
        <source>etuSettings_profilesOfSettings_summary_on_unswitchable</source>
        <translation>On</translation>
    </message>
    <message id="misc_enable">
        <source>misc_enable</source>
        <translation>Enable</translation>
    </message>
    <message id="misc_save">
        <source>misc_save</source>
        <translation>Save</translation>
    </message>
    <message id="misc_select">
        <source>misc_select</source>
        <translation>Select</translation>
    </message>
    <message id="tooltip_etuFunction_profilesOfSettings">
        <source>tooltip_etuFunction_profilesOfSettings</source>
        <translation>An expert unit keeps up to three sets of settings, the profiles.</translation>
    </message>
    <message id="tooltip_etuFunction_profilesOfSettings_activeProfile">
        <source>tooltip_etuFunction_profilesOfSettings_activeProfile</source>
        <translation>The profile the unit uses now.</translation>
    </message>
    <message id="tooltip_etuFunction_profilesOfSettings_changeProfileViaSelector">
        <source>tooltip_etuFunction_profilesOfSettings_changeProfileViaSelector</source>
        <translation>Lets you change the active profile with the replica's fire selector.</translation>
    </message>
    <message id="tooltip_etuFunction_profilesOfSettings_profilesOfSettings">
        <source>tooltip_etuFunction_profilesOfSettings_profilesOfSettings</source>
        <translation>With profiles on, each profile holds its own values of the settings that have profiles.</translation>
    </message>
    <message id="etuSettings_magazineMode_title">
        <source>etuSettings_magazineMode_title</source>
        <translation>Mode</translation>
    </message>
    <message id="etuSettings_magazineMode_simulated">
        <source>etuSettings_magazineMode_simulated</source>
        <translation>Simulated</translation>
    </message>
    <message id="etuSettings_magazineMode_boltCatch">
        <source>etuSettings_magazineMode_boltCatch</source>
        <translation>Bolt catch</translation>
    </message>
    <message id="etuSettings_magazineCapacity_title">
        <source>etuSettings_magazineCapacity_title</source>
        <translation>Capacity</translation>
    </message>
    <message id="etuSettings_reloadTime_title">
        <source>etuSettings_reloadTime_title</source>
        <translation>Reload time</translation>
    </message>
    <message id="etuSettings_lowAmmoWarning_title">
        <source>etuSettings_lowAmmoWarning_title</source>
        <translation>Warning</translation>
    </message>
    <message id="etuSettings_lowAmmoWarning_value_title">
        <source>etuSettings_lowAmmoWarning_value_title</source>
        <translation>Warn at</translation>
    </message>
    <message id="etuSettings_blockedBy_magazineMode">
        <source>etuSettings_blockedBy_magazineMode</source>
        <translation>Unavailable while the magazine mode is off.</translation>
    </message>
    <message id="etuSettings_blockedBy_magazineLowAmmoWarning">
        <source>etuSettings_blockedBy_magazineLowAmmoWarning</source>
        <translation>In bolt-catch mode the capacity is used only by the low-ammunition warning: turn the warning on first.</translation>
    </message>
    <message id="etuSensors_boltCatch_title">
        <source>etuSensors_boltCatch_title</source>
        <translation>Bolt catch</translation>
    </message>
    <message id="etuSensors_boltCatch_empty_title">
        <source>etuSensors_boltCatch_empty_title</source>
        <translation>Empty</translation>
    </message>
    <message id="etuSensors_boltCatch_ready_title">
        <source>etuSensors_boltCatch_ready_title</source>
        <translation>Ready</translation>
    </message>
    <message id="etuSettings_boltCatchSensor_blockedBy_wrongMagazineMode">
        <source>etuSettings_boltCatchSensor_blockedBy_wrongMagazineMode</source>
        <translation>The bolt-catch sensor works only with the magazine mode set to bolt catch.</translation>
    </message>
    <message id="tooltip_etuFunction_magazineMode">
        <source>tooltip_etuFunction_magazineMode</source>
        <translation>A simulated magazine stops the replica after the set number of shots until you reload; in bolt-catch mode the unit follows the magazine's bolt catch.</translation>
    </message>
    <message id="tooltip_etuFunction_magazineCapacity">
        <source>tooltip_etuFunction_magazineCapacity</source>
        <translation>The number of shots in one magazine.</translation>
    </message>
    <message id="tooltip_etuFunction_magazineReloadTime">
        <source>tooltip_etuFunction_magazineReloadTime</source>
        <translation>How long a reload of the simulated magazine takes.</translation>
    </message>
    <message id="tooltip_etuFunction_magazineLowAmmoWarning">
        <source>tooltip_etuFunction_magazineLowAmmoWarning</source>
        <translation>The unit warns when this many shots are left in the magazine.</translation>
    </message>
    <message id="unitHolder_s">
        <source>unitHolder_s</source>
        <translation>%1 s</translation>
    </message>
    <message id="etuSettings_equalizer_manual_value_title">
        <source>etuSettings_equalizer_manual_value_title</source>
        <translation>Value</translation>
    </message>
    <message id="etuSettings_equalizer_mode_1lvl">
        <source>etuSettings_equalizer_mode_1lvl</source>
        <translation>One-level</translation>
    </message>
    <message id="etuSettings_equalizer_mode_2lvl">
        <source>etuSettings_equalizer_mode_2lvl</source>
        <translation>Two-level</translation>
    </message>
    <message id="etuSettings_equalizer_mode_manual">
        <source>etuSettings_equalizer_mode_manual</source>
        <translation>Manual</translation>
    </message>
    <message id="etuSettings_equalizer_mode_title">
        <source>etuSettings_equalizer_mode_title</source>
        <translation>Mode</translation>
    </message>
    <message id="etuSettings_equalizer_summary_manual">
        <source>etuSettings_equalizer_summary_manual</source>
        <translation>Manual, %1</translation>
    </message>
    <message id="etuSettings_preCocking_auto_title">
        <source>etuSettings_preCocking_auto_title</source>
        <translation>Auto fire</translation>
    </message>
    <message id="etuSettings_preCocking_boost_high">
        <source>etuSettings_preCocking_boost_high</source>
        <translation>High</translation>
    </message>
    <message id="etuSettings_preCocking_boost_low">
        <source>etuSettings_preCocking_boost_low</source>
        <translation>Low</translation>
    </message>
    <message id="etuSettings_preCocking_boost_mid">
        <source>etuSettings_preCocking_boost_mid</source>
        <translation>Mid</translation>
    </message>
    <message id="etuSettings_preCocking_boost_title">
        <source>etuSettings_preCocking_boost_title</source>
        <translation>Boost</translation>
    </message>
    <message id="etuSettings_preCocking_burst_title">
        <source>etuSettings_preCocking_burst_title</source>
        <translation>Burst</translation>
    </message>
    <message id="etuSettings_preCocking_mode_auto">
        <source>etuSettings_preCocking_mode_auto</source>
        <translation>Auto</translation>
    </message>
    <message id="etuSettings_preCocking_mode_manual">
        <source>etuSettings_preCocking_mode_manual</source>
        <translation>Manual</translation>
    </message>
    <message id="etuSettings_preCocking_mode_title">
        <source>etuSettings_preCocking_mode_title</source>
        <translation>Mode</translation>
    </message>
    <message id="etuSettings_preCocking_semi_title">
        <source>etuSettings_preCocking_semi_title</source>
        <translation>Semi</translation>
    </message>
    <message id="etuSettings_preCocking_summary_auto">
        <source>etuSettings_preCocking_summary_auto</source>
        <translation>Auto, boost %1</translation>
    </message>
    <message id="etuSettings_preCocking_summary_manual_1param">
        <source>etuSettings_preCocking_summary_manual_1param</source>
        <translation>Manual, %1</translation>
    </message>
    <message id="etuSettings_preCocking_summary_manual_3param">
        <source>etuSettings_preCocking_summary_manual_3param</source>
        <translation>Manual, semi %1, burst %2, auto %3</translation>
    </message>
    <message id="etuSettings_preCocking_viaFireSelector">
        <source>etuSettings_preCocking_viaFireSelector</source>
        <translation>Switch with the fire selector</translation>
    </message>
    <message id="etuSettings_rofControl_adaptiveValue_title">
        <source>etuSettings_rofControl_adaptiveValue_title</source>
        <translation>Rate of fire</translation>
    </message>
    <message id="etuSettings_rofControl_delayValue_title">
        <source>etuSettings_rofControl_delayValue_title</source>
        <translation>Delay</translation>
    </message>
    <message id="etuSettings_rofControl_pwmValue_title">
        <source>etuSettings_rofControl_pwmValue_title</source>
        <translation>PWM</translation>
    </message>
    <message id="etuSettings_rofControl_summary_adaptive">
        <source>etuSettings_rofControl_summary_adaptive</source>
        <translation>Adaptive, %1</translation>
    </message>
    <message id="etuSettings_rofControl_summary_manualDelay">
        <source>etuSettings_rofControl_summary_manualDelay</source>
        <translation>Manual delay, %1</translation>
    </message>
    <message id="etuSettings_rofControl_summary_manualPwm">
        <source>etuSettings_rofControl_summary_manualPwm</source>
        <translation>Manual PWM, %1</translation>
    </message>
    <message id="etuSettings_rofControl_summary_manualPwmDelay">
        <source>etuSettings_rofControl_summary_manualPwmDelay</source>
        <translation>Manual PWM %1 and delay %2</translation>
    </message>
    <message id="etuSettings_rofControl_type_adaptive">
        <source>etuSettings_rofControl_type_adaptive</source>
        <translation>Adaptive</translation>
    </message>
    <message id="etuSettings_rofControl_type_manualDelay">
        <source>etuSettings_rofControl_type_manualDelay</source>
        <translation>Manual delay</translation>
    </message>
    <message id="etuSettings_rofControl_type_manualDelayPwm">
        <source>etuSettings_rofControl_type_manualDelayPwm</source>
        <translation>Manual delay and PWM</translation>
    </message>
    <message id="etuSettings_rofControl_type_manualPwm">
        <source>etuSettings_rofControl_type_manualPwm</source>
        <translation>Manual PWM</translation>
    </message>
    <message id="etuSettings_rofControl_type_title">
        <source>etuSettings_rofControl_type_title</source>
        <translation>Type</translation>
    </message>
    <message id="etuSettings_sniperDelay_manual">
        <source>etuSettings_sniperDelay_manual</source>
        <translation>Manual</translation>
    </message>
    <message id="etuSettings_sniperDelay_manualWithVibration">
        <source>etuSettings_sniperDelay_manualWithVibration</source>
        <translation>Manual with vibration</translation>
    </message>
    <message id="etuSettings_sniperDelay_summary_manual">
        <source>etuSettings_sniperDelay_summary_manual</source>
        <translation>Manual, %1</translation>
    </message>
    <message id="etuSettings_sniperDelay_summary_manualWithVibration">
        <source>etuSettings_sniperDelay_summary_manualWithVibration</source>
        <translation>Manual with vibration, %1</translation>
    </message>
    <message id="etuSettings_sniperDelay_time_title">
        <source>etuSettings_sniperDelay_time_title</source>
        <translation>Delay</translation>
    </message>
    <message id="tooltip_etuFunction_equalizer">
        <source>tooltip_etuFunction_equalizer</source>
        <translation>The equalizer keeps the rate of fire steady as the battery runs down.</translation>
    </message>
    <message id="tooltip_etuFunction_preCocking">
        <source>tooltip_etuFunction_preCocking</source>
        <translation>Pre-cocking leaves the spring partly drawn after a shot, so that the next shot leaves sooner.</translation>
    </message>
    <message id="tooltip_etuFunction_rof">
        <source>tooltip_etuFunction_rof</source>
        <translation>Rate-of-fire control slows the motor down, by a lower PWM, by a delay between shots, or to a rate of fire that the unit keeps by itself.</translation>
    </message>
    <message id="tooltip_etuFunction_sniperDelay">
        <source>tooltip_etuFunction_sniperDelay</source>
        <translation>The sniper delay holds back the next shot for a set time after each shot.</translation>
    </message>
    <message id="unitHolder_rps">
        <source>unitHolder_rps</source>
        <translation>%1 rps</translation>
    </message>
    <message id="dashboard_veldaVersion_title_desktop">
        <source>dashboard_veldaVersion_title_desktop</source>
        <translation>Desktop app version</translation>
    </message>
    <message id="device_state_disconnected">
        <source>device_state_disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message id="statements_deviceBlocked">
        <source>statements_deviceBlocked</source>
        <translation>%1 is blocked. Contact us on the messenger to unblock it.</translation>
    </message>
    <message id="statements_firmwareUpdateAvailable">
        <source>statements_firmwareUpdateAvailable</source>
        <translation>A firmware update is available for %1.</translation>
    </message>
    <message id="statements_noMainProgramDetected">
        <source>statements_noMainProgramDetected</source>
        <translation>No main program was found on %1. Install a firmware version.</translation>
    </message>
    <message id="statements_unsupportedDeviceDetected">
        <source>statements_unsupportedDeviceDetected</source>
        <translation>This device is not supported by this version of the program. Update the program.</translation>
    </message>
    <message id="alert_ble_selected_title">
        <source>alert_ble_selected_title</source>
        <translation>Connect the Bluetooth device?</translation>
    </message>
    <message id="alert_ble_selected_desc">
        <source>alert_ble_selected_desc</source>
        <translation>The Cordex adapter is connected. To connect the Bluetooth device, the adapter is set aside.</translation>
    </message>
    <message id="bleDevice_state_connected">
        <source>bleDevice_state_connected</source>
        <translation>Connected</translation>
    </message>
    <message id="bleDevice_state_notAvailable">
        <source>bleDevice_state_notAvailable</source>
        <translation>Not available</translation>
    </message>
    <message id="bleDevice_state_notConnected">
        <source>bleDevice_state_notConnected</source>
        <translation>Not connected</translation>
    </message>
    <message id="device_action_unpair">
        <source>device_action_unpair</source>
        <translation>Forget this device</translation>
    </message>
    <message id="device_connecting_device">
        <source>device_connecting_device</source>
        <translation>Connecting to %1…</translation>
    </message>
    <message id="device_connecting_failed">
        <source>device_connecting_failed</source>
        <translation>The device could not be connected. Try again.</translation>
    </message>
    <message id="device_connecting_wrongPin_title">
        <source>device_connecting_wrongPin_title</source>
        <translation>Wrong PIN. Try again.</translation>
    </message>
    <message id="howTo_connectTallo_name">
        <source>howTo_connectTallo_name</source>
        <translation>How to connect the Tallo</translation>
    </message>
    <message id="howTo_connectViaUSB_name">
        <source>howTo_connectViaUSB_name</source>
        <translation>How to connect by USB</translation>
    </message>
    <message id="howTo_connect_name">
        <source>howTo_connect_name</source>
        <translation>How to connect</translation>
    </message>
    <message id="misc_downloadDriver">
        <source>misc_downloadDriver</source>
        <translation>Download the driver</translation>
    </message>
    <message id="newDevice_disconnectToConnectNew">
        <source>newDevice_disconnectToConnectNew</source>
        <translation>Disconnect a device to connect another one</translation>
    </message>
    <message id="newDevice_foundDeviceCount_zero">
        <source>newDevice_foundDeviceCount_zero</source>
        <translation>No devices found.</translation>
    </message>
    <message id="newDevice_newDevices">
        <source>newDevice_newDevices</source>
        <translation>New devices</translation>
    </message>
    <message id="newDevice_refreshScan">
        <source>newDevice_refreshScan</source>
        <translation>Search again</translation>
    </message>
    <message id="preview_unavailableWhen_bleConnected">
        <source>preview_unavailableWhen_bleConnected</source>
        <translation>The preview is not available while a Bluetooth device is connected.</translation>
    </message>
    <message id="preview_unavailableWhen_etuConnected">
        <source>preview_unavailableWhen_etuConnected</source>
        <translation>The preview is not available while a unit is connected.</translation>
    </message>
    <message id="usb_troubleshooting_driver_desc">
        <source>usb_troubleshooting_driver_desc</source>
        <translation>If the adapter is not found, install the USB-serial driver of your system and plug the adapter in again.</translation>
    </message>
    <message id="usb_troubleshooting_driver_title">
        <source>usb_troubleshooting_driver_title</source>
        <translation>Install the driver</translation>
    </message>
    <message id="usb_troubleshooting_helpcenter">
        <source>usb_troubleshooting_helpcenter</source>
        <translation>More help on connecting by USB in the help centre</translation>
    </message>
    <message id="usb_troubleshooting_plugin_desc">
        <source>usb_troubleshooting_plugin_desc</source>
        <translation>Plug the Cordex adapter into a USB port of this computer and connect the unit to the adapter.</translation>
    </message>
    <message id="usb_troubleshooting_plugin_title">
        <source>usb_troubleshooting_plugin_title</source>
        <translation>Plug in the adapter</translation>
    </message>
    <message id="usb_troubleshooting_statement">
        <source>usb_troubleshooting_statement</source>
        <translation>Still no connection? Write to us on the messenger.</translation>
    </message>
    <message id="newDevice_foundDeviceCount" numerus="yes">
        <source>newDevice_foundDeviceCount</source>
        <translation>
            <numerusform>%n device found.</numerusform>
            <numerusform>%n devices found.</numerusform>
        </translation>
    </message>
</context>
</TS>
