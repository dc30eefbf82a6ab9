<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>safe by default</translation>
    </message>
</context>
</TS>
