#!/usr/bin/env python3
"""scripts/translations on small copies: a folder of two sources (a C++ class and a QML file) and
two translation files (German and English), made by the script itself and then translated.

--check passes on the complete set and fails, naming the message, for each way a set can be
incomplete: a text of the sources missing from a file, a file's text that no source has, an
unfinished translation, an empty one, an empty plural form, and a tr() that cannot be found at run
time (a class without Q_OBJECT); and for each way a translation can differ from its source's form:
a place (%1, %L2, %n) left out, written otherwise or added, in a text or in one plural form, and an
HTML tag left out or changed. Places in another order and <br/> for <br> pass.

  translations_test.py SCRIPT     (LUPDATE names lupdate when it is not Qt's default place)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SCRIPT = None

GREETER = """#include <QObject>

class Greeter : public QObject {
    Q_OBJECT
public:
    QString hello() const { return tr("Hello"); }
    QString files(int n) const { return tr("%n file(s)", "", n); }
    QString sent(const QString &name, qlonglong total) const { return tr("%1 of %L2 sent").arg(name).arg(total); }
    QString ready(const QString &name) const { return tr("<b>%1</b> is ready.<br>Open it?").arg(name); }
};
"""

PAGE = """import QtQuick

Text {
    text: qsTr("Locked")
}
"""

PAGE_WITH_UNLOCK = """import QtQuick

Column {
    Text { text: qsTr("Locked") }
    Text { text: qsTr("Unlock") }
}
"""

PAGE_WITHOUT_TEXT = """import QtQuick

Text {
    text: "42"
}
"""

# tr() of a class that has no Q_OBJECT looks its text up in QObject's context, where no file holds it.
PLAIN = """#include <QObject>

class Plain : public QObject {
public:
    QString title() const { return tr("Title"); }
};
"""

GERMAN = {"Hello": "Hallo", "Locked": "Gesperrt", "%1 of %L2 sent": "%1 von %L2 gesendet",
          "<b>%1</b> is ready.<br>Open it?": "<b>%1</b> ist bereit.<br/>Öffnen?"}
GERMAN_PLURAL = ["%n Datei", "%n Dateien"]
ENGLISH_PLURAL = ["%n file", "%n files"]
SENT = "%1 of %L2 sent"
READY = "<b>%1</b> is ready.<br>Open it?"


def empty_ts(language):
    return f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{language}"></TS>\n'


def run(folder, *args):
    env = dict(os.environ, TRANSLATIONS_FOLDER=os.path.join(folder, "ts"), TRANSLATIONS_SOURCES=os.path.join(folder, "src"))
    result = subprocess.run([sys.executable, SCRIPT, *args], env=env, capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def messages(path):
    tree = ET.parse(path)
    found = {}
    for context in tree.getroot().iter("context"):
        for message in context.iter("message"):
            found[(context.find("name").text, message.find("source").text)] = message
    return tree, found


def edit(folder, name, change):
    """change(messages) edits the file's messages in place; the file is written back as lupdate would."""
    path = os.path.join(folder, "ts", name)
    tree, found = messages(path)
    change(found)
    ET.indent(tree, space="    ")
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(tree.getroot(), encoding="unicode") + "\n")


def write(folder, relative, text):
    path = os.path.join(folder, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def translate_all(found):
    for (context, source), message in found.items():
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            for form, text in zip(translation.findall("numerusform"), GERMAN_PLURAL):
                form.text = text
        else:
            translation.text = GERMAN[source]


def english_plurals(found):
    translation = found[("Greeter", "%n file(s)")].find("translation")
    translation.attrib.pop("type", None)
    for form, text in zip(translation.findall("numerusform"), ENGLISH_PLURAL):
        form.text = text


def set_translation(source, **values):
    def change(found):
        translation = found[source].find("translation")
        for key, value in values.items():
            if key == "text":
                translation.text = value
            else:
                translation.set(key, value)
    return change


def set_second_form(text):
    def change(found):
        found[("Greeter", "%n file(s)")].find("translation").findall("numerusform")[1].text = text
    return change


def translate(folder, source, text):
    edit(folder, "Kettara_de.ts", set_translation(("Greeter", source), text=text))


class TranslationsScript(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="translations-test-")
        cls.complete = os.path.join(cls.scratch, "complete")
        write(cls.complete, "src/Greeter.cpp", GREETER)
        write(cls.complete, "src/Page.qml", PAGE)
        write(cls.complete, "ts/Kettara_de.ts", empty_ts("de_DE"))
        write(cls.complete, "ts/Kettara_en.ts", empty_ts("en_US"))
        cls.first_update = run(cls.complete)
        edit(cls.complete, "Kettara_de.ts", translate_all)
        edit(cls.complete, "Kettara_en.ts", english_plurals)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch)

    def copy(self, name):
        folder = os.path.join(self.scratch, name)
        shutil.copytree(self.complete, folder)
        return folder

    def test_update_fills_english_but_not_its_plurals(self):
        code, output = self.first_update
        self.assertEqual(code, 0, output)
        self.assertIn("Kettara_de.ts: 5 unfinished", output)
        self.assertIn("Kettara_en.ts: 1 unfinished", output)
        _, english = messages(os.path.join(self.scratch, "complete", "ts", "Kettara_en.ts"))
        self.assertEqual(english[("Greeter", "Hello")].find("translation").text, "Hello")
        self.assertEqual(english[("Page", "Locked")].find("translation").text, "Locked")

    def test_update_keeps_what_is_translated(self):
        folder = self.copy("update")
        write(folder, "src/Page.qml", PAGE_WITH_UNLOCK)
        code, output = run(folder)
        self.assertEqual(code, 0, output)
        self.assertIn("Kettara_de.ts: 1 unfinished", output)
        _, german = messages(os.path.join(folder, "ts", "Kettara_de.ts"))
        self.assertEqual(german[("Page", "Locked")].find("translation").text, "Gesperrt")
        forms = [form.text for form in german[("Greeter", "%n file(s)")].find("translation").findall("numerusform")]
        self.assertEqual(forms, GERMAN_PLURAL)

    def test_check(self):
        # (case, change of the complete copy, expected exit code, lines the output must hold)
        cases = [
            ("complete", None, 0, ["5 texts, 2 files, 0 problems"]),
            ("text missing from the files", lambda folder: write(folder, "src/Page.qml", PAGE_WITH_UNLOCK), 1,
             ["Kettara_de.ts: missing [Page] 'Unlock'", "Kettara_en.ts: missing [Page] 'Unlock'"]),
            ("text no source has", lambda folder: write(folder, "src/Page.qml", PAGE_WITHOUT_TEXT), 1,
             ["Kettara_de.ts: no source holds [Page] 'Locked'", "Kettara_en.ts: no source holds [Page] 'Locked'"]),
            ("unfinished", lambda folder: edit(folder, "Kettara_de.ts", set_translation(("Greeter", "Hello"), type="unfinished")), 1,
             ["Kettara_de.ts: unfinished [Greeter] 'Hello'"]),
            ("empty translation", lambda folder: edit(folder, "Kettara_de.ts", set_translation(("Page", "Locked"), text="")), 1,
             ["Kettara_de.ts: unfinished [Page] 'Locked'"]),
            ("empty plural form", lambda folder: edit(folder, "Kettara_en.ts", set_second_form("")), 1,
             ["Kettara_en.ts: unfinished [Greeter] '%n file(s)'"]),
            ("tr() without Q_OBJECT", lambda folder: write(folder, "src/Plain.cpp", PLAIN), 1, ["untranslatable: ", "lacks Q_OBJECT"]),
            ("places in another order", lambda folder: translate(folder, SENT, "%L2: %1 gesendet"), 0, ["0 problems"]),
            ("a place left out", lambda folder: translate(folder, SENT, "%1 gesendet"), 1,
             ["Kettara_de.ts: places without %L2 [Greeter] '%1 of %L2 sent'"]),
            ("a locale place written plain", lambda folder: translate(folder, SENT, "%1 von %2 gesendet"), 1,
             ["Kettara_de.ts: places without %L2, with %2 [Greeter] '%1 of %L2 sent'"]),
            ("a place added", lambda folder: translate(folder, SENT, "%1 von %L2 gesendet (%3)"), 1,
             ["Kettara_de.ts: places with %3 [Greeter] '%1 of %L2 sent'"]),
            ("a plural form without its count", lambda folder: edit(folder, "Kettara_de.ts", set_second_form("Dateien")), 1,
             ["Kettara_de.ts: places (form 2) without %n [Greeter] '%n file(s)'"]),
            ("a tag left out", lambda folder: translate(folder, READY, "%1 ist bereit.<br>Öffnen?"), 1,
             ["Kettara_de.ts: tags without /b b [Greeter] '<b>%1</b> is ready.<br>Open it?'"]),
            ("a tag changed", lambda folder: translate(folder, READY, "<i>%1</i> ist bereit.<br>Öffnen?"), 1,
             ["Kettara_de.ts: tags without /b b, with /i i [Greeter] '<b>%1</b> is ready.<br>Open it?'"]),
        ]
        for index, (case, change, expected_code, lines) in enumerate(cases):
            with self.subTest(case):
                folder = self.copy(f"check-{index}")
                if change:
                    change(folder)
                code, output = run(folder, "--check")
                self.assertEqual(code, expected_code, output)
                for line in lines:
                    self.assertIn(line, output)
                if expected_code == 0:
                    self.assertNotIn("unfinished", output)
                    self.assertNotIn("missing", output)


if __name__ == "__main__":
    SCRIPT = sys.argv.pop(1)
    unittest.main(verbosity=2)
