// The per-chain transaction-parameter objects: setters that signal only a change, reset, the Solana
// switch to a token transfer, the values a generation chose taken back field by field, and, through
// the bridge with the library's generation swapped, the write-back arriving on the object's thread
// before the answer.

#include "bridge/KtLib.h"
#include "models/KtTransactionParameters.h"

#include <QJSEngine>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>

// Lets the enumeration travel as a meta type. A queued connection, such as the one that receives
// the bridge's answer below, copies its arguments that way.
Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

// Wallet types passed to transactionParameters() and acceptGeneratedParameters(), where the type
// decides which chain's object takes part.
constexpr quint32 kEthereum = 0x1000000;
constexpr quint32 kSolana = 0x120000;
constexpr quint32 kTron = 0xA0000;
const QString kMint = QStringLiteral("EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v");

// Fills the Finish entry of the function table given to KtLib and does nothing, as no real library
// is behind it.
void noFinish() { }

// The value nonces, expirations and several block references start from, and return to on reset,
// in the tables below.
const KtAmount kMax64(~uint64_t(0));
KtAmount v(uint64_t n) { return KtAmount(n); }
// An invalid QVariant serves as the marker; everyClassAgainstItsTable recognises it by isValid()
// and expects no reset signal for such a property.
const QVariant kKeep; // reset() leaves the value as it was

// One property as the send flow and the bridge rely on it: its name, its value after construction
// and after reset().
struct Expected {
    const char* name;
    QVariant initial;
    QVariant reset;
};

// These short helpers fix the meta type of an expected value, and sameValue() chooses its
// comparison by that type. An unsigned 64-bit property therefore needs u() and a signed or smaller
// one n().
QVariant a(const KtAmount& amount) { return QVariant::fromValue(amount); }
QVariant s(const char* text) { return QVariant(QString::fromLatin1(text)); }
QVariant n(qlonglong number) { return QVariant(number); }
QVariant u(qulonglong number) { return QVariant(number); }
QVariant bytes() { return QVariant(QByteArray()); }

// The name must equal the class name in the meta-object, and member picks the object out of a
// holder that the test supplies, so a table itself owns no object.
struct ClassTable {
    const char* className;
    std::function<QObject*(KtTransactionParameters&)> member;
    QList<Expected> properties;
};

// The entries of a class are matched to its properties by position, not by name alone. A property
// added or moved in a class needs the same change here, at the same place. Only TPCardano and
// TPSolana have values that differ between construction and reset, and only their tickers are
// kept.
QList<ClassTable> classTables()
{
    return {
        { "TPBitcoin", [](KtTransactionParameters& h) -> QObject* { return h.bitcoin(); },
            { { "destination", s(""), s("") }, { "changeAddress", s(""), s("") }, { "amount", a(v(0)), a(v(0)) },
                { "fee", a(v(0)), a(v(0)) } } },
        { "TPStellar", [](KtTransactionParameters& h) -> QObject* { return h.stellar(); },
            { { "destination", s(""), s("") }, { "amount", a(v(0)), a(v(0)) }, { "fee", a(v(0)), a(v(0)) },
                { "nonce", a(kMax64), a(kMax64) }, { "memo", s(""), s("") }, { "createDestination", n(255), n(255) } } },
        { "TPRipple", [](KtTransactionParameters& h) -> QObject* { return h.ripple(); },
            { { "destination", s(""), s("") }, { "amount", a(v(0)), a(v(0)) }, { "fee", a(v(0)), a(v(0)) },
                { "nonce", a(kMax64), a(kMax64) }, { "destinationTag", s(""), s("") } } },
        { "TPEthereum", [](KtTransactionParameters& h) -> QObject* { return h.ethereum(); },
            { { "destination", s(""), s("") }, { "amount", a(v(0)), a(v(0)) }, { "gasPrice", a(v(0)), a(v(0)) },
                { "gasLimit", a(v(0)), a(v(0)) }, { "nonce", a(kMax64), a(kMax64) }, { "customData", bytes(), bytes() },
                { "chainId", n(2147483647), n(2147483647) }, { "multiplier", a(v(1)), a(v(1)) },
                { "currencyTicker", s(""), s("") }, { "callFunction", n(0), n(0) }, { "currencyAddress", s(""), s("") },
                { "currencyType", n(0), n(0) } } },
        { "TPEos", [](KtTransactionParameters& h) -> QObject* { return h.eos(); },
            { { "destination", s(""), s("") }, { "amount", a(v(0)), a(v(0)) }, { "destinationOwner", s(""), s("") },
                { "destinationActive", s(""), s("") }, { "netStake", n(0), n(0) }, { "cpuStake", n(0), n(0) },
                { "ramBytesValue", n(0), n(0) }, { "ramValue", n(0), n(0) }, { "expiration", a(kMax64), a(kMax64) },
                { "refBlockNum", n(4294967295LL), n(4294967295LL) }, { "refBlockPrefix", a(kMax64), a(kMax64) },
                { "memo", s(""), s("") } } },
        { "TPBnb", [](KtTransactionParameters& h) -> QObject* { return h.bnb(); },
            { { "destination", s(""), s("") }, { "amount", a(v(0)), a(v(0)) }, { "accountNumber", a(kMax64), a(kMax64) },
                { "nonce", a(kMax64), a(kMax64) }, { "memo", s(""), s("") }, { "currencyAddress", s(""), s("") },
                { "networkId", s(""), s("") }, { "callFunction", n(0x2A2C87FA), n(0x2A2C87FA) },
                { "sourceNum", u(0), u(0) } } },
        { "TPTron", [](KtTransactionParameters& h) -> QObject* { return h.tron(); },
            { { "destination", s(""), s("") }, { "amount", a(v(0)), a(v(0)) }, { "timeStamp", a(kMax64), a(kMax64) },
                { "expiration", a(kMax64), a(kMax64) }, { "refBlockBytes", n(4294967295LL), n(4294967295LL) },
                { "refBlockHash", a(kMax64), a(kMax64) }, { "customData", bytes(), bytes() },
                { "multiplier", a(v(1)), a(v(1)) }, { "currencyTicker", s(""), s("") }, { "callFunction", n(0), n(0) },
                { "currencyAddress", s(""), s("") }, { "currencyType", n(0), n(0) } } },
        { "TPCardano", [](KtTransactionParameters& h) -> QObject* { return h.cardano(); },
            { { "destination", s(""), s("") }, { "changeAddress", s(""), s("") }, { "amount", a(v(0)), a(v(0)) },
                { "fee", a(v(0)), a(v(0)) }, { "ttl", u(~0ull), u(~0ull) }, { "delegation", n(0), n(0) },
                { "withdrawAmount", a(v(0)), a(v(0)) }, { "poolHash", s(""), s("") }, { "currencyAddress", s(""), s("") },
                { "multiplier", a(KtAmount()), a(v(1)) }, { "currencyTicker", s(""), kKeep },
                { "delegatedRep", s("FF"), s("") } } },
        { "TPPolkadot", [](KtTransactionParameters& h) -> QObject* { return h.polkadot(); },
            { { "destination", s(""), s("") }, { "amount", a(v(0)), a(v(0)) }, { "tip", a(v(0)), a(v(0)) },
                { "nonce", a(kMax64), a(kMax64) }, { "era", n(128), n(128) }, { "type", n(1), n(1) } } },
        { "TPSolana", [](KtTransactionParameters& h) -> QObject* { return h.solana(); },
            { { "destination", s(""), s("") }, { "amount", a(v(0)), a(v(0)) }, { "type", n(0), n(0) },
                { "refBlockHash", s(""), s("") }, { "createAccount", QVariant(false), QVariant(false) },
                { "currencyAddress", s(""), s("") }, { "multiplier", a(KtAmount()), a(v(1)) },
                { "currencyTicker", s(""), kKeep } } },
        { "TPCryptoOrg", [](KtTransactionParameters& h) -> QObject* { return h.cryptoOrg(); },
            { { "destination", s(""), s("") }, { "amount", a(v(0)), a(v(0)) }, { "gasPrice", a(v(0)), a(v(0)) },
                { "gasLimit", a(v(500000)), a(v(500000)) }, { "memo", s(""), s("") },
                { "currencyAddress", s(""), s("") }, { "nonce", a(kMax64), a(kMax64) },
                { "timeOutBlock", a(kMax64), a(kMax64) }, { "multiplier", a(v(1)), a(v(1)) },
                { "currencyTicker", s(""), s("") } } },
    };
}

// The expected value's type selects the branch; actual comes from the property and may have a type
// of its own, such as an enumeration or a smaller integer.
bool sameValue(const QVariant& actual, const QVariant& expected)
{
    const QMetaType type = expected.metaType();
    if (type == QMetaType::fromType<KtAmount>())
        return actual.value<KtAmount>() == expected.value<KtAmount>();
    // The actual type is checked too, since toString() would turn a number 5 into "5" and let it
    // pass as text.
    if (type == QMetaType::fromType<QString>())
        return actual.metaType() == QMetaType::fromType<QString>() && actual.toString() == expected.toString();
    // The property hands out a pointer while the table holds the bytes themselves, so the contents
    // are compared. A null pointer counts as different.
    if (type == QMetaType::fromType<QByteArray>()) {
        QByteArray* held = actual.value<QByteArray*>();
        return held && *held == expected.toByteArray();
    }
    if (type == QMetaType::fromType<bool>())
        return actual.toBool() == expected.toBool();
    // Compared unsigned, so that 18446744073709551615, the start value of ttl, is not squeezed
    // into a signed number.
    if (type == QMetaType::fromType<qulonglong>())
        return actual.toULongLong() == expected.toULongLong();
    // A value that cannot be converted yields 0, which would match the many expected zeros; ok
    // keeps that from passing.
    bool ok = false;
    const qlonglong number = actual.toLongLong(&ok);
    return ok && number == expected.toLongLong();
}

QString shown(const QVariant& value)
{
    // Two amounts can hold the same number in different states, so the message prints both. Only
    // the low 64 bits appear, so amounts that differ higher up look alike here.
    if (value.metaType() == QMetaType::fromType<KtAmount>()) {
        const KtAmount amount = value.value<KtAmount>();
        return QStringLiteral("amount %1 state %2").arg(amount.low64()).arg(int(amount.state));
    }
    if (value.metaType() == QMetaType::fromType<QByteArray*>())
        return QStringLiteral("bytes %1").arg(QString::fromLatin1(value.value<QByteArray*>()->toHex()));
    return value.toString();
}

// A value of the property's type that differs from v.
void writeOther(QObject* object, const QMetaProperty& p)
{
    // The new value is derived from the current one, so the helper works both on start values and
    // on values already changed. An amount at the 64-bit maximum wraps: 18446744073709551615 + 7
    // gives 6, which still differs.
    const QVariant now = p.read(object);
    const QMetaType type = p.metaType();
    QVariant other;
    if (type == QMetaType::fromType<KtAmount>())
        other = QVariant::fromValue(KtAmount(now.value<KtAmount>().low64() + 7));
    else if (type == QMetaType::fromType<QString>())
        other = now.toString() + QStringLiteral("x");
    else if (type == QMetaType::fromType<bool>())
        other = !now.toBool();
    else if (type == QMetaType::fromType<QByteArray*>()) {
        // The variant carries only the address of this local array, so the write must finish with
        // the bytes before the helper returns. The pointer type also does not fit the common write
        // at the end, hence the early return.
        QByteArray some("\x01\x02", 2);
        QVERIFY(p.write(object, QVariant::fromValue(&some))); // the object copies the bytes
        return;
    } else
        other = QVariant(now.toLongLong() + 7).value<qlonglong>();
    // For an enumeration this replaces the number that the last branch made. A value of 0 becomes
    // 0x2A2C87FA and any other value becomes 0, so the result differs in both cases.
    if (type.flags() & QMetaType::IsEnumeration)
        other = QVariant(int(now.toLongLong() == 0 ? 0x2A2C87FA : 0));
    // A failure here leaves only this helper: the test is marked as failed, but the caller's loop
    // goes on with the next property.
    QVERIFY2(p.write(object, other), p.name());
}

// Takes the place of the library's generator in the function table, so its signature has to match
// that entry exactly. It changes the parameters it is given, writes one byte of output and returns
// a fixed code; the bridge test looks for all three effects.
uint16_t sGenerate(uint8_t, uint32_t, std::vector<uint8_t>* out, const char*, const uint8_t*, uint16_t,
    generateTransactionParameters* p, const exchangeSigInfoS*)
{
    p->evm.nonce = 12;
    p->evm.gasLimit = 99999; // not taken back
    *out = { 0xEE };
    return 0x9000;
}

} // namespace

// Each test builds its own objects and leaves nothing behind for another, so the tests can run
// singly and in any order.
class KtTransactionParametersTest : public QObject {
    Q_OBJECT

private slots:
    void settersSignalOnlyAChange()
    {
        TPEthereum e;
        QSignalSpy nonce(&e, &TPEthereum::nonceChanged);
        QSignalSpy ticker(&e, &TPEthereum::currencyTickerChanged);
        QSignalSpy call(&e, &TPEthereum::callFunctionChanged);
        e.setNonce(KtAmount(uint64_t(3)));
        // The repeated value must stay silent. A setter that always signalled would make bindings
        // run again for nothing and could keep two bound properties calling each other.
        e.setNonce(KtAmount(uint64_t(3)));
        QCOMPARE(nonce.count(), 1);
        // Another state is another value, and so are the upper bits.
        KtAmount partial(uint64_t(3));
        partial.state = KtAmount::Partial;
        e.setNonce(partial);
        e.setNonce(KtAmount(uint256_t(1, 0, 0, 3)));
        // Three signals for four calls: the first 3, the 3 in state Partial, and the wide number
        // whose last word is 3. A comparison of the low 64 bits alone would miss the last two.
        QCOMPARE(nonce.count(), 3);
        e.setCurrencyTicker("USDT");
        e.setCurrencyTicker("USDT");
        e.setCallFunction(KtInfo::ETHC_Transfer);
        e.setCallFunction(KtInfo::ETHC_Transfer);
        QCOMPARE(ticker.count(), 1);
        QCOMPARE(call.count(), 1);
        // QML writes through the properties.
        QVERIFY(e.setProperty("chainId", 1337));
        QCOMPARE(e.chainId(), 1337);
    }

    void resetEmptiesEverything()
    {
        TPBitcoin b;
        b.setDestination("bc1qdest");
        b.setChangeAddress("bc1qchange");
        b.setAmount(KtAmount(uint64_t(5)));
        b.setFee(KtAmount(uint64_t(6)));
        b.setInputs({ chosenInputS{ "ab", 1, uint256_t(7), "addr", 4 } });
        // The spies are created after the setters have run, so they count only what reset()
        // causes.
        QSignalSpy fee(&b, &TPBitcoin::feeChanged);
        QSignalSpy destination(&b, &TPBitcoin::destinationChanged);
        b.reset();
        QCOMPARE(b.destination(), QString());
        QCOMPARE(b.changeAddress(), QString());
        // Reset amounts are zero in state valid.
        QCOMPARE(b.amount(), KtAmount(uint64_t(0)));
        QCOMPARE(b.fee(), KtAmount(uint64_t(0)));
        QVERIFY(b.inputs().isEmpty());
        QCOMPARE(fee.count(), 1);
        QCOMPARE(destination.count(), 1);
        // Everything is already at its reset value, so the second call must not signal and the
        // count stays at 1.
        b.reset();
        QCOMPARE(fee.count(), 1);

        TPTron t;
        t.setCallFunction(KtInfo::ETHC_Transfer);
        t.reset();
        QCOMPARE(t.callFunction(), KtInfo::ETHC_None);
        // The fee limit returns to -1, not to 0, and values(), which gives the parameters as a
        // plain structure, has to carry the same number.
        QCOMPARE(t.feeLimit(), -1);
        QCOMPARE(t.values().feeLimit, -1);
    }

    void solanaMintSwitchesToATokenTransfer()
    {
        KtTransactionParameters parameters(nullptr);
        TPSolana* s = parameters.solana();
        QSignalSpy type(s, &TPSolana::typeChanged);
        s->setCurrencyAddress(kMint);
        // Only a generation of the family switches.
        parameters.transactionParameters(kEthereum);
        QCOMPARE(type.count(), 0);
        // This call does more than read: it first moves the object's own type to the token
        // transfer, with a signal, and then returns the copy. Object and copy must therefore
        // agree, as the next checks require.
        const transactionParametersS p = parameters.transactionParameters(kSolana);
        QCOMPARE(type.count(), 1);
        QCOMPARE(s->type(), KtInfo::SF_TransferToken);
        QCOMPARE(p.solana.type, KtInfo::SF_TransferToken);
        parameters.transactionParameters(kSolana);
        // The type was switched by the previous call, so a repeated generation finds nothing to
        // change.
        QCOMPARE(type.count(), 1);
        // A zero mint, or none, sends the coin.
        s->setType(KtInfo::SF_Transfer);
        // In base58 the character 1 is the digit zero, so 32 of them stand for 32 zero bytes. The
        // text is not empty, which means the decoded value has to be examined. The type was set
        // back just before, as it would otherwise still be the token transfer.
        s->setCurrencyAddress(QString(32, QLatin1Char('1')));
        parameters.transactionParameters(kSolana);
        QCOMPARE(s->type(), KtInfo::SF_Transfer);
    }

    void generatedValuesAreTakenFieldByField()
    {
        KtTransactionParameters parameters(nullptr);
        parameters.tron()->setCurrencyTicker("keep");
        parameters.tron()->setRefBlockBytes(5);
        // The structure starts as a copy of the object's own values, so only the three fields
        // assigned below are in question when it is handed back.
        transactionParametersS g = parameters.transactionParameters(kTron);
        // The ticker is the caller's choice and not something a generation decides, so this change
        // must be ignored and "keep" must remain.
        g.tron.currencyTicker = "changed";
        g.tron.expiration = KtAmount(uint64_t(600));
        // The object already holds 5 from the setter above. The field is taken back, but an equal
        // value gives no signal.
        g.tron.refBlockBytes = 5;
        QSignalSpy expiration(parameters.tron(), &TPTron::expirationChanged);
        QSignalSpy bytes(parameters.tron(), &TPTron::refBlockBytesChanged);
        parameters.acceptGeneratedParameters(kTron, g);
        QCOMPARE(parameters.tron()->expiration().low64(), 600u);
        QCOMPARE(parameters.tron()->currencyTicker(), QStringLiteral("keep"));
        QCOMPARE(expiration.count(), 1);
        QCOMPARE(bytes.count(), 0); // equal: no signal
        // Another family's values do not touch the object.
        parameters.acceptGeneratedParameters(kEthereum, g);
        QCOMPARE(expiration.count(), 1);
    }

    void bridgeWritesBackBeforeItAnswers()
    {
        // Only the entries this path needs are filled in: the generator and the finish call.
        TlApi api;
        api.Finish = noFinish;
        api.GenerateTransaction = sGenerate;
        KtLib lib(api);
        KtTransactionParameters parameters(nullptr);
        parameters.ethereum()->setDestination("0x8ba1f109551bD432803012645Ac136ddd64DBA72");
        // sGenerate writes 99999 over the gas limit in the structure it gets. The 21000 set here
        // must still stand at the end, which shows that the bridge takes back chosen fields and
        // not the whole structure.
        parameters.ethereum()->setGasLimit(KtAmount(uint64_t(21000)));
        QStringList order;
        // Both receivers append to the same list, so the test can compare the sequence and not
        // just that both events happened.
        connect(parameters.ethereum(), &TPEthereum::nonceChanged, this, [&] {
            QCOMPARE(QThread::currentThread(), thread());
            order.append("nonce " + QString::number(parameters.ethereum()->nonce().low64()));
        });
        // The queued connection makes the event loop deliver the answer on the test's thread,
        // where the shared list may be changed without a lock.
        connect(
            &lib, &KtLib::transactionGenerated, this,
            [&](KtInfo::ErrorCodeE err, uchar, KtInfo::WalletTypeE, QByteArray data, QString) {
                order.append(QStringLiteral("answer %1 %2")
                                 .arg(int(err), 0, 16)
                                 .arg(QString::fromLatin1(data.toHex())));
            },
            Qt::QueuedConnection);
        lib.GenerateTransaction(1, KtInfo::WT_ethereum, "0xsender", "", &parameters);
        // Keeps processing events until both entries are there or the time runs out; a plain
        // comparison would run before the queued answer could be delivered.
        QTRY_COMPARE(order.size(), 2);
        // The code 0x9000 is printed in base 16 and the single output byte 0xEE as "ee". The nonce
        // must come first, so that a receiver of the answer already finds the chosen values in the
        // object.
        QCOMPARE(order, QStringList({ "nonce 12", "answer 9000 ee" }));
        QCOMPARE(parameters.ethereum()->gasLimit().low64(), 21000u);
    }

    // Every class: the properties in their order with a signal each in the same order, the values
    // after construction and after reset(), one signal per change, none for an equal value or a
    // null text written as "", and one for zero in state empty over zero in state valid.
    void everyClassAgainstItsTable_data()
    {
        // A row carries only the index of its table; the test builds the tables again and picks
        // that one. The class name is the row's name, so a single class can be run from the
        // command line.
        QTest::addColumn<int>("which");
        const QList<ClassTable> tables = classTables();
        for (int i = 0; i < tables.size(); ++i)
            QTest::newRow(tables[i].className) << i;
    }

    void everyClassAgainstItsTable()
    {
        QFETCH(int, which);
        const ClassTable table = classTables().at(which);
        KtTransactionParameters holder(nullptr);
        QObject* object = table.member(holder);
        const QMetaObject* mo = object->metaObject();
        QCOMPARE(mo->className(), table.className);
        // The offsets used below start after the direct base class. A class in between would hide
        // its own properties and signals from the loops.
        QCOMPARE(mo->superClass(), &QObject::staticMetaObject);
        QCOMPARE(object->parent(), nullptr);
        // The objects have no parent, and the JavaScript engine may take over and collect such an
        // object when a method returns it to a script. Explicit C++ ownership rules that out.
        QCOMPARE(QJSEngine::objectOwnership(object), QJSEngine::CppOwnership);
        QCOMPARE(mo->propertyCount() - mo->propertyOffset(), int(table.properties.size()));
        // One notify signal for each property, plus reset(): TPBitcoin has 4 properties and so 5
        // methods. Any further signal, slot or invokable method in a class breaks this count, and
        // with it the index arithmetic below.
        QCOMPARE(mo->methodCount() - mo->methodOffset(), int(table.properties.size()) + 1);
        QCOMPARE(mo->method(mo->methodCount() - 1).methodSignature(), QByteArray("reset()"));

        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (int i = 0; i < table.properties.size(); ++i) {
            const Expected& e = table.properties[i];
            const QMetaProperty p = mo->property(mo->propertyOffset() + i);
            QCOMPARE(p.name(), e.name);
            QVERIFY(p.isWritable() && p.hasNotifySignal() && p.isFinal() && !p.isConstant() && !p.isResettable());
            // The meta-object lists signals ahead of other methods, so the signal of property i
            // has to sit i places after the method offset. This holds only while signals are
            // declared in the order of the properties.
            QCOMPARE(p.notifySignal().methodIndex(), mo->methodOffset() + i);
            QCOMPARE(p.notifySignal().name(), QByteArray(e.name) + "Changed");
            QVERIFY2(sameValue(p.read(object), e.initial), qPrintable(QStringLiteral("%1 starts as %2").arg(e.name, shown(p.read(object)))));
            // The leading "2" is what the SIGNAL() macro puts before a signature, and QSignalSpy
            // requires it when given text. Spies are stored in property order, so spies[i] belongs
            // to property i.
            spies.push_back(std::make_unique<QSignalSpy>(object, QByteArray("2" + p.notifySignal().methodSignature()).constData()));
        }
        // The counts are never cleared, so each later check states a running total: 1 after the
        // first change, and 2 after a reset that changed the value.
        auto counts = [&] {
            QList<int> c;
            for (const auto& spy : spies)
                c.append(int(spy->count()));
            return c;
        };

        // Every property changed once: one signal each.
        const QVariantList before = [&] {
            // For a byte array this stores the pointer and not the bytes, so it could not show a
            // change. It is consulted further down only for kept properties, and those are texts.
            QVariantList values;
            for (int i = 0; i < table.properties.size(); ++i)
                values.append(mo->property(mo->propertyOffset() + i).read(object));
            return values;
        }();
        for (int i = 0; i < table.properties.size(); ++i)
            writeOther(object, mo->property(mo->propertyOffset() + i));
        QCOMPARE(counts(), QList<int>(table.properties.size(), 1));

        // The same values again: nothing.
        for (int i = 0; i < table.properties.size(); ++i) {
            const QMetaProperty p = mo->property(mo->propertyOffset() + i);
            // Reading a byte array gives the object's own storage, and writing that back would
            // pass the setter its own array. Equal bytes in a separate array are tested in
            // membersOutsideThePropertiesAndTheirResets.
            if (p.metaType() != QMetaType::fromType<QByteArray*>())
                QVERIFY(p.write(object, p.read(object)));
        }
        QCOMPARE(counts(), QList<int>(table.properties.size(), 1));

        // reset(): the reset values, a signal for each property that changes.
        QVERIFY(QMetaObject::invokeMethod(object, "reset"));
        QList<int> expectedCounts;
        for (int i = 0; i < table.properties.size(); ++i) {
            const Expected& e = table.properties[i];
            const QMetaProperty p = mo->property(mo->propertyOffset() + i);
            const bool kept = !e.reset.isValid();
            const QVariant wanted = kept ? QVariant() : e.reset;
            if (!kept)
                QVERIFY2(sameValue(p.read(object), wanted), qPrintable(QStringLiteral("%1 resets to %2").arg(e.name, shown(p.read(object)))));
            else
                QVERIFY2(!sameValue(p.read(object), before[i]), e.name); // still the value written above
            // The first signal came from writeOther() and the second from reset(). In TPCardano
            // the ticker therefore stays at 1 while the other eleven properties reach 2;
            // delegatedRep, for instance, went from "FF" to "FFx" to "".
            expectedCounts.append(kept ? 1 : 2);
        }
        QCOMPARE(counts(), expectedCounts);
        // Already at the reset values: nothing.
        QVERIFY(QMetaObject::invokeMethod(object, "reset"));
        QCOMPARE(counts(), expectedCounts);

        for (int i = 0; i < table.properties.size(); ++i) {
            const QMetaProperty p = mo->property(mo->propertyOffset() + i);
            // The spies still hold the signals of the earlier steps, so the writes below are
            // measured against this starting count.
            const int was = int(spies[i]->count());
            if (p.metaType() == QMetaType::fromType<QString>()) {
                // A null text and "" are the same value, both ways.
                QVERIFY(p.write(object, QVariant(QString())));
                QVERIFY(p.write(object, QVariant(QStringLiteral(""))));
                QVERIFY(p.write(object, QVariant(QString())));
                // After the reset an ordinary text is already empty, so none of the three writes
                // signals. A kept ticker still ends in the "x" from writeOther(), so the first
                // write empties it with one signal and the other two are silent.
                QCOMPARE(int(spies[i]->count()), was + (table.properties[i].reset.isValid() ? 0 : 1));
            } else if (p.metaType() == QMetaType::fromType<KtAmount>()) {
                // Zero in state valid and zero in state empty differ.
                QVERIFY(p.write(object, QVariant::fromValue(KtAmount(uint64_t(0)))));
                // Whether the write of a valid zero signals depends on the property: an amount was
                // already there, a multiplier was at 1. The count is therefore taken again before
                // the empty amount is written.
                const int afterValid = int(spies[i]->count());
                QVERIFY(p.write(object, QVariant::fromValue(KtAmount())));
                QCOMPARE(int(spies[i]->count()), afterValid + 1);
                QVERIFY(p.read(object).value<KtAmount>().isEmpty());
            }
        }
    }

    void resetAllOnAFreshHolderSignalsThreeTimes()
    {
        KtTransactionParameters holder(nullptr);
        QStringList heard;
        // The order of this list fixes the order of the expected names, because they are collected
        // object by object and not in the order in which the signals came.
        const QList<QObject*> members { holder.bitcoin(), holder.stellar(), holder.ripple(), holder.ethereum(), holder.eos(),
            holder.bnb(), holder.tron(), holder.cardano(), holder.polkadot(), holder.solana(), holder.cryptoOrg() };
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        QStringList names;
        for (QObject* member : members) {
            const QMetaObject* mo = member->metaObject();
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
                // Leaves out reset(), which is a method without being a signal and cannot be spied
                // on.
                if (mo->method(i).methodType() != QMetaMethod::Signal)
                    continue;
                spies.push_back(std::make_unique<QSignalSpy>(member, QByteArray("2" + mo->method(i).methodSignature()).constData()));
                names.append(QStringLiteral("%1.%2").arg(mo->className(), mo->method(i).name()));
            }
        }
        // Calling by name also proves that resetAll() is known to the meta-object, as a call from
        // QML needs.
        QVERIFY(QMetaObject::invokeMethod(&holder, "resetAll"));
        for (size_t i = 0; i < spies.size(); ++i)
            for (int k = 0; k < spies[i]->count(); ++k)
                heard.append(names[int(i)]);
        // Just the properties whose start value is not their reset value: both multipliers go from
        // empty to 1, and delegatedRep goes from "FF" to "". An unchanged property must not signal
        // even on the first reset.
        QCOMPARE(heard,
            QStringList({ "TPCardano.multiplierChanged", "TPCardano.delegatedRepChanged", "TPSolana.multiplierChanged" }));
        // The eleven objects stay the same objects.
        QCOMPARE(holder.property("cardano").value<TPCardano*>(), holder.cardano());
        QCOMPARE(holder.property("cryptoOrg").value<TPCryptoOrg*>(), holder.cryptoOrg());
    }

    void membersOutsideThePropertiesAndTheirResets()
    {
        KtTransactionParameters holder(nullptr);
        // The tickers of Cardano and Solana survive a reset; the others' do not.
        holder.cardano()->setCurrencyTicker("ADA");
        holder.solana()->setCurrencyTicker("SOL");
        holder.ethereum()->setCurrencyTicker("ETH");
        holder.resetAll();
        QCOMPARE(holder.cardano()->currencyTicker(), QStringLiteral("ADA"));
        QCOMPARE(holder.solana()->currencyTicker(), QStringLiteral("SOL"));
        QCOMPARE(holder.ethereum()->currencyTicker(), QString());

        // customData: the object's own array, written by copy, equal bytes signal nothing.
        TPEthereum* e = holder.ethereum();
        // The pointer is remembered to show that it stays the same through later writes, so
        // whoever holds it sees the new bytes without asking again.
        QByteArray* first = e->customData();
        QCOMPARE(e->customData(), first);
        QSignalSpy data(e, &TPEthereum::customDataChanged);
        QByteArray call = QByteArray::fromHex("a9059cbb00");
        e->setCustomData(&call);
        // Changing the caller's array afterwards must not reach the object, which would happen if
        // the setter kept the pointer.
        call[0] = 0;
        QCOMPARE(*e->customData(), QByteArray::fromHex("a9059cbb00"));
        const QByteArray same = QByteArray::fromHex("a9059cbb00");
        e->setCustomData(&same);
        // The second write came from another array with equal bytes, so the comparison has to be
        // of contents and not of addresses.
        QCOMPARE(data.count(), 1);
        QCOMPARE(e->customData(), first);
        // This flag and Tron's fee limit are not among the properties in the tables, so the table
        // test cannot see them; their return to true and -1 is checked here.
        e->setUseCurrencyDefaults(false);
        holder.tron()->setFeeLimit(5000000);
        holder.resetAll();
        QVERIFY(e->customData()->isEmpty());
        QVERIFY(e->useCurrencyDefaults());
        QCOMPARE(holder.tron()->feeLimit(), -1);

        // Solana's instructions decide its type.
        TPSolana* sol = holder.solana();
        QSignalSpy type(sol, &TPSolana::typeChanged);
        sol->setType(KtInfo::SF_TransferToken);
        // An empty list means that there are no instructions of the caller's own, so the type
        // falls back to the plain transfer. That is the second signal, after the one for the token
        // transfer.
        sol->setCustomInstructions({});
        QCOMPARE(sol->type(), KtInfo::SF_Transfer);
        QCOMPARE(type.count(), 2);
        const std::vector<solanaInstructionS> one(1);
        sol->setCustomInstructions(one);
        sol->setCustomInstructions(one);
        // One instruction, even one with no content, turns the type into 254. Setting the same
        // list again changes nothing, so the total is 3 and not 4.
        QCOMPARE(int(sol->type()), 254);
        QCOMPARE(type.count(), 3);
        QCOMPARE(sol->prepared().instructions.size(), size_t(1));
        // The reset must clear the prepared instructions together with the type; a leftover
        // instruction would otherwise accompany the next plain transfer. Header bytes 0 and 2 are
        // 1 afterwards, not 0.
        sol->reset();
        QVERIFY(sol->prepared().instructions.empty());
        QCOMPARE(int(sol->prepared().header[0]), 1);
        QCOMPARE(int(sol->prepared().header[2]), 1);
        QCOMPARE(sol->type(), KtInfo::SF_Transfer);

        // Bitcoin's inputs go with reset, silently.
        holder.bitcoin()->setInputs({ chosenInputS{ "ab", 1, uint256_t(7), "addr", 4 } });
        holder.bitcoin()->reset();
        QVERIFY(holder.bitcoin()->inputs().isEmpty());
    }
};

// Runs under a QCoreApplication, which needs no display but supplies the event loop that delivers
// the bridge's queued answer.
QTEST_GUILESS_MAIN(KtTransactionParametersTest)
#include "KtTransactionParameters_test.moc"
