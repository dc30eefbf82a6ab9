#pragma once
// Looking a role up by name, as every model and proxy of the interface does for QML.

#include "models/ModelAdditions.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QHash>

// The role id whose name equals name byte for byte; -1 when none does.
inline int roleIdOf(const QHash<int, QByteArray> &names, const QByteArray &name)
{
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

// A proxy's match: the source's own, each hit mapped to the proxy (a hit the proxy filters out becomes
// an invalid index).
template <typename Proxy>
QModelIndexList matchThroughSource(const Proxy &proxy, const QModelIndex &start, int role, const QVariant &value,
                                   int hits, Qt::MatchFlags flags)
{
    QAbstractItemModel *source = proxy.sourceModel();
    if (!source)
        return {};
    QModelIndexList found;
    const QModelIndexList hitsInSource = source->match(start, role, value, hits, flags);
    for (const QModelIndex &hit : hitsInSource)
        found.append(proxy.mapFromSource(hit));
    return found;
}

// The role kinds of a model that lists them, else nothing.
inline const ModelAdditions *additionsOf(const QAbstractItemModel *model)
{
    return dynamic_cast<const ModelAdditions *>(model);
}

// The role kinds of a proxy: those of its source, so kinds survive any stack of proxies. Proxy is the
// proxy class itself, which has sourceModel().
template <typename Proxy>
class SourceRoleKinds : public ModelAdditions {
public:
    QList<int> numericRoles() const override
    {
        const ModelAdditions *additions = additionsOf(proxy()->sourceModel());
        return additions ? additions->numericRoles() : QList<int>();
    }
    QList<int> boolRoles() const override
    {
        const ModelAdditions *additions = additionsOf(proxy()->sourceModel());
        return additions ? additions->boolRoles() : QList<int>();
    }
    QList<int> dateTimeRoles() const override
    {
        const ModelAdditions *additions = additionsOf(proxy()->sourceModel());
        return additions ? additions->dateTimeRoles() : QList<int>();
    }

private:
    const Proxy *proxy() const { return static_cast<const Proxy *>(this); }
};
