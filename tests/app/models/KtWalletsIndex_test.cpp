// The wallet list's address index against a plain walk over the rows: after every random insert,
// removal and address change, each lookup of the index equals the walk's answer.

#include "models/WalletAddressIndex.h"

#include "support/ProgramTesting.h"

#include <QtTest>

#include <random>

namespace {

struct Row {
    quint32 type;
    QStringList addresses; // lookup addresses, any letter case, repeats and empty texts allowed
};

// The rows of the type whose lookup addresses hold the address, ignoring case, in row order.
QList<int> scan(const QList<Row> &rows, quint32 type, const QString &address)
{
    QList<int> found;
    for (int r = 0; r < rows.size(); ++r) {
        if (rows[r].type != type)
            continue;
        for (const QString &a : rows[r].addresses) {
            if (!a.isEmpty() && a.compare(address, Qt::CaseInsensitive) == 0) {
                found.append(r);
                break;
            }
        }
    }
    return found;
}

} // namespace

class KtWalletsIndexTest : public QObject {
    Q_OBJECT

private slots:
    void lookupsEqualTheWalk()
    {
        auto &rng = ktest::rng();
        const QList<quint32> types{0, 0x1000000, 0x22001001, 0xE0000};
        // A small pool of addresses so that rows share them, in mixed case.
        QStringList pool;
        for (int i = 0; i < 12; ++i)
            pool.append(QStringLiteral("Addr%1xYz").arg(i));
        pool.append(QString());
        const auto randomAddresses = [&] {
            QStringList list;
            const int n = int(rng() % 4);
            for (int i = 0; i < n; ++i) {
                QString a = pool[int(rng() % pool.size())];
                list.append(rng() % 2 ? a.toUpper() : a);
            }
            return list;
        };

        QList<Row> rows;
        WalletAddressIndex index;
        for (int step = 0; step < 2000; ++step) {
            const int action = int(rng() % 10);
            if (action < 5 || rows.isEmpty()) {
                const Row row{types[int(rng() % types.size())], randomAddresses()};
                index.append(int(rows.size()), row.type, row.addresses);
                rows.append(row);
            } else if (action < 7) {
                const int r = int(rng() % rows.size());
                index.remove(r, rows[r].type, rows[r].addresses);
                rows.removeAt(r);
            } else {
                const int r = int(rng() % rows.size());
                const QStringList changed = randomAddresses();
                index.change(r, rows[r].type, rows[r].addresses, changed);
                rows[r].addresses = changed;
            }
            for (quint32 type : types) {
                QList<int> ofType;
                for (int r = 0; r < rows.size(); ++r) {
                    if (rows[r].type == type)
                        ofType.append(r);
                }
                QCOMPARE(index.rowsOfType(type), ofType);
                for (const QString &address : pool) {
                    if (address.isEmpty())
                        continue;
                    QCOMPARE(index.rows(type, address.toLower()), scan(rows, type, address));
                }
            }
        }
    }

    void keysAreDistinctLowerCaseAndNotEmpty()
    {
        QCOMPARE(WalletAddressIndex::keysOf({"AbC", "", "abc", "D"}), QStringList({"abc", "d"}));
    }
};

QTEST_GUILESS_MAIN(KtWalletsIndexTest)
#include "KtWalletsIndex_test.moc"
