<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>privzeto varno</translation>
    </message>
</context>
</TS>
