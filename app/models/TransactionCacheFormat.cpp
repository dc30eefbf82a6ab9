/*
 * Turns a StoredTransaction into one string and back. The writer puts down ten common fields and
 * then those of the wallet type's family; the reader takes them by position, with a default for
 * what is absent. cacheFamilyOf picks the family on both sides, so the two switches must keep the
 * same fields in the same order. Free text is escaped before it is joined, and the reader splits
 * first and unescapes afterwards, so a separator inside a text is not taken for a real one. Broken
 * numbers read as 0 instead of failing the record.
 */
#include "models/TransactionCacheFormat.h"

#include "types/FullTypeText.h"
#include "types/SettingsKeyParts.h"
#include "types/WalletTypeTable.h"

#include <QMetaEnum>

#include <limits>

namespace {

// From the outside in: fields, description and tag, Bitcoin inputs, and the parts of one field.
// Stored values depend on these strings, so changing one makes existing records split differently.
const QString kFieldSep = QStringLiteral(";;");
const QString kTextSep = QStringLiteral("~~");
const QString kInputSep = QStringLiteral("||");
const QString kPartSep = QStringLiteral("_");
// Whole seconds without a zone: milliseconds are lost, and the reader gets a local time.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The characters the cache's own separators use, escaped beyond the key-part escapes.
struct ExtraEscape {
    QChar plain;
    QLatin1StringView escaped;
};
// The semicolon is not listed, so keeping the field separator out of a text rests on
// escapeKeyPart.
const ExtraEscape kExtraEscapes[] = {
    {QLatin1Char('~'), QLatin1StringView("\\7e")},
    {QLatin1Char('_'), QLatin1StringView("\\5f")},
    {QLatin1Char('|'), QLatin1StringView("\\7c")},
};

// Selects the fields that follow the common ten; None adds nothing.
enum class CacheFamily { None, Bitcoin, Eos, Cardano, Polkadot, Solana, CryptoOrg, Evm };

// Moving a type to another family changes how its stored records are read as well as how new ones
// are written.
CacheFamily cacheFamilyOf(quint32 type)
{
    switch (quint32(baseType(type))) {
    case KtInfo::BT_bitcoin:
        return CacheFamily::Bitcoin;
    case KtInfo::BT_eos:
        return CacheFamily::Eos;
    case KtInfo::BT_cardano:
        return CacheFamily::Cardano;
    case KtInfo::BT_polkadot:
        return CacheFamily::Polkadot;
    case KtInfo::BT_solana:
        return CacheFamily::Solana;
    case KtInfo::BT_cryptoOrg:
        return CacheFamily::CryptoOrg;
    case KtInfo::BT_ethereum:
    case KtInfo::BT_ethereumCustom:
    case 0xC0000:
        return CacheFamily::Evm;
    default:
        return CacheFamily::None;
    }
}

// ASCII digits only: a sign, a space or another script's digits fail, and so does an empty text.
bool allDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// An unsigned number of at most max; 0 for anything else.
quint64 readUnsigned(QStringView text, quint64 max = std::numeric_limits<quint64>::max())
{
    if (!allDigits(text))
        return 0;
    quint64 value = 0;
    for (const QChar c : text) {
        const quint64 digit = quint64(c.unicode() - '0');
        // Tests for overflow before multiplying. With max 65535 and value 6553, digit 5 passes
        // (6553 is not above 6553), while digit 6 fails (6553 is above 6552). The subtraction is
        // unsigned, so max must be at least 9.
        if (value > (max - digit) / 10)
            return 0;
        value = value * 10 + digit;
    }
    return value;
}

// Writes *out only on success. A lone "-" and a leading "+" are refused.
bool fitsSigned(QStringView text, qint64 *out)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringView digits = negative ? text.mid(1) : text;
    if (!allDigits(digits))
        return false;
    // The negative side reaches one further. For "-9223372036854775808" the magnitude is 2^63,
    // which does not fit a qint64, so the sign is applied in unsigned arithmetic and the result
    // converted afterwards.
    const quint64 limit = negative ? quint64(std::numeric_limits<qint64>::max()) + 1 : quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    for (const QChar c : digits) {
        const quint64 digit = quint64(c.unicode() - '0');
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    *out = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return true;
}

qint64 readSigned(QStringView text)
{
    qint64 value = 0;
    return fitsSigned(text, &value) ? value : 0;
}

// A signed 64-bit field that is written in its unsigned form (two's complement): either form reads.
qint64 readSignedOrUnsigned(QStringView text)
{
    // "18446744073709551615" is too large for the signed reader, reads as unsigned and converts to
    // -1; "-1" gives the same value directly. Text that is neither gives 0.
    qint64 value = 0;
    if (fitsSigned(text, &value))
        return value;
    return qint64(readUnsigned(text));
}

// Decimal, or "0x" and hexadecimal digits; 0 for other text or a value above 256 bits.
uint256_t read256(QStringView text)
{
    const bool hex = text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X"));
    const QStringView digits = hex ? text.mid(2) : text;
    // Also reached by a bare "0x", which reads as 0.
    if (digits.isEmpty())
        return {};
    const uint256_t base(hex ? 16 : 10);
    const uint256_t top = uint256_t(~0ull, ~0ull, ~0ull, ~0ull);
    uint256_t value;
    for (const QChar c : digits) {
        int digit = -1;
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (hex && u >= 'a' && u <= 'f')
            digit = u - 'a' + 10;
        else if (hex && u >= 'A' && u <= 'F')
            digit = u - 'A' + 10;
        // One bad character discards the whole number; the digits before it are not kept.
        if (digit < 0)
            return {};
        const uint256_t d(static_cast<std::uint64_t>(digit));
        // The same check before multiplying as in readUnsigned, here against 2^256-1.
        if (value > (top - d) / base)
            return {};
        value = value * base + d;
    }
    return value;
}

// Needs an enumeration registered with Qt's meta-object system; a value without a named enumerator
// is unknown.
template <typename E> bool knownEnumValue(int value)
{
    return QMetaEnum::fromType<E>().valueToKey(value) != nullptr;
}

template <typename E> E readEnum(QStringView text, E fallback, quint64 max = std::numeric_limits<quint32>::max())
{
    // A broken number reads 0, which is then taken like any other value.
    const quint64 raw = readUnsigned(text, max);
    // The writer casts enumerators to quint32, so -1 is stored as 4294967295; this cast turns it
    // back into -1 where max lets that number through.
    const int value = int(quint32(raw));
    return knownEnumValue<E>(value) ? E(value) : fallback;
}

QString number(quint64 value)
{
    return QString::number(value);
}

QString signedNumber(qint64 value)
{
    return QString::number(value);
}

// Stores the number only. The amount's state is not written, and the reader builds the amount from
// the number alone.
QString amountText(const KtAmount &amount)
{
    return QString::fromStdString(amount.value.str());
}

// Five parts in the order the reader expects. Only the two texts can contain the part separator,
// so only they are escaped.
QString inputText(const txInputS &input)
{
    return QStringList{escapeCacheText(input.txid), number(input.outputIndex), QString::fromStdString(input.amount.str()),
                       escapeCacheText(input.address), number(input.kind)}
        .join(kPartSep);
}

// An EVM address in its stored form has no "0x": every leading one goes, so that a record read,
// written and read again keeps the same address ("0x0x12" would otherwise lose one prefix a read).
QString stripHexPrefix(QString text)
{
    while (text.startsWith(QLatin1String("0x")))
        text.remove(0, 2);
    return text;
}

// The flags the reader accepts. A new flag must be added here, or records that carry it read back
// with delegation 0.
constexpr quint32 kKnownDelegationBits = KtInfo::DT_Register | KtInfo::DT_Unregister | KtInfo::DT_Delegate | KtInfo::DT_Withdraw
    | KtInfo::DT_DelegateRep | KtInfo::DT_FixByron;

} // namespace

// The key-part escapes come first, because the extra ones add backslashes that must not be escaped
// again. An underscore ends up as \5f.
QString escapeCacheText(const QString &text)
{
    QString out = escapeKeyPart(text);
    for (const ExtraEscape &e : kExtraEscapes)
        out.replace(e.plain, e.escaped);
    return out;
}

QString unescapeCacheText(const QString &text)
{
    // The extra escapes first, in one pass that keeps every other escape for the key-part reader;
    // "\\" is kept as a pair so that "\\7e" stays a backslash and "7e".
    QString kept;
    kept.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\')) {
            kept.append(c);
            continue;
        }
        // Both characters are consumed together, so the second backslash cannot start an escape of
        // its own.
        if (i + 1 < n && text.at(i + 1) == QLatin1Char('\\')) {
            kept.append(QLatin1String("\\\\"));
            ++i;
            continue;
        }
        // The match is case-sensitive: "\7E" is not one of these escapes and stays for the
        // key-part reader.
        const ExtraEscape *found = nullptr;
        for (const ExtraEscape &e : kExtraEscapes)
            if (QStringView(text).mid(i).startsWith(e.escaped))
                found = &e;
        if (!found) {
            kept.append(c);
            continue;
        }
        // A plain character that the key-part reader passes through unchanged.
        kept.append(found->plain);
        // The loop's own increment takes the last step: a three-character escape moves i by 2 here
        // and by 1 there.
        i += found->escaped.size() - 1;
    }
    return unescapeKeyPart(kept);
}

// Gives at least one part, even for an empty text, so callers may use at(0) unchecked. The parts
// keep their escapes, which lets them be split again by an inner separator before unescaping.
// Matching runs from the left: "a;;;b" gives "a" and ";b". The separator must not be empty, or i
// would never advance.
QStringList splitOutsideEscapes(const QString &text, const QString &sep)
{
    QStringList parts;
    QString part;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            part.append(c);
            if (i + 1 < n)
                part.append(text.at(++i)); // an escaped character is never a separator
            continue;
        }
        if (QStringView(text).mid(i).startsWith(sep)) {
            parts.append(part);
            part.clear();
            i += sep.size() - 1;
            continue;
        }
        part.append(c);
    }
    parts.append(part);
    return parts;
}

QString transactionCacheValue(const StoredTransaction &r)
{
    KtInfo::walletTypeWithAddressS typed = fullTypeFromString(r.fullType);
    quint32 type = quint32(typed.walletType);
    // A record whose type text yields this value is not stored in part; the caller gets an empty
    // string.
    if (type == 0xFFFFFFFFu)
        return {};
    // With this bit set the low 12 bits are dropped, so 0x20000123 is written as 0x20000000.
    // 0xFFFFFFFE has the bit too and is exempted to keep its value. This runs before both the type
    // text and the family are derived.
    if ((type & 0x20000000u) != 0 && type != 0xFFFFFFFEu)
        type &= ~0xFFFu;
    typed.walletType = KtInfo::WalletTypeE(type);

    QStringList f;
    f << fullTypeString(typed);
    f << escapeCacheText(r.description) + kTextSep + escapeCacheText(r.tag);
    // An invalid time still takes its place as an empty field, so the later fields keep their
    // positions.
    f << (r.time.isValid() ? r.time.toString(kTimeFormat) : QString());
    f << escapeCacheText(r.from) << escapeCacheText(r.to);
    f << amountText(r.amount) << number(r.fee) << number(r.feePrice);
    f << escapeCacheText(r.memo);
    // A replaced send carries a third part, a send whose broadcast got no answer or that never
    // reached the network a fourth; every other value reads as before.
    QString typeAndStatus = number(quint32(r.transactionType)) + kPartSep + number(quint32(r.status));
    const QString course = r.course == SendCourse::Unanswered ? QStringLiteral("u") : r.course == SendCourse::NotSent ? QStringLiteral("n") : QString();
    // The course is read as the fourth part, so the replaced flag is written as 0 when only a
    // course follows. Type 1 and status 2 give "1_2", with replaced "1_2_1", and unanswered but
    // not replaced "1_2_0_u".
    if (r.replaced || !course.isEmpty())
        typeAndStatus += kPartSep + (r.replaced ? QStringLiteral("1") : QStringLiteral("0"));
    if (!course.isEmpty())
        typeAndStatus += kPartSep + course;
    f << typeAndStatus;
    // What is appended here starts at index 10, and the reader's cases use those indexes directly.
    switch (cacheFamilyOf(type)) {
    case CacheFamily::Bitcoin: {
        QStringList inputs;
        for (const txInputS &in : r.inputs)
            inputs << inputText(in);
        f << inputs.join(kInputSep);
        break;
    }
    case CacheFamily::Eos:
        f << signedNumber(r.cpuStake) << signedNumber(r.netStake) << signedNumber(r.ramBytesValue) << signedNumber(r.ramValue);
        break;
    case CacheFamily::Cardano:
        f << number(quint32(r.delegation)) << number(r.registrationFee) << escapeCacheText(r.delegatedTo) << number(r.withdrawAmount)
          << number(r.delegatedRepType) << escapeCacheText(r.delegatedRep);
        break;
    case CacheFamily::Polkadot:
        f << number(r.dotNonce) << number(quint32(r.dotFunction)) << amountText(r.tip);
        break;
    case CacheFamily::Solana:
        f << number(quint32(r.solFunction)) << escapeCacheText(r.solBlockHash);
        break;
    case CacheFamily::CryptoOrg:
        f << number(quint64(r.croNonce));
        break;
    case CacheFamily::Evm:
        // One field with four parts. The nonce is written unsigned, so -1 becomes
        // 18446744073709551615, which readSignedOrUnsigned turns back.
        f << QStringList{number(quint64(r.nonce)), signedNumber(r.chainId), number(quint32(r.callFunction)), escapeCacheText(r.contract)}.join(
            kPartSep);
        break;
    case CacheFamily::None:
        break;
    }
    return f.join(kFieldSep);
}

// Does not report failure: whatever the text, a record comes back with defaults for what could not
// be read. walletType may be null.
StoredTransaction transactionFromCacheValue(const QString &value, const CacheTypeLookup &lookup, quint32 *walletType)
{
    StoredTransaction r;
    const QStringList f = splitOutsideEscapes(value, kFieldSep);
    // field() gives an empty text for a missing field; has() tells missing from empty where the
    // default for a missing one is not what an empty text would read as.
    auto field = [&f](int i) -> QString { return i < f.size() ? f.at(i) : QString(); };
    auto has = [&f](int i) { return i < f.size(); };

    // F0: the older form stored the wallet-type number.
    quint32 type = 0xFFFFFFFFu;
    const QString f0 = field(0);
    qint64 number = 0;
    // The range takes the signed and the unsigned form of a 32-bit type, so "-1" and "4294967295"
    // both give 0xFFFFFFFF. Zero counts only when written exactly "0"; "00" or "-0" is handled as
    // type text.
    if (fitsSigned(f0, &number) && number >= std::numeric_limits<qint32>::min() && number <= qint64(std::numeric_limits<quint32>::max())
        && (number != 0 || f0 == QLatin1String("0"))) {
        type = quint32(number);
        r.fullType = lookup.fullTypeOfNumber ? lookup.fullTypeOfNumber(type) : QString();
    } else {
        r.fullType = f0;
        const KtInfo::walletTypeWithAddressS parsed = fullTypeFromString(f0);
        // Without a lookup the type parsed from the text is used as it is.
        type = lookup.typeOfFullType ? lookup.typeOfFullType(parsed) : quint32(parsed.walletType);
    }
    if (walletType)
        *walletType = type;

    if (has(1)) {
        const QStringList texts = splitOutsideEscapes(field(1), kTextSep);
        r.description = unescapeCacheText(texts.at(0));
        if (texts.size() > 1)
            r.tag = unescapeCacheText(texts.at(1));
    }
    if (has(2))
        r.time = QDateTime::fromString(field(2), kTimeFormat);
    r.from = unescapeCacheText(field(3));
    r.to = unescapeCacheText(field(4));
    if (has(5))
        r.amount = KtAmount(read256(field(5)));
    r.fee = readUnsigned(field(6));
    r.feePrice = readUnsigned(field(7));
    r.memo = unescapeCacheText(field(8));
    if (has(9)) {
        // A missing status reads as pending. Numbers above 0xFFFF read as 0 before the enumerator
        // check.
        const QStringList parts = splitOutsideEscapes(field(9), kPartSep);
        r.transactionType = readEnum(parts.at(0), KtInfo::TT_Transfer, 0xFFFF);
        r.status = parts.size() > 1 ? readEnum(parts.at(1), KtInfo::TS_Pending, 0xFFFF) : KtInfo::TS_Pending;
        r.replaced = parts.size() > 2 && parts.at(2) == QLatin1String("1");
        const QString course = parts.size() > 3 ? parts.at(3) : QString();
        // A missing or unknown course letter counts as sent, which is why the writer adds a part
        // only for the other two.
        r.course = course == QLatin1String("u") ? SendCourse::Unanswered : course == QLatin1String("n") ? SendCourse::NotSent : SendCourse::Sent;
    } else {
        r.transactionType = KtInfo::TT_Transfer;
        r.status = KtInfo::TS_Pending;
    }

    switch (cacheFamilyOf(type)) {
    case CacheFamily::Bitcoin:
        if (!has(10) || field(10).isEmpty())
            break;
        for (const QString &text : splitOutsideEscapes(field(10), kInputSep)) {
            const QStringList p = splitOutsideEscapes(text, kPartSep);
            // An incomplete input is skipped on its own; the others are still read.
            if (p.size() < 5)
                continue;
            txInputS in;
            in.txid = unescapeCacheText(p.at(0));
            in.outputIndex = quint32(readUnsigned(p.at(1), std::numeric_limits<quint32>::max()));
            in.amount = read256(p.at(2));
            in.address = unescapeCacheText(p.at(3));
            in.kind = quint8(readUnsigned(p.at(4), std::numeric_limits<quint32>::max()));
            r.inputs.append(in);
        }
        break;
    case CacheFamily::Eos:
        r.cpuStake = readSigned(field(10));
        r.netStake = readSigned(field(11));
        r.ramBytesValue = readSigned(field(12));
        r.ramValue = readSigned(field(13));
        break;
    case CacheFamily::Cardano: {
        const quint64 bits = readUnsigned(field(10), std::numeric_limits<quint32>::max());
        // One unknown bit clears the whole set instead of being masked out, so a partly understood
        // delegation is not shown as a known one.
        r.delegation = (bits & ~quint64(kKnownDelegationBits)) == 0 ? qint32(bits) : 0;
        r.registrationFee = readUnsigned(field(11));
        r.delegatedTo = unescapeCacheText(field(12));
        r.withdrawAmount = readUnsigned(field(13));
        // 255 stands for a missing field only; a field that is present but broken reads as 0.
        r.delegatedRepType = has(14) ? quint32(readUnsigned(field(14), std::numeric_limits<quint32>::max())) : 255;
        r.delegatedRep = unescapeCacheText(field(15));
        break;
    }
    case CacheFamily::Polkadot:
        // A missing nonce becomes all ones, while a broken one reads as 0.
        r.dotNonce = has(10) ? readUnsigned(field(10)) : std::numeric_limits<quint64>::max();
        r.dotFunction = has(11) ? readEnum(field(11), KtInfo::DF_BalanceSendKeepAlive) : KtInfo::DF_BalanceSendKeepAlive;
        r.tip = KtAmount(has(12) ? read256(field(12)) : uint256_t());
        break;
    case CacheFamily::Solana:
        r.solFunction = has(10) ? readEnum(field(10), KtInfo::SF_Transfer) : KtInfo::SF_Transfer;
        r.solBlockHash = unescapeCacheText(field(11));
        break;
    case CacheFamily::CryptoOrg:
        r.croNonce = has(10) ? readSignedOrUnsigned(field(10)) : -1;
        break;
    case CacheFamily::Evm: {
        const QStringList p = has(10) ? splitOutsideEscapes(field(10), kPartSep) : QStringList();
        // Each part has its own default, so a shorter field still reads: "5" alone gives nonce 5,
        // the largest qint64 as chain id, a transfer and no contract.
        r.nonce = p.size() > 0 ? readSignedOrUnsigned(p.at(0)) : -1;
        r.chainId = p.size() > 1 ? readSigned(p.at(1)) : std::numeric_limits<qint64>::max();
        r.callFunction = p.size() > 2 ? readEnum(p.at(2), KtInfo::ETHC_Transfer) : KtInfo::ETHC_Transfer;
        r.contract = p.size() > 3 ? unescapeCacheText(p.at(3)) : QString();
        // Lower case comes first, so that a "0X" prefix is stripped as well.
        r.from = stripHexPrefix(r.from.toLower());
        r.to = stripHexPrefix(r.to.toLower());
        break;
    }
    case CacheFamily::None:
        break;
    }
    return r;
}
