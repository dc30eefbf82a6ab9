#include "services/SettingBounds.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace settingbounds {

namespace {

using K = Kind;

// Seconds and minutes give timers of at most a day; counts and ratios keep to what the
// preferences offer. Settings that pick one of a few modes are not ranges and stay out: their
// readers take an unknown mode for the default.
constexpr std::array<Bound, 9> kBounds{ {
    { "programSettings.confirmationsForConfirmed", K::Unsigned, 0, 50, 4 },
    { "programSettings.transactionsCacheSecs", K::Signed, 60, 604800, 3600 },
    { "programSettings.transactionsUpdateInterval", K::Signed, 60, 86400, 180 },
    { "programSettings.fiatUpdateInterval", K::Unsigned, 60, 86400, 180 },
    { "programSettings.feeUpdateInterval", K::Signed, 1, 1440, 5 },
    { "programSettings.blockChainRejectedTime", K::Unsigned, 60, 2592000, 86400 },
    { "programSettings.inactivityTimeoutMinutes", K::Minutes, 0, 30, 0 },
    { "AppSettings.textZoomRatio", K::Real, 0.75, 1.5, 1.0 },
    { "AppSettings.FeeWarningRatio", K::Real, 0, 50, 0.5 },
} };

} // namespace

std::span<const Bound> table()
{
    return kBounds;
}

QString entryPath(const QString& key)
{
    // "." and "/" both part groups (as the store resolves keys), and empty components leave the
    // path as it is.
    QString path;
    path.reserve(key.size());
    for (const QString& part : key.split(QRegularExpression(QStringLiteral("[./]")), Qt::SkipEmptyParts)) {
        if (!path.isEmpty())
            path += u'.';
        path += part;
    }
    return path;
}

const Bound* find(const QString& key)
{
    const QString path = entryPath(key);
    for (const Bound& bound : kBounds)
        if (path.compare(QLatin1String(bound.key), Qt::CaseInsensitive) == 0)
            return &bound;
    return nullptr;
}

double number(const QVariant& value, bool* ok)
{
    bool converted = false;
    double out = 0;
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
        out = value.toDouble(&converted);
        break;
    default:
        break;
    }
    converted = converted && !std::isnan(out);
    if (ok)
        *ok = converted;
    return converted ? out : 0;
}

QVariant bounded(const Bound& bound, const QVariant& value, bool* changed)
{
    bool ok = false;
    const double given = number(value, &ok);
    double kept = ok ? given : bound.fallback;
    if (kept < bound.minimum)
        kept = bound.minimum;
    else if (kept > bound.maximum)
        kept = bound.maximum;
    const bool inside = ok && kept == given;
    if (changed)
        *changed = !inside;
    if (inside)
        return value;
    switch (bound.kind) {
    case Kind::Unsigned:
        return QVariant::fromValue(quint32(std::trunc(kept)));
    case Kind::Signed:
        return QVariant::fromValue(qint32(std::trunc(kept)));
    case Kind::Minutes:
    case Kind::Real:
        break;
    }
    if (value.metaType().id() == QMetaType::QString)
        return QString::number(kept, 'f', 2);
    return kept;
}

} // namespace settingbounds
