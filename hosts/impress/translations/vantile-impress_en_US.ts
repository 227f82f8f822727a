<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KCompanionLink</name>
    <message>
        <source>The picture presentation dialog cannot open: %1</source>
        <translation>The picture presentation dialog cannot open: %1</translation>
    </message>
    <message>
        <source>the companion program answers no commands</source>
        <translation>the companion program answers no commands</translation>
    </message>
    <message>
        <source>the companion program ended with status %1</source>
        <translation>the companion program ended with status %1</translation>
    </message>
    <message>
        <source>the companion program ended</source>
        <translation>the companion program ended</translation>
    </message>
    <message>
        <source>its companion program does not start</source>
        <translation>its companion program does not start</translation>
    </message>
    <message>
        <source>the connection to the companion program broke</source>
        <translation>the connection to the companion program broke</translation>
    </message>
</context>
<context>
    <name>KImpressAccount</name>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>User name (empty to sign out):</source>
        <translation>User name (empty to sign out):</translation>
    </message>
</context>
<context>
    <name>KImpressHost</name>
    <message>
        <source>Impress cannot open %1</source>
        <translation>Impress cannot open %1</translation>
    </message>
    <message>
        <source>Impress cannot open %1: %2</source>
        <translation>Impress cannot open %1: %2</translation>
    </message>
    <message>
        <source>Export to picture presentation</source>
        <translation>Export to picture presentation</translation>
    </message>
</context>
</TS>
