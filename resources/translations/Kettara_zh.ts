<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>默认安全</translation>
    </message>
</context>
</TS>
