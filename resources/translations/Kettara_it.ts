<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>sicuro per impostazione predefinita</translation>
    </message>
</context>
</TS>
