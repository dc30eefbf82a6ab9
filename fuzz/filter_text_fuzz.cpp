// Filter texts and layer maps as screens build them from what a user types into a search field:
// the input is read as a JSON value (a layer map, a flat map, or a plain text) and applied to the
// multi-filter and layered proxies over a small model of every value kind. Whatever it is, the
// proxies answer without crashing or hanging, and an empty filter lets every row through.
#include "models/KtItemModel.h"
#include "models/KtSortMultiFilterProxyModel.h"
#include "models/KtSortMultiLayerFilterProxyModel.h"
#include "types/KtAmount.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>

#include <cstdlib>

namespace {

enum Role { Text = Qt::UserRole + 1, Number, Amount, Flag, When, Real };

class Kinds : public KtItemModel {
public:
    Kinds()
        : KtItemModel({{Text, "text"}, {Number, "number"}, {Amount, "amount"}, {Flag, "flag"}, {When, "when"}, {Real, "real"}})
    {
    }
    QList<int> numericRoles() const override { return {Number, Amount, Real}; }
    QList<int> boolRoles() const override { return {Flag}; }
    QList<int> dateTimeRoles() const override { return {When}; }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= 4)
            return {};
        const int row = index.row();
        switch (role) {
        case Text:
            return QStringList{QStringLiteral("spam"), QString(), QStringLiteral("Ω ünïcode"), QStringLiteral("a(b")}.at(row);
        case Number:
            return row == 1 ? QVariant() : QVariant(qlonglong(row) * 1000000007LL - 3);
        case Amount:
            return QVariant::fromValue(KtAmount(uint256_t(~0ull, ~0ull, ~0ull, ~0ull) >> unsigned(row * 60)));
        case Flag:
            return row % 2 == 0;
        case When:
            return QDateTime::fromSecsSinceEpoch(qint64(row) * 400000000);
        case Real:
            return row == 3 ? qQNaN() : row * 0.5;
        default:
            return {};
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Kinds model;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QVariant value = QJsonDocument::fromJson(bytes).toVariant();
    if (!value.isValid())
        value = QString::fromUtf8(bytes);

    KtSortMultiFilterProxyModel flat;
    flat.setSourceModel(&model);
    KtSortMultiLayerFilterProxyModel layered;
    layered.setSourceModel(&model);
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        flat.setMultiFilter(value.toMap());
        layered.setMultiFilter(value.toMap());
    } else if (value.metaType() == QMetaType::fromType<QVariantList>()) {
        flat.setOrFilter(true);
        flat.setMultiFilterList(value.toList());
    } else {
        // A plain text tried on every role, as a search field's text would be.
        const QString text = value.toString();
        for (const char *role : {"text", "number", "amount", "flag", "when", "real"}) {
            flat.setMultiFilter({{QString::fromLatin1(role), text}});
            layered.setMultiFilter({{QStringLiteral("type"), QStringLiteral("OR")},
                                    {QStringLiteral("filter"), QVariantList{QVariantMap{{QString::fromLatin1(role), text}}}}});
            flat.setFilterCaseSensitivity(Qt::CaseInsensitive);
            (void)flat.rowCount();
            (void)layered.rowCount();
        }
    }
    for (int row = 0; row < flat.rowCount(); ++row)
        (void)flat.itemObject(row);
    (void)layered.rowCount();

    // No filter at all lets every row through.
    flat.setMultiFilter({});
    layered.setMultiFilter({});
    if (flat.rowCount() != model.rowCount() || layered.rowCount() != model.rowCount())
        std::abort();
    return 0;
}
