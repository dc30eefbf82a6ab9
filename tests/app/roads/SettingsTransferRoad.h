#pragma once
// Settings carried in a file on a road of the real `kettara` (support in RoadProgram.h), as a person
// does it: "Export to mobile" in the left menu opens the export page, whose "Save to file" saves the
// ticked kinds through the file dialog; Settings -> Back up & restore -> "Import settings" -> File
// reads such a file through the dialog and offers the kinds it holds, which Continue imports. Places
// are given at 1920 x 1080 and scaled to the window's size.

#include "RoadProgram.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QTest>

namespace ktest {

class SettingsTransferRoad {
public:
    // The export page's kinds, in its order, and the lines (at 1080) of their switches.
    enum Kind { kPreferences, kCustomTokens, kCustomNetworks, kShownCurrencies, kViewOnlyDevice };
    static constexpr int kKindLines[] = { 365, 399, 433, 467, 501 };

    explicit SettingsTransferRoad(const RoadProgram& program)
        : program_(program)
    {
    }

    // The blue of a button's face.
    static bool buttonBlue(QRgb p) { return qBlue(p) > 200 && qRed(p) < 170 && qGreen(p) < 190; }

    // Clicks at (cx, cy) and waits until the pixel at (px, py) (at 1920 x 1080) has changed colour
    // on two grabs in a row; the screen is saved as name.
    bool clickChanges(int cx, int cy, const QString& name, int px, int py, int ms = 15000) const
    {
        const QRgb before = program_.grab().pixel(program_.x(px), program_.y(py));
        program_.clickAt(program_.x(cx), program_.y(cy));
        return program_.showsSteady(
            name,
            [&](const QImage& i) {
                return colourDistance(i.pixel(program_.x(px), program_.y(py)), before) > 40;
            },
            ms);
    }

    // "Export to mobile" opens the export page with every kind ticked; the kinds given are
    // unticked, and "Save to file" saves the others through the file dialog under name: "Settings
    // file has been saved.", closed with Return. The screens are saved as shot-*.
    void exportToFile(const QString& shot, const QString& name, const QList<Kind>& unticked = {}) const
    {
        program_.clickAt(program_.x(133), program_.y(576));
        QVERIFY(program_.showsSteady(shot + QStringLiteral("-page"),
            [this](const QImage& i) { return buttonBlue(i.pixel(program_.x(830), program_.y(965))); }));
        for (const Kind kind : unticked) {
            const QImage ticked = program_.grab();
            program_.clickAt(program_.x(kBoxColumn), program_.y(kKindLines[kind]));
            QVERIFY(program_.showsSteady(shot + QStringLiteral("-unticked-%1").arg(int(kind)),
                [&](const QImage& i) { return boxChanged(i, ticked, kind); }));
        }
        const QImage page = program_.grab();
        program_.clickAt(program_.x(898), program_.y(965));
        QVERIFY(program_.saveThroughDialog(name, shot, page));
        // "Settings file has been saved."
        QVERIFY(program_.showsSteady(shot + QStringLiteral("-saved"), [this](const QImage& i) {
            return titleWidth(i) > program_.x(100) && titleWidth(i) < program_.x(200);
        }));
        program_.focus();
        program_.key(QStringLiteral("Return"));
        QVERIFY(program_.showsSteady(
            shot + QStringLiteral("-closed"), [](const QImage& i) { return blueBands(i).isEmpty(); }));
    }

    // Settings shown: Back up & restore (its heading at the line given, at 1080, which depends on
    // the group that is open), "Import settings", File, and fileName typed into the file dialog,
    // which opens the page of the kinds the file holds (those ticked), its Continue ready. The
    // screens are saved as shot-*.
    void chooseImportFile(const QString& shot, int groupHeading, const QString& fileName) const
    {
        // The group open: its last entry, "Import settings", written where there was none.
        const QImage settings = program_.grab();
        program_.clickAt(program_.x(524), program_.y(groupHeading));
        QVERIFY(program_.showsSteady(shot + QStringLiteral("-group"),
            [&](const QImage& i) { return program_.changed(i, settings, 410, 678, 530, 694) > 80; }));
        program_.clickAt(program_.x(469), program_.y(686));
        // The choice: File and PaperQR, each with its green tick.
        QVERIFY(program_.showsSteady(shot + QStringLiteral("-choice"), [this](const QImage& i) {
            int green = 0;
            for (int row = program_.y(660); row < program_.y(692); ++row)
                for (int column = program_.x(1030); column < program_.x(1065); ++column) {
                    const QRgb p = i.pixel(column, row);
                    green += qGreen(p) > 150 && qGreen(p) - qRed(p) > 60;
                }
            return green > 100;
        }));
        const QImage choice = program_.grab();
        program_.clickAt(program_.x(1068), program_.y(646));
        // The file dialog over the File tile: its icon, name and tick hidden.
        QVERIFY(program_.showsSteady(shot + QStringLiteral("-dialog"),
            [&](const QImage& i) { return program_.changed(i, choice, 1000, 540, 1140, 700) > 300; }));
        program_.focus();
        program_.clickAt(program_.x(882), program_.y(667));
        QTest::qWait(300);
        program_.type(fileName);
        program_.key(QStringLiteral("Return"));
        QVERIFY(program_.showsSteady(shot + QStringLiteral("-kinds"),
            [this](const QImage& i) { return buttonBlue(i.pixel(program_.x(830), program_.y(965))); }));
    }

    // The kinds page's Continue.
    void continueImport() const { program_.clickAt(program_.x(891), program_.y(965)); }

private:
    // The column (at 1920) of the kinds' switches.
    static constexpr int kBoxColumn = 843;

    // Whether the switch of a kind looks otherwise than in before.
    bool boxChanged(const QImage& image, const QImage& before, Kind kind) const
    {
        int changed = 0;
        for (int row = program_.y(kKindLines[kind] - 8); row < program_.y(kKindLines[kind] + 8); ++row)
            for (int column = program_.x(kBoxColumn - 8); column < program_.x(kBoxColumn + 8); ++column)
                changed += colourDistance(image.pixel(column, row), before.pixel(column, row)) > 40;
        return changed > 20;
    }

    const RoadProgram& program_;
};

} // namespace ktest
