<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>sigurno po zadanim postavkama</translation>
    </message>
</context>
</TS>
