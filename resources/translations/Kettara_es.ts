<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>seguro por defecto</translation>
    </message>
</context>
</TS>
