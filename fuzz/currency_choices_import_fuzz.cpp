// The currency choices of a device-data file or a set of QR parts: arbitrary "customTokens" and
// "enabledCurrencies" objects through the currency list's import, on a list of its own with an
// empty settings store. Whatever the members, every currency the import admits has a token index
// of twelve bits and a unit of at most 10^76, the export names no more tokens than were admitted, and
// importing the list's own export again adds nothing.
#include "models/KtCurrencies.h"
#include "services/KtSettings.h"
#include "types/Multipliers.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

void setUp()
{
    static int argc = 1;
    static char name[] = "fuzz_currency_choices_import";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
    QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setUp();
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!document.isObject())
        return 0;
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    KtSettings settings;
    KtCurrencies model(nullptr, &settings, nullptr);
    const CurrencyInfoTable builtIn = model.currencyInfo();
    model.importCustomCurrencies(document.object().value(QStringLiteral("customTokens")).toObject());
    model.importEnabledCurrencies(document.object().value(QStringLiteral("enabledCurrencies")).toObject(), true);

    const CurrencyInfoTable table = model.currencyInfo();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (builtIn.contains(it.key()))
            continue;
        // A custom token: its index within the network's kind, and a unit that is a power of ten.
        const quint32 first = quint32(it->customType) | (quint32(it.key()) & 0xC1FFF000u);
        if ((quint32(it.key()) & 0x20000000u) == 0 || quint32(it.key()) - first >= 4096)
            std::abort();
        const int decimals = decimalsOfMultiplier(it->multiplier);
        if (decimals > 76 || !(powerOfTen(decimals) == it->multiplier))
            std::abort();
    }
    const int rows = model.rowCount();
    const QJsonObject stored = model.customCurrenciesJson();
    model.importCustomCurrencies(stored);
    if (model.rowCount() != rows || model.currencyInfo().size() != table.size())
        std::abort();
    // The export names no more tokens than were admitted (two of one name and network share an entry).
    if (stored.size() > table.size() - builtIn.size())
        std::abort();
    return 0;
}
