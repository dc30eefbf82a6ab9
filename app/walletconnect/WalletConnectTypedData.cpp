// Typed-data signing requests: the two hashes of structured data (the domain separator and the
// message's struct hash), encoded as version 4 of the typed-data signing encodes them, with
// every value that does not fit its type refused rather than bent.

#include "walletconnect/WalletConnectBase.h"

#include "models/KtCurrencies.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

const QString kDomainType = QStringLiteral("EIP712Domain");

using Word = std::array<quint8, 32>; // big-endian

// word = word * factor + add; false on overflow past 256 bits.
bool mulAdd(Word &word, unsigned factor, unsigned add)
{
    unsigned carry = add;
    for (int i = 31; i >= 0; --i) {
        const unsigned v = unsigned(word[size_t(i)]) * factor + carry;
        word[size_t(i)] = quint8(v & 0xFF);
        carry = v >> 8;
    }
    return carry == 0;
}

void negate(Word &word)
{
    for (quint8 &b : word)
        b = quint8(~b);
    for (int i = 31; i >= 0; --i) {
        if (++word[size_t(i)] != 0)
            break;
    }
}

// Number of significant bits.
int bitLength(const Word &word)
{
    for (int i = 0; i < 32; ++i) {
        if (word[size_t(i)] != 0) {
            int bits = 8;
            while (!(word[size_t(i)] & (1u << (bits - 1))))
                --bits;
            return (31 - i) * 8 + bits;
        }
    }
    return 0;
}

struct Integer {
    bool negative = false;
    Word magnitude{};
};

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// A JSON integer: a number that is a whole value within a double's exact range, or a text of
// decimal digits (an optional leading "-") or of hexadecimal digits after "0x".
std::optional<Integer> readInteger(const QJsonValue &value)
{
    Integer out;
    if (value.isDouble()) {
        const double d = value.toDouble();
        constexpr double kExact = 9007199254740991.0; // 2^53 - 1
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > kExact)
            return std::nullopt;
        out.negative = d < 0;
        quint64 m = quint64(std::fabs(d));
        for (int i = 31; i >= 24; --i, m >>= 8)
            out.magnitude[size_t(i)] = quint8(m & 0xFF);
        return out;
    }
    if (!value.isString())
        return std::nullopt;
    QString text = value.toString();
    if (text.startsWith(QLatin1String("0x"))) {
        text.remove(0, 2);
        if (text.isEmpty())
            return std::nullopt;
        for (QChar c : text) {
            const int v = hexValue(c);
            if (v < 0 || !mulAdd(out.magnitude, 16, unsigned(v)))
                return std::nullopt;
        }
        return out;
    }
    if (text.startsWith(QLatin1Char('-'))) {
        out.negative = true;
        text.remove(0, 1);
    }
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9' || !mulAdd(out.magnitude, 10, unsigned(c.unicode() - u'0')))
            return std::nullopt;
    }
    if (bitLength(out.magnitude) == 0)
        out.negative = false;
    return out;
}

// The bit width of "uintN" / "intN" (N a multiple of 8 up to 256); 0 for any other name.
int integerWidth(const QString &type, bool *isSigned)
{
    QString digits;
    if (type.startsWith(QLatin1String("uint"))) {
        *isSigned = false;
        digits = type.mid(4);
    } else if (type.startsWith(QLatin1String("int"))) {
        *isSigned = true;
        digits = type.mid(3);
    } else {
        return 0;
    }
    if (digits.isEmpty() || digits.startsWith(QLatin1Char('0')))
        return 0;
    bool ok = false;
    const int width = digits.toInt(&ok, 10);
    if (!ok || width < 8 || width > 256 || width % 8 != 0 || QString::number(width) != digits)
        return 0;
    return width;
}

// The 32-byte word of an integer of that width, two's complement when signed; nothing when the
// value is outside the type's range.
std::optional<QByteArray> integerWord(const QJsonValue &value, int width, bool isSigned)
{
    std::optional<Integer> integer = readInteger(value);
    if (!integer)
        return std::nullopt;
    const int bits = bitLength(integer->magnitude);
    if (!isSigned) {
        if (integer->negative || bits > width)
            return std::nullopt;
    } else if (integer->negative) {
        // -2^(width-1) is the smallest value.
        Word limit{};
        limit[size_t(31 - (width - 1) / 8)] = quint8(1u << ((width - 1) % 8));
        if (bits > width || (bits == width && integer->magnitude != limit))
            return std::nullopt;
        negate(integer->magnitude);
    } else if (bits > width - 1) {
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char *>(integer->magnitude.data()), 32);
}

// Bytes of a "0x" hexadecimal text with an even number of digits.
std::optional<QByteArray> hexBytes(const QString &text)
{
    if (!text.startsWith(QLatin1String("0x")))
        return std::nullopt;
    const QStringView digits = QStringView(text).mid(2);
    if (digits.size() % 2 != 0)
        return std::nullopt;
    for (QChar c : digits) {
        if (hexValue(c) < 0)
            return std::nullopt;
    }
    return QByteArray::fromHex(digits.toLatin1());
}

// N of "bytesN" (1 to 32); 0 for any other name.
int fixedBytesWidth(const QString &type)
{
    if (!type.startsWith(QLatin1String("bytes")) || type.size() == 5)
        return 0;
    const QString digits = type.mid(5);
    bool ok = false;
    const int n = digits.toInt(&ok, 10);
    if (!ok || n < 1 || n > 32 || QString::number(n) != digits)
        return 0;
    return n;
}

// The encoding of one request's structs: each type's definition is read, and its hash made,
// once per request rather than once per value.
class StructEncoder
{
public:
    explicit StructEncoder(const QJsonObject &types)
        : types_(types)
    {
    }

    // Appends, depth first, typeName and the types it refers to that found does not hold yet;
    // iterative, so that a long chain of types cannot exhaust the stack.
    void dependencies(const QString &typeName, QStringList &found)
    {
        QSet<QString> seen(found.cbegin(), found.cend());
        QStringList pending{typeName};
        while (!pending.isEmpty()) {
            const QString name = pending.takeLast();
            if (seen.contains(name))
                continue;
            const TypeInfo *type = info(name);
            if (!type)
                continue;
            seen.insert(name);
            found.append(name);
            for (qsizetype i = type->references.size() - 1; i >= 0; --i)
                pending.append(type->references.at(i));
        }
    }

    std::optional<QByteArray> encode(const QString &typeName, const QJsonObject &value)
    {
        QByteArray encoding = typeHash(typeName);
        if (const TypeInfo *type = info(typeName)) {
            // A copy: encoding a member may add definitions, which moves the table's entries.
            const QList<QPair<QString, QString>> members = type->members;
            for (const auto &[memberType, name] : members) {
                const std::optional<QByteArray> piece = memberPiece(memberType, value.value(name), value.contains(name));
                if (!piece)
                    return std::nullopt;
                encoding += *piece;
            }
        }
        return encoding;
    }

private:
    struct TypeInfo {
        QList<QPair<QString, QString>> members; // (type, name) of the members that have both
        QStringList references; // the "type" of every member object that has one
        QString text; // "Name(type name,...)", empty without an array definition
    };

    // The definition of a key of types; null for any other name.
    const TypeInfo *info(const QString &name)
    {
        auto it = infos_.find(name);
        if (it != infos_.end())
            return &*it;
        if (!types_.contains(name))
            return nullptr;
        TypeInfo type;
        const QJsonValue definition = types_.value(name);
        if (definition.isArray()) {
            QStringList texts;
            for (const QJsonValue &member : definition.toArray()) {
                const QJsonObject object = member.toObject();
                if (!member.isObject() || !object.contains(QLatin1String("type")))
                    continue;
                const QString memberType = object.value(QLatin1String("type")).toString();
                type.references.append(memberType);
                if (!object.contains(QLatin1String("name")))
                    continue;
                const QString memberName = object.value(QLatin1String("name")).toString();
                type.members.append({memberType, memberName});
                texts.append(memberType + QLatin1Char(' ') + memberName);
            }
            type.text = name + QLatin1Char('(') + texts.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        return &*infos_.insert(name, type);
    }

    // The type and its dependencies (sorted by code unit) as type texts, hashed.
    QByteArray typeHash(const QString &typeName)
    {
        const auto cached = typeHashes_.constFind(typeName);
        if (cached != typeHashes_.constEnd())
            return *cached;
        QStringList list;
        dependencies(typeName, list);
        list.removeOne(typeName);
        std::sort(list.begin(), list.end());
        list.prepend(typeName);
        QString typeText;
        for (const QString &name : list) {
            if (const TypeInfo *type = info(name))
                typeText += type->text;
        }
        const QByteArray hash = WalletConnectBase::keccak256(typeText.toUtf8());
        typeHashes_.insert(typeName, hash);
        return hash;
    }

    // The 32-byte piece of one member; nothing when the value does not fit its type.
    std::optional<QByteArray> memberPiece(const QString &type, const QJsonValue &value, bool present)
    {
        const QJsonObject &types = types_;
        if (type.endsWith(QLatin1Char(']')))
            return std::nullopt; // arrays are not encoded
        if (types.contains(type)) {
            if (!present || value.isNull())
                return QByteArray(32, '\0');
            if (!value.isObject())
                return std::nullopt;
            const std::optional<QByteArray> encoded = encode(type, value.toObject());
            if (!encoded)
                return std::nullopt;
            return WalletConnectBase::keccak256(*encoded);
        }
        if (!present)
            return std::nullopt;
        if (type == QLatin1String("string")) {
            if (value.isNull())
                return WalletConnectBase::keccak256(QByteArray());
            if (!value.isString())
                return std::nullopt;
            return WalletConnectBase::keccak256(value.toString().toUtf8());
        }
        if (type == QLatin1String("bytes")) {
            if (!value.isString())
                return std::nullopt;
            const QString text = value.toString();
            // A "0x" text is hexadecimal; any other text stands for its UTF-8 bytes.
            if (text.startsWith(QLatin1String("0x"))) {
                const std::optional<QByteArray> bytes = hexBytes(text);
                if (!bytes)
                    return std::nullopt;
                return WalletConnectBase::keccak256(*bytes);
            }
            return WalletConnectBase::keccak256(text.toUtf8());
        }
        if (type == QLatin1String("address")) {
            if (!value.isString())
                return std::nullopt;
            QString text = value.toString();
            if (!text.startsWith(QLatin1String("0x")))
                text.prepend(QLatin1String("0x"));
            const std::optional<QByteArray> bytes = hexBytes(text);
            if (!bytes || bytes->size() != 20)
                return std::nullopt;
            return QByteArray(12, '\0') + *bytes;
        }
        if (type == QLatin1String("bool")) {
            if (!value.isBool())
                return std::nullopt;
            QByteArray word(32, '\0');
            word[31] = value.toBool() ? 1 : 0;
            return word;
        }
        if (const int n = fixedBytesWidth(type)) {
            if (!value.isString())
                return std::nullopt;
            const std::optional<QByteArray> bytes = hexBytes(value.toString());
            if (!bytes || bytes->size() > n)
                return std::nullopt;
            return *bytes + QByteArray(32 - bytes->size(), '\0');
        }
        bool isSigned = false;
        if (const int width = integerWidth(type, &isSigned))
            return integerWord(value, width, isSigned);
        return std::nullopt; // an unknown type
    }

    const QJsonObject &types_;
    QHash<QString, TypeInfo> infos_;
    QHash<QString, QByteArray> typeHashes_;
};

} // namespace

QStringList WalletConnectBase::typeDependencies(const QString &typeName, const QJsonObject &types, QStringList &found)
{
    StructEncoder(types).dependencies(typeName, found);
    return found;
}

bool WalletConnectBase::encodeStruct(const QString &typeName, const QJsonObject &value, const QJsonObject &types, QByteArray &out)
{
    StructEncoder encoder(types);
    const std::optional<QByteArray> encoding = encoder.encode(typeName, value);
    if (!encoding)
        return false;
    out = *encoding;
    return true;
}

bool WalletConnectBase::typedDataRequest(const QVariant &sessionId, const QString &topic,
    KtInfo::WalletTypeE walletType, const QJsonValue &params)
{
    if (!params.isArray())
        return false;
    const QJsonArray list = params.toArray();
    if (list.size() < 2 || !list.at(0).isString() || !list.at(1).isString())
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(list.at(1).toString().toUtf8());
    if (!document.isObject())
        return false;
    const QString walletId = permittedWalletId(walletType, list.at(0).toString());
    if (walletId.isEmpty())
        return false;
    const QJsonObject data = document.object();
    const QJsonValue types = data.value(QLatin1String("types"));
    const QJsonValue primaryType = data.value(QLatin1String("primaryType"));
    const QJsonValue domain = data.value(QLatin1String("domain"));
    const QJsonValue message = data.value(QLatin1String("message"));
    if (!types.isObject() || !primaryType.isString() || !domain.isObject() || !message.isObject())
        return false;
    const QJsonObject typeTable = types.toObject();
    if (!typeTable.value(kDomainType).isArray() || !typeTable.value(primaryType.toString()).isArray())
        return false;

    // A domain bound to a chain must be bound to the chain the request came on.
    const QJsonObject domainObject = domain.toObject();
    if (domainObject.contains(QLatin1String("chainId"))) {
        const QByteArray word = integerWord(domainObject.value(QLatin1String("chainId")), 64, false).value_or(QByteArray());
        if (word.isEmpty() || !currencyModel)
            return false;
        quint64 chainId = 0;
        for (int i = 24; i < 32; ++i)
            chainId = (chainId << 8) | quint8(word.at(i));
        if (currencyModel->findCurrencyByChainId(chainId) != walletType)
            return false;
    }

    StructEncoder encoder(typeTable);
    const std::optional<QByteArray> domainEncoding = encoder.encode(kDomainType, domainObject);
    if (!domainEncoding)
        return false;
    const std::optional<QByteArray> messageEncoding = encoder.encode(primaryType.toString(), message.toObject());
    if (!messageEncoding)
        return false;
    const QByteArray toSign = keccak256(*domainEncoding) + keccak256(*messageEncoding);

    QJsonObject shown;
    shown.insert(QStringLiteral("domain"), domain);
    shown.insert(QStringLiteral("message"), message);
    shown.insert(QStringLiteral("primaryType"), primaryType);
    const QString text = QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Indented));
    emit signDataRequest(sessionId, topic, walletType, walletId, toSign, KtInfo::SDT_Eip712, KtInfo::WCMS_Normal, text);
    return true;
}
