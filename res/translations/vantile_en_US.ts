<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KCustomerServiceWidget</name>
    <message>
        <source>unsatisfied</source>
        <translation>Unsatisfied</translation>
    </message>
    <message>
        <source>get_invoice</source>
        <translation>Get invoice</translation>
    </message>
</context>
</TS>
