#pragma once
// What the interface reads of the build itself: the maker's sites it links to (build settings,
// https addresses without a trailing "/") and the licence texts of the parts the program ships,
// compiled into its resources.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

class KtBuildInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString webHost READ webHost CONSTANT)
    Q_PROPERTY(QString supportHost READ supportHost CONSTANT)
    Q_PROPERTY(QString statusHost READ statusHost CONSTANT)
    Q_PROPERTY(QString assetHost READ assetHost CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
    Q_PROPERTY(QString backendHost READ backendHost CONSTANT)
    Q_PROPERTY(QString marketDataProvider READ marketDataProvider CONSTANT)
    Q_PROPERTY(QStringList flaggedAddresses READ flaggedAddresses CONSTANT)
    Q_PROPERTY(QStringList flaggedAddressesShort READ flaggedAddressesShort CONSTANT)
    Q_PROPERTY(bool opensDevices READ opensDevices CONSTANT)

public:
    explicit KtBuildInfo(QObject *parent = nullptr);

    static KtBuildInfo *create(QQmlEngine *, QJSEngine *) { return new KtBuildInfo; }

    QString webHost() const;
    QString supportHost() const;
    QString statusHost() const;
    QString assetHost() const;
    // The maker's support e-mail address (a build setting).
    QString supportEmail() const;
    // https:// and the maker's backend host: the library's run-time KETTARA_BACKEND_HOST when it is a
    // host with an optional port, else the build setting.
    QString backendHost() const;
    // The domain name of the market-data provider (a build setting).
    QString marketDataProvider() const;
    // The flagged (bounty) Bitcoin addresses, legacy, script-hash and bech32 (a build setting), and
    // their shortened forms for warning texts, in the same order.
    QStringList flaggedAddresses() const;
    QStringList flaggedAddressesShort() const;
    // Whether the build was given the device's channel key (a build setting): without it the
    // library opens no device, and the locked screen says so instead of waiting for one.
    bool opensDevices() const;
    // Tests: from now on opensDevices answers opens instead of the build's fact (std::nullopt: the
    // build's again). Set on the GUI thread before the interface reads it.
    static void setOpensDevicesForTest(std::optional<bool> opens);

    // The text of a shipped licence file, by its resource path (":/Licenses/MIT.txt", a font's or an
    // icon set's licence file); empty for any other path or a file that is not there.
    Q_INVOKABLE QString licenceText(const QString &path) const;
};
