<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>safe by default</source>
        <translation>sûr par défaut</translation>
    </message>
</context>
</TS>
