<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="misc_close">
        <source>misc_close</source>
        <translation>Schließen</translation>
    </message>
    <message id="misc_cancel">
        <source>misc_cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
