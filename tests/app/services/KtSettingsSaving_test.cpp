// The settings store where its folder is full or read-only: a change is in effect at once, the
// user is told once why it is not saved, the file on the disk stays whole with the values it had,
// and the change is saved at the next change after room returns, or as the program ends.

#include "services/KtSettings.h"
#include "services/SettingsTesting.h"
#include "support/SmallFolder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using settingstest::ConfigFolder;

class KtSettingsSavingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { settingstest::setProgramNames(); }

    void unsavedChangesAreToldAndSavedLater_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full folder") << "full" << "No space left on the device";
        QTest::newRow("read-only folder") << "read-only" << "The folder is read-only";
    }

    void unsavedChangesAreToldAndSavedLater()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        ConfigFolder config;
        ktest::SmallFolder small(config.dir.path() + QStringLiteral("/HALVERN"), 128 * 1024);
        QVERIFY2(small.mounted(), "a tmpfs for the test (the tests run as root)");
        const QString theme = QStringLiteral("AppSettings.theme");
        const QString fiat = QStringLiteral("AppSettings.Fiat");
        const auto stopSaving = [&] { return how == "full" ? small.fill() : small.readOnly(true); };
        const auto allowSaving = [&] {
            return how == "full" ? QFile::remove(small.path() + QStringLiteral("/.filler")) : small.readOnly(false);
        };
        {
            KtSettings settings;
            QSignalSpy told(&settings, &KtSettings::saveFailureChanged);
            QVERIFY(settings.writeSetting(theme, QStringLiteral("light")));
            QVERIFY(settings.flush());
            const QByteArray saved = [&] {
                QFile file(config.file());
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            }();
            QVERIFY(saved.contains("light"));

            QVERIFY(stopSaving());
            QVERIFY(settings.writeSetting(theme, QStringLiteral("dark")));
            QVERIFY(settings.writeSetting(fiat, QStringLiteral("CHF")));
            // In effect at once; told once, by the save the store makes of itself.
            QCOMPARE(settings.readSetting(theme).toString(), QStringLiteral("dark"));
            QCOMPARE(settings.fiatCode(), QStringLiteral("CHF"));
            QVERIFY(told.wait(10000));
            QCOMPARE(told.count(), 1);
            QCOMPARE(told.at(0).at(0).toString(), reason);
            QCOMPARE(settings.saveFailure(), reason);
            // Tried again at the next change: still failing, nothing more is said.
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.ShowSpam"), true));
            QVERIFY(!settings.flush());
            QCOMPARE(told.count(), 1);
            // The file on the disk is whole, with the values it had.
            QCOMPARE(config.fileObject().value(QStringLiteral("AppSettings/theme")).toObject().value("value"),
                     QJsonValue(QStringLiteral("light")));

            // Room again: the next change saves everything, and the failure is over.
            QVERIFY(allowSaving());
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.ShowBanner"), false));
            QTRY_COMPARE_WITH_TIMEOUT(told.count(), 2, 10000);
            QCOMPARE(told.at(1).at(0).toString(), QString());
            QCOMPARE(settings.saveFailure(), QString());
            QCOMPARE(config.fileObject().value(QStringLiteral("AppSettings/theme")).toObject().value("value"),
                     QJsonValue(QStringLiteral("dark")));

            // Failing again, room returning only as the program ends: saved at the end.
            QVERIFY(stopSaving());
            QVERIFY(settings.writeSetting(theme, QStringLiteral("classic")));
            QVERIFY(!settings.flush());
            QCOMPARE(told.count(), 3);
            QVERIFY(allowSaving());
        }
        KtSettings again;
        QCOMPARE(again.readSetting(theme).toString(), QStringLiteral("classic"));
        QCOMPARE(again.fiatCode(), QStringLiteral("CHF"));
        QCOMPARE(again.readSetting(QStringLiteral("AppSettings.ShowSpam")).toBool(), true);
        QCOMPARE(again.saveFailure(), QString());
    }
};

QTEST_GUILESS_MAIN(KtSettingsSavingTest)
#include "KtSettingsSaving_test.moc"
