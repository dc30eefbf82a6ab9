// History records of the library read as rows of the transaction list: direction, counterparty and
// amount from the own addresses, change outputs, the speed-up rule, Cardano staking markers and
// tokens, EVM calls, EOS actions, ids and addresses in the case the list compares them, and the
// status mapping. One table of records; each case states the fields it is about.

#include "HistoryTesting.h"

#include "models/TransactionDecoding.h"

#include <QtTest>

#include <functional>

namespace {

using K = KtInfo;
using histtest::io;
using histtest::record;

// One row of the table: a history record, the wallet type and own addresses it is read with, and
// the checks on the resulting row. The order of the members matters, because cases() fills them by
// position.
struct Case {
    const char *name;
    // Held as a plain number and not as the enum, since one case sets the extra bit 0x40000000 on
    // top of the Bitcoin type. recordsAsRows() casts it back for the call.
    quint32 type;
    QStringList own;
    transactionDataS data;
    // A failing QCOMPARE or QVERIFY returns from this function alone and not from the test that
    // called it, so nothing that depends on the checks may follow the call.
    std::function<void(const transactionRowS &)> check;
    // The default keeps the cases that don't depend on a selected wallet short. The change cases
    // fill it, because there the wallet decides which own outputs are change.
    QList<walletEntryS> selected = {};
};

// Puts value and validity into one text, so a single comparison covers both: a valid 8000 gives
// "8000", while an amount with the same value that isn't valid gives "8000?" and fails.
QString amountText(const transactionRowS &row)
{
    return QString::fromStdString(row.amount.value.str()) + (row.amount.isValid() ? "" : "?");
}

// The NFT case passes kNft + 2, which skips the two characters "0x". The contract therefore has to
// be recognised without its prefix and with upper-case hex digits.
const char *kNft = "0x06012C8CF97BEAD5DEAE237070F9587F8E7A266D";

// Builds the whole list anew on each call. The data function and the test both call it and share
// just an index, so the content and order must not change between calls.
QList<Case> cases()
{
    // The selected wallet holds both A and C. That is what turns an output to C into change when A
    // pays, although C differs from the paying address.
    const QList<walletEntryS> sender{{K::WT_bitCoin, "A", {"A", "C"}}};
    return {
        { "mined to two own outputs", K::WT_bitCoin, { "A", "B" },
            record("ab", {}, { io("A", 5000), io("B", 3000) }, 6, 1),
            [](const transactionRowS& r) {
                QCOMPARE(r.transactionDirection, K::TD_Received);
                // The record has no inputs, so there is no sending address to show and this fixed
                // word takes its place.
                QCOMPARE(r.from, QStringLiteral("Mining"));
                QCOMPARE(r.to, QStringLiteral("A"));
                // Both outputs go to own addresses and are added up: 5000 + 3000 = 8000.
                QCOMPARE(amountText(r), QStringLiteral("8000"));
                // With several own outputs the two fields differ: the receiver is the first one,
                // A, and the owner is the last one, B.
                QCOMPARE(r.ownerAddress, QStringLiteral("B"));
                QCOMPARE(r.status, K::TS_Finished);
                QCOMPARE(r.hash, QStringLiteral("AB"));
            } },
        { "sent with change back to the sending wallet", K::WT_bitCoin, { "A", "C" },
            record("s1", { io("A", 1600, "prev", "") }, { io("X", 1000), io("C", 500) }),
            [](const transactionRowS& r) {
                // One own input, A, is enough for the row to count as sent, even though C also
                // receives something.
                QCOMPARE(r.transactionDirection, K::TD_Sent);
                QCOMPARE(r.from, QStringLiteral("A"));
                QCOMPARE(r.to, QStringLiteral("X"));
                // Of the 1600 spent, 500 returns to C as change and 100 is left to the network.
                // Neither belongs in the amount, so just the 1000 for X remains.
                QCOMPARE(amountText(r), QStringLiteral("1000"));
                // C is an own address, yet as change it must not be listed, or the row would look
                // like a transfer to oneself.
                QVERIFY(!r.ownAddresses.contains("C"));
                QCOMPARE(r.status, K::TS_Pending);
                QVERIFY(r.canSpeedup);
                QCOMPARE(r.inputs.size(), 1);
                QCOMPARE(r.inputs.first().txid, QStringLiteral("prev"));
            },
            sender },
        { "the first output back to the sender is change", K::WT_bitCoin, { "A" },
            record("s2", { io("A", 1600) }, { io("A", 500), io("X", 1000) }),
            [](const transactionRowS& r) {
                // The position of an output doesn't make it the payment: the 500 going back to A
                // comes first and is passed over for X.
                QCOMPARE(r.to, QStringLiteral("X"));
                QCOMPARE(amountText(r), QStringLiteral("1000"));
                QVERIFY(!r.canSpeedup); // an output after the first is external
            },
            sender },
        { "a self-transfer shows its first output", K::WT_bitCoin, { "A", "B" },
            record("s3", { io("A", 900) }, { io("B", 700), io("A", 100) }),
            [](const transactionRowS& r) {
                // Both outputs are own addresses here, but the selected wallet holds A alone. So
                // 700 to B is the payment and 100 to A is the change, and the row still counts as
                // sent.
                QCOMPARE(r.transactionDirection, K::TD_Sent);
                QCOMPARE(r.to, QStringLiteral("B"));
                QCOMPARE(amountText(r), QStringLiteral("700"));
                QCOMPARE(r.ownAddresses, QStringList({ "B" })); // what came back to A is change
            },
            { { K::WT_bitCoin, "A", { "A" } } } },
        { "three outputs are not sped up", K::WT_bitCoin, { "A" },
            record("s4", { io("A", 900) }, { io("X", 1), io("A", 2), io("A", 3) }),
            [](const transactionRowS& r) { QVERIFY(!r.canSpeedup); } },
        { "Bitcoin Cash is not sped up", K::WT_bitCoinCash, { "A" },
            record("s5", { io("A", 900) }, { io("X", 100) }),
            [](const transactionRowS& r) { QVERIFY(!r.canSpeedup); } },
        { "Dash is not sped up", K::WT_dash, { "A" }, record("s5", { io("A", 900) }, { io("X", 100) }),
            [](const transactionRowS& r) { QVERIFY(!r.canSpeedup); } },
        { "Litecoin is sped up", K::WT_liteCoin, { "A" }, record("s5", { io("A", 900) }, { io("X", 100) }),
            [](const transactionRowS& r) { QVERIFY(r.canSpeedup); } },
        { "Dogecoin is sped up", K::WT_dogeCoin, { "A" }, record("s5", { io("A", 900) }, { io("X", 100) }),
            [](const transactionRowS& r) { QVERIFY(r.canSpeedup); } },
        { "Groestlcoin is sped up", K::WT_groestlCoin, { "A" },
            record("s5", { io("A", 900) }, { io("X", 100) }),
            [](const transactionRowS& r) { QVERIFY(r.canSpeedup); } },
        { "Bitcoin's test network is sped up", quint32(K::WT_bitCoin) | 0x40000000u, { "A" },
            record("s5", { io("A", 900) }, { io("X", 100) }),
            [](const transactionRowS& r) { QVERIFY(r.canSpeedup); } },
        { "one confirmation is not sped up", K::WT_bitCoin, { "A" },
            record("s6", { io("A", 900) }, { io("X", 100) }, 1, 1),
            [](const transactionRowS& r) {
                // A pending status isn't sufficient for a speed-up: this row is still pending, but
                // its first confirmation already rules one out.
                QVERIFY(!r.canSpeedup);
                QCOMPARE(r.status, K::TS_Pending); // 1 of 4 confirmations
            } },
        { "an external input forbids a speed-up", K::WT_bitCoin, { "A" },
            record("s7", { io("A", 900), io("Y", 5) }, { io("X", 100) }),
            [](const transactionRowS& r) { QVERIFY(!r.canSpeedup); } },
        { "EOS counts its first own output", K::WT_eos, { "me" },
            record("e1", { io("you", 0, "transfer") }, { io("me", 40), io("me", 2) }, 0, 1),
            [](const transactionRowS& r) {
                // The two own outputs of 40 and 2 are not added to 42, unlike the Bitcoin outputs
                // in the mined case.
                QCOMPARE(amountText(r), QStringLiteral("40"));
                QCOMPARE(r.transactionType, K::TT_Transfer);
                QCOMPARE(r.status, K::TS_Finished); // EOS counts no confirmations
            } },
        { "EOS resource action by name", K::WT_eos, { "me" },
            record("e2", { io("me", 0, "delegatebw") }, { io("eosio", 10) }),
            [](const transactionRowS& r) { QCOMPARE(r.transactionType, K::TT_NetStake); } },
        { "EOS unknown action", K::WT_eos, { "me" },
            record("e3", { io("me", 0, "vote") }, { io("eosio", 10) }),
            [](const transactionRowS& r) { QCOMPARE(r.transactionType, K::TT_Unknown); } },
        { "Cardano registration and delegation", K::WT_cardano, { "addr1" },
            record("c1", { io("addr1", 5000000) },
                { io("registeredAddress", 2000000, "", "stake1"), io("delegatedTo", 0, "", "pool1"),
                    io("addr1", 2800000) }),
            [](const transactionRowS& r) {
                // The record both registers and delegates. The pool delegation gives the type, and
                // the registration is still kept in the flags and in its own fields.
                QCOMPARE(r.transactionType, K::TT_Delegate);
                QCOMPARE(r.delegation, 0x5);
                // The amount of the marker output is the fee and its data text is the stake
                // address, so neither is read as a payment.
                QCOMPARE(r.registrationFee, quint64(2000000));
                QCOMPARE(r.registrationAddress, QStringLiteral("stake1"));
                QCOMPARE(r.delegatedTo, QStringLiteral("pool1"));
            } },
        { "Cardano DRep delegation and deregistration", K::WT_cardano, { "addr1" },
            record("c2", { io("addr1", 5000000) },
                { io("drepDelegation", 0, "", "drep1xyz"),
                    io("deregisteredAddress", 2000000, "", "stake1") }),
            [](const transactionRowS& r) {
                // The DRep delegation names the type here, ahead of the deregistration. Elsewhere
                // in the table a deregistration goes ahead of a pool delegation, and a pool
                // delegation ahead of the DRep vote, so a change to this choice has to satisfy all
                // three cases.
                QCOMPARE(r.transactionType, K::TT_DelegateDrep);
                QCOMPARE(r.delegation, 0x12);
                QCOMPARE(r.delegatedRepresentativeId, QStringLiteral("drep1xyz"));
                // An ordinary DRep id keeps its text and gets the key-hash type. The two fixed
                // names for abstaining and no confidence, tested further down, are told apart by
                // type instead.
                QCOMPARE(r.delegatedRepresentativeType, qint32(K::DRT_KeyHash));
            } },
        { "Cardano first pool delegation with its abstaining vote", K::WT_cardano, { "addr1" },
            record("c8", { io("addr1", 5000000) },
                { io("registeredAddress", 2000000, "", "stake1"), io("delegatedTo", 0, "", "pool1"),
                    io("drepDelegation", 0, "", "drep_always_abstain"), io("addr1", 2800000) }),
            [](const transactionRowS& r) {
                QCOMPARE(r.transactionType, K::TT_Delegate); // the pool delegation, not a DRep action
                // The flags add up: registration with pool delegation gives 0x5 in the case above
                // named for those two, and the DRep marker adds 0x10. That also leaves 0x2 for the
                // deregistration in the value 0x12.
                QCOMPARE(r.delegation, 0x15);
                QCOMPARE(r.delegatedTo, QStringLiteral("pool1"));
                QCOMPARE(r.delegatedRepresentativeType, qint32(K::DRT_Abstain));
            } },
        { "Cardano deregistration and delegation", K::WT_cardano, { "addr1" },
            record("c3", { io("addr1", 5000000) },
                { io("deregisteredAddress", 2000000, "", "stake1"), io("delegatedTo", 0, "", "pool1") }),
            [](const transactionRowS& r) { QCOMPARE(r.transactionType, K::TT_Unregister); } },
        { "Cardano withdrawal alone", K::WT_cardano, { "addr1" },
            record("c4", { io("withdrawAmount", 123456), io("addr1", 900) }, { io("addr1", 800) }),
            [](const transactionRowS& r) {
                // A withdrawal sets its flag and its amount but leaves the type a plain transfer.
                // Its marker stands among the inputs, whereas the other markers stand among the
                // outputs.
                QCOMPARE(r.transactionType, K::TT_Transfer);
                QCOMPARE(r.delegation, 0x8);
                QCOMPARE(r.withdrawAmount, quint64(123456));
            } },
        { "Cardano abstaining DRep", K::WT_cardano, { "addr1" },
            record("c5", { io("addr1", 9) }, { io("drepDelegation", 0, "", "drep_always_abstain") }),
            [](const transactionRowS& r) {
                QCOMPARE(r.delegatedRepresentativeType, qint32(K::DRT_Abstain));
                // The fixed name states a choice and identifies no representative, so it must not
                // appear as an id.
                QVERIFY(r.delegatedRepresentativeId.isEmpty());
            } },
        { "Cardano no-confidence DRep", K::WT_cardano, { "addr1" },
            record("c6", { io("addr1", 9) }, { io("drepDelegation", 0, "", "drep_always_no_confidence") }),
            [](const transactionRowS& r) {
                QCOMPARE(r.delegatedRepresentativeType, qint32(K::DRT_NoConfidence));
            } },
        { "Cardano markers add nothing to a received amount", K::WT_cardano, { "addr1" },
            record("c7", { io("addrX", 9000000) },
                { io("registeredAddress", 2000000, "", "addr1"), io("addr1", 500) }),
            [](const transactionRowS& r) {
                QCOMPARE(r.transactionDirection, K::TD_Received);
                // The registration marker carries the own address as its data, yet its 2000000
                // must stay out. Counting it would give 2000500 instead of 500.
                QCOMPARE(amountText(r), QStringLiteral("500"));
            } },
        { "Cardano token received as the second output", K::WT_cardano, { "addr1" },
            record("c8", { io("addrX", 9) }, { io("addr1", 1500000), io("addr1", 25, "policy.token") }),
            [](const transactionRowS& r) {
                // The first output pays plain coins to the same address. The row has to follow the
                // token on the second one, and its 25 must not be added to the 1500000, which
                // counts another unit.
                QCOMPARE(r.tokenAddress, QStringLiteral("policy.token"));
                QCOMPARE(amountText(r), QStringLiteral("25"));
            } },
        { "token wallet plain output is a transfer", K::WT_ethErc20Custom, { "0xaa" },
            record("t1", { io("0xbb", 0, "0xtoken") }, { io("0xaa", 5) }),
            [](const transactionRowS& r) {
                QCOMPARE(r.transactionType, K::TT_Transfer);
                // The output names no call, so in a token wallet the function falls back to a
                // transfer, and the contract is taken from the input.
                QCOMPARE(r.function, qint32(K::ETHC_Transfer));
                QCOMPARE(r.contract, QStringLiteral("0xtoken"));
            } },
        { "approve", K::WT_ethereum, { "0xaa" },
            record("t2", { io("0xaa", 0, "0xtoken") }, { io("0xspender", 0, "APPROVE") }),
            [](const transactionRowS& r) { QCOMPARE(r.transactionType, K::TT_Approve); } },
        { "undecoded call keeps its data", K::WT_ethereum, { "0xaa" },
            record("t3", { io("0xaa", 0, "0xc", "a9059cbbzz01") }, { io("0xc", 0, "UNKNOWN") }),
            [](const transactionRowS& r) {
                QCOMPARE(r.transactionType, K::TT_Unknown);
                // QByteArray::fromHex skips characters that are not hex digits, so "zz" drops out
                // and the bytes around it stay: a9 05 9c bb 01.
                QCOMPARE(r.inputData, QByteArray::fromHex("a9059cbb01"));
            } },
        // A token's call in its network coin's history: the service names the token's receiver and
        // amount; the coin moved the call's own value, which the decoded call keeps on its input.
        { "token transfer sent, in the coin's history", K::WT_ethereum, { "0xaa" },
            record("t5", { io("0xaa", 0) }, { io("0xbb", 1500, "TRANSFER") }),
            [](const transactionRowS& r) {
                QCOMPARE(r.transactionDirection, K::TD_Sent);
                QCOMPARE(r.transactionType, K::TT_Transfer);
                // The 1500 counts token units and would be wrong as an amount of the coin. The
                // input's own 0 is shown instead. The next case has 7 on its input and shows 7,
                // while the token wallet's case further down shows 1500.
                QCOMPARE(amountText(r), QStringLiteral("0"));
                QCOMPARE(r.to, QStringLiteral("0xbb"));
            } },
        { "token transfer with a value of its own", K::WT_ethereum, { "0xaa" },
            record("t6", { io("0xaa", 7) }, { io("0xbb", 1500, "TRANSFER") }),
            [](const transactionRowS& r) { QCOMPARE(amountText(r), QStringLiteral("7")); } },
        { "token transfer received, in the coin's history", K::WT_ethereum, { "0xbb" },
            record("t7", { io("0xcc", 0) }, { io("0xbb", 1500, "TRANSFER") }),
            [](const transactionRowS& r) {
                // The direction follows the token's receiver, 0xbb, although the amount below
                // comes from the input of a foreign sender.
                QCOMPARE(r.transactionDirection, K::TD_Received);
                QCOMPARE(amountText(r), QStringLiteral("0"));
            } },
        { "approval of an allowance, in the coin's history", K::WT_ethereum, { "0xaa" },
            record("t8", { io("0xaa", 0) }, { io("0xspender", 1000000, "APPROVE") }),
            [](const transactionRowS& r) {
                QCOMPARE(r.transactionType, K::TT_Approve);
                // The 1000000 is a permission to spend and moves nothing, so it must not show up
                // as a payment.
                QCOMPARE(amountText(r), QStringLiteral("0"));
            } },
        { "token transfer in the token's history", K::WT_ethErc20Custom, { "0xaa" },
            record("t9", { io("0xaa", 0, "0xtoken") }, { io("0xbb", 1500, "TRANSFER") }),
            [](const transactionRowS& r) { QCOMPARE(amountText(r), QStringLiteral("1500")); } },
        { "transfer on the built-in NFT contract", K::WT_ethereum, { "0xaa" },
            record("t4", { io("0xaa", 0, kNft + 2) }, { io("0xbb", 1, "TRANSFER") }),
            [](const transactionRowS& r) {
                // The service calls this TRANSFER, as in the token cases above, but the known
                // contract on the input turns it into an NFT transfer with its own type and
                // function.
                QCOMPARE(r.transactionType, K::TT_TransferFunction);
                QCOMPARE(r.function, qint32(K::ETHC_SafeTransferFrom));
            } },
        { "EVM addresses in lower case", K::WT_ethereum, { "0xabcdef" },
            record("0xdeadBEEF", { io("0xABCDEF", 0) }, { io("0x99AA", 3) }),
            [](const transactionRowS& r) {
                QCOMPARE(r.from, QStringLiteral("0xabcdef"));
                QCOMPARE(r.to, QStringLiteral("0x99aa"));
                // The whole id is put in upper case, the x of the prefix included, while addresses
                // go to lower case. Ids compared with this one need the same form.
                QCOMPARE(r.hash, QStringLiteral("0XDEADBEEF"));
                QVERIFY(r.canSpeedup); // pending, unconfirmed, known nonce
            } },
        { "Solana ids keep their case", K::WT_solana, { "Own" },
            record("5aBcD", { io("Other", 1) }, { io("Own", 1) }),
            [](const transactionRowS& r) { QCOMPARE(r.hash, QStringLiteral("5aBcD")); } },
        { "Tron in a block is finished at once", K::WT_tron, { "T1" },
            record("r1", { io("T2", 1) }, { io("T1", 1) }, 2, 1),
            [](const transactionRowS& r) { QCOMPARE(r.status, K::TS_Finished); } },
        { "Bitcoin with two confirmations is pending", K::WT_bitCoin, { "A" },
            record("r2", { io("B", 1) }, { io("A", 1) }, 2, 1),
            [](const transactionRowS& r) { QCOMPARE(r.status, K::TS_Pending); } },
        { "unknown status code is rejected", K::WT_bitCoin, { "A" },
            record("r3", { io("B", 1) }, { io("A", 1) }, 0, 5),
            [](const transactionRowS& r) { QCOMPARE(r.status, K::TS_Rejected); } },
        { "status 4 is unknown to the chain", K::WT_bitCoin, { "A" },
            record("r4", { io("B", 1) }, { io("A", 1) }, 0, 4),
            [](const transactionRowS& r) { QCOMPARE(r.status, K::TS_NonExistant); } },
        { "no outputs leave the amount empty", K::WT_bitCoin, { "A" }, record("r5", { io("A", 1) }, {}),
            [](const transactionRowS& r) {
                // Without outputs the direction rests on the inputs alone, and A is an own
                // address.
                QCOMPARE(r.transactionDirection, K::TD_Sent);
                // Empty is a state of its own, distinct from the valid "0" that the coin's token
                // calls show.
                QVERIFY(r.amount.isEmpty());
                QVERIFY(r.to.isEmpty());
            } },
        { "BNB transfer out", K::WT_bnb, { "bnb1" },
            record("b1", { io("bnb1", 5, "TRANSFEROUT") }, { io("0xdest", 5) }),
            [](const transactionRowS& r) {
                // Here the call name stands on the input and not on the output, as it does in the
                // EVM cases.
                QCOMPARE(r.transactionType, K::TT_TransferOut);
                // The record does have an input, but the row must not list it.
                QVERIFY(r.inputs.isEmpty());
            } },
    };
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the slot of the same name.
class KtTransactionsDecodeTest : public QObject {
    Q_OBJECT

private slots:
    void recordsAsRows_data()
    {
        // The column carries an index and not the Case itself, so a struct holding a function
        // needs no registration with Qt's meta types.
        QTest::addColumn<int>("index");
        const QList<Case> all = cases();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all.at(i).name) << i;
    }

    void recordsAsRows()
    {
        QFETCH(int, index);
        // A copy of the one case, since the list returned by cases() is a temporary that ends with
        // this statement.
        const Case c = cases().at(index);
        decodingContextS context;
        context.selectedWallets = c.selected;
        const transactionRowS row = rowFromTransactionData(c.data, KtInfo::WalletTypeE(c.type), c.own, context);
        // Kept as the last statement: after a failed check there is nothing left that would run on
        // a wrong row.
        c.check(row);
    }

    // Checks that a row carries the ids of its whole replacement chain when the context knows one,
    // and its own id otherwise.
    void speedUpChainsNameTheRowsIds()
    {
        decodingContextS context;
        // Compares without regard to case, so the test doesn't depend on whether the decoder asks
        // with "bb" from the record or with the upper-case "BB".
        context.replacementChainOf = [](const QString &id) {
            return id.compare("BB", Qt::CaseInsensitive) == 0 ? QStringList{"AA", "BB"} : QStringList();
        };
        const transactionRowS chained = rowFromTransactionData(record("bb", {io("A", 2)}, {io("X", 1)}), KtInfo::WT_bitCoin, {"A"}, context);
        QCOMPARE(chained.allHashes, QStringList({"AA", "BB"}));
        const transactionRowS alone = rowFromTransactionData(record("cc", {io("A", 2)}, {io("X", 1)}), KtInfo::WT_bitCoin, {"A"}, context);
        // The callback returns an empty list for this id. The row must still name itself, in upper
        // case, and not end up without ids.
        QCOMPARE(alone.allHashes, QStringList({"CC"}));
    }

    void confirmationsSetting()
    {
        decodingContextS context;
        // Two confirmations leave a Bitcoin row pending in the table, where the context keeps its
        // default. With the limit at 2 the same count is finished, so reaching the limit is
        // enough.
        context.confirmationsForConfirmed = 2;
        const transactionRowS row = rowFromTransactionData(record("r", {io("B", 1)}, {io("A", 1)}, 2, 1), KtInfo::WT_bitCoin, {"A"}, context);
        QCOMPARE(row.status, KtInfo::TS_Finished);
    }

    void backendAmountTexts_data()
    {
        // This is 2^256 - 1, the largest value that fits into uint256_t.
        const QString max = QStringLiteral("115792089237316195423570985008687907853269984665640564039457584007913129639935");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value"); // empty: invalid
        QTest::newRow("decimal") << "1234" << "1234";
        // 2 * 16 + 10 = 42; the upper-case digit has to be accepted.
        QTest::newRow("hexadecimal") << "0x2A" << "42";
        QTest::newRow("the largest") << max << max;
        // 2^256 has to be refused. Wrapping around would turn it into 0.
        QTest::newRow("one above the largest") << "115792089237316195423570985008687907853269984665640564039457584007913129639936" << "";
        // A 1 followed by 64 zeros is 16^64, again 2^256, so the hexadecimal path has to meet the
        // same limit.
        QTest::newRow("65 hex digits") << "0x1" + QString(64, '0') << "";
        QTest::newRow("a letter") << "12x" << "";
        QTest::newRow("a sign") << "-5" << "";
        QTest::newRow("nothing") << "" << "";
        // A prefix without digits is no number and must not pass as zero.
        QTest::newRow("prefix alone") << "0x" << "";
    }

    void backendAmountTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        const KtAmount a = amountOfRecordText(text);
        if (value.isEmpty()) {
            // A refused text leaves the value at 0, so the state is what tells it from a real
            // zero, and both are checked.
            QCOMPARE(a.state, std::uint8_t(KtAmount::Partial));
            QCOMPARE(a.value, uint256_t());
        } else {
            QVERIFY(a.isValid());
            // Compared as text, because values up to 2^256 - 1 exceed the built-in integer types.
            QCOMPARE(QString::fromStdString(a.value.str()), value);
        }
    }

    void callKinds()
    {
        QCOMPARE(transactionTypeOfCall(KtInfo::ETHC_TransferFrom), KtInfo::TT_TransferFunction);
        QCOMPARE(transactionTypeOfCall(KtInfo::ETHC_TransferOut), KtInfo::TT_TransferOut);
        QCOMPARE(transactionTypeOfCall(KtInfo::ETHC_None), KtInfo::TT_Transfer);
        // A code without a type of its own has to fall back to a plain transfer, the same result
        // as for no call at all.
        QCOMPARE(transactionTypeOfCall(12345), KtInfo::TT_Transfer);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The include after it brings in
// the moc output, which a Q_OBJECT class defined in a source file requires.
QTEST_GUILESS_MAIN(KtTransactionsDecodeTest)
#include "KtTransactionsDecode_test.moc"
