#pragma once
// The QR backup and the restore from its pages in the real program, as a road drives them (support
// in RoadProgram.h): Settings -> "Back up & restore" -> "Back up device" -> the PaperQR tile ->
// "Image(s)" -> a name -> the folder dialog (the pictures folder, "Open") -> the confirmation on the
// device; the saved pages read back code by code; and the restore page's PaperQR tile -> "Import
// Image" for each page -> "Restore" -> "Confirm" -> the confirmation on the device. The device is
// the emulator given to each step, so that a backup of one device can be restored onto another.
// Screens are saved as <prefix>-<step> (just <step> without a prefix).

#include "RoadProgram.h"
#include "support/QRPageCodes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <numeric>

namespace ktest {

class QrBackupRoad {
public:
    // The entries of the "Back up & restore" page, by their rows at 1080.
    static constexpr int kBackupEntry = 465;
    static constexpr int kRestoreEntry = 510;

    QrBackupRoad(const RoadProgram& program, const QString& prefix)
        : program_(program)
        , prefix_(prefix)
    {
    }

    int x(int at1920) const { return at1920 * program_.size().width() / 1920; }
    int y(int at1080) const { return at1080 * program_.size().height() / 1080; }
    QString named(const QString& step) const
    {
        return prefix_.isEmpty() ? step : prefix_ + QLatin1Char('-') + step;
    }
    QImage shot(const QString& step) const { return program_.shot(named(step)); }
    void click(int at1920, int at1080, int settleMs = 1500) const
    {
        program_.clickAt(x(at1920), y(at1080));
        QTest::qWait(settleMs);
    }

    // The pages a backup named name of that many pages gets: name_0-N.png, name_1-N.png, ...
    static QStringList pageFiles(const QString& name, int pages)
    {
        QStringList files;
        for (int page = 0; page < pages; ++page)
            files += QStringLiteral("%1_%2-%3.png").arg(name).arg(page).arg(pages);
        return files;
    }

    // Settings -> "Back up & restore" -> the entry at entryY.
    void toBackupAndRestoreEntry(int entryY) const
    {
        click(107, 911);
        click(435, 705, 1000);
        click(468, entryY);
    }

    // On the backup page: the PaperQR tile -> "Image(s)" -> name -> the folder dialog, which shows
    // the pictures folder: with its one folder picked, "Open" takes the folder shown -> the
    // confirmation on device; the pages of the backup come into pictures (and none into its
    // folder of older backups), and "Backup Successful" shows.
    void saveAsImages(
        const EmulatorProcess& device, const QString& name, const QString& pictures, int pages) const
    {
        click(1538, 645);
        shot(QStringLiteral("save-popup"));
        click(895, 641);
        program_.type(name);
        QTest::qWait(300);
        shot(QStringLiteral("name"));
        program_.key(QStringLiteral("Return"));
        QTest::qWait(2000);
        shot(QStringLiteral("folder-dialog"));
        click(959, 468, 800);
        shot(QStringLiteral("folder-picked"));
        program_.clickAt(x(1084), y(707));
        QCOMPARE(device.run(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        shot(QStringLiteral("device-action"));
        QCOMPARE(device.run(QStringLiteral("confirm")), QStringLiteral("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(
            QDir(pictures).entryList(QDir::Files, QDir::Name), pageFiles(name, pages), 60000);
        QVERIFY(QDir(pictures + QStringLiteral("/Older backups")).entryList(QDir::Files).isEmpty());
        QTest::qWait(2000);
        shot(QStringLiteral("success"));
    }

    // The saved pages of name, read code by code (codes[page] on each), carry the backup image
    // that device hands out.
    void pagesCarry(const EmulatorProcess& device, const QString& pictures, const QString& name,
        const QList<int>& codes) const
    {
        QStringList parts;
        const QStringList files = pageFiles(name, int(codes.size()));
        for (int page = 0; page < codes.size(); ++page) {
            QString error;
            const QImage picture(pictures + QLatin1Char('/') + files.at(page));
            QVERIFY(!picture.isNull());
            saveScreenshot(picture, named(QStringLiteral("page-%1").arg(page)));
            const auto read = readPageCodes(
                picture, codes.at(page), 114, named(QStringLiteral("road-%1").arg(page)), &error);
            QVERIFY2(read, qPrintable(error));
            parts += *read;
        }
        const auto oracle = runOracle(QStringLiteral("data_parts.py"), { parts.join(QLatin1Char(',')) });
        QVERIFY(oracle && oracle->size() == 2);
        const int count = std::accumulate(codes.begin(), codes.end(), 0);
        QVERIFY2(oracle->at(0).startsWith(QStringLiteral("kind=1 count=%1 ").arg(count)),
            qPrintable(oracle->at(0)));
        QVERIFY2(
            oracle->at(0).endsWith(QStringLiteral("magic=ok checks=ok set=ok")), qPrintable(oracle->at(0)));
        const QByteArray payload = QByteArray::fromHex(oracle->at(1).toLatin1());
        const QString image = device.run(QStringLiteral("backupimage"));
        QCOMPARE(QString::number(payload.size()), image.section(QLatin1Char(' '), 0, 0));
        QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex()),
            image.section(QLatin1Char(' '), 1, 1));
    }

    // The restore page's PaperQR tile opens the popup of the QR restore. Its camera area comes a
    // moment after the popup (on a loaded machine seconds after): without a camera it says so, which
    // moves the buttons down, "Import Image" (blue) to where the pages' import clicks it.
    void openRestorePopup() const
    {
        toBackupAndRestoreEntry(kRestoreEntry);
        shot(QStringLiteral("restore-page"));
        click(1538, 646, 0);
        QVERIFY(program_.waitForScreen(
            named(QStringLiteral("qr-popup")), [this](const QImage& i) { return blueAt(i, 963, 689); },
            30000));
    }

    // Whether a button is blue (enabled and on offer) at the point (at 1920 x 1080).
    bool blueAt(const QImage& i, int at1920, int at1080) const
    {
        const QRgb p = i.pixel(x(at1920), y(at1080));
        return qBlue(p) > 200 && qRed(p) < 130;
    }

    // How many points of a grid over the area (at 1920 x 1080) differ between two pictures by more
    // than a few levels, in hundredths.
    int changedShare(const QImage& a, const QImage& b, int left, int top, int right, int bottom) const
    {
        int changed = 0, points = 0;
        for (int row = y(top); row < y(bottom); row += 4)
            for (int column = x(left); column < x(right); column += 4) {
                ++points;
                changed += colourDistance(a.pixel(column, row), b.pixel(column, row)) > 12;
            }
        return points ? 100 * changed / points : 0;
    }

    // One page at a time through "Import Image": the dialog opens in the pictures folder, where
    // the pages are listed after the folder of older backups; a page picked there (its row
    // changes) and "Open" bring the popup back. With every page in, "Restore" turns blue.
    void importPages(int pages) const
    {
        for (int page = 0; page < pages; ++page) {
            const QImage popup = program_.grab();
            program_.clickAt(x(963), y(689));
            QVERIFY(program_.waitForScreen(
                named(page == 0 ? QStringLiteral("file-dialog") : QStringLiteral("file-dialog-%1").arg(page)),
                [&](const QImage& i) { return changedShare(i, popup, 660, 300, 1260, 760) > 20; }, 30000));
            const int row = 502 + 41 * page;
            const QImage listed = program_.grab();
            program_.clickAt(x(757), y(row));
            QVERIFY(program_.waitForScreen(
                named(QStringLiteral("page-%1-picked").arg(page)),
                [&](const QImage& i) { return changedShare(i, listed, 660, row - 12, 1260, row + 12) > 10; },
                20000, 300));
            program_.clickAt(x(1076), y(712));
            QVERIFY(program_.waitForScreen(
                named(QStringLiteral("page-%1-imported").arg(page)),
                [&](const QImage& i) { return changedShare(i, popup, 660, 300, 1260, 660) < 5; }, 30000));
        }
        QVERIFY(program_.waitForScreen(
            named(QStringLiteral("pages-imported")), [this](const QImage& i) { return blueAt(i, 803, 689); },
            30000));
    }

    // "Restore", its warning confirmed, the device asked and confirming.
    void restore(const EmulatorProcess& device) const
    {
        click(803, 689, 2000);
        shot(QStringLiteral("warning"));
        program_.key(QStringLiteral("Return"));
        QCOMPARE(device.run(QStringLiteral("wait 1 20000")), QStringLiteral("ok"));
        QTest::qWait(1500);
        shot(QStringLiteral("device-action"));
        QCOMPARE(device.run(QStringLiteral("confirm")), QStringLiteral("ok"));
    }

private:
    const RoadProgram& program_;
    QString prefix_;
};

} // namespace ktest
