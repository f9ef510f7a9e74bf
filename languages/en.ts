<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="misc_close">
        <source>misc_close</source>
        <translation>Close</translation>
    </message>
    <message id="misc_cancel">
        <source>misc_cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
