<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>standardmäßig sicher</translation>
    </message>
</context>
</TS>
